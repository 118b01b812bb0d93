// SPDX-License-Identifier: GPL-3.0-or-later
// ombrel-uhid needs root only to open /dev/uhid; started through sudo, it
// gives root up for the user who ran sudo once the device is created.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace ombrel::uhid {

struct SudoUser {
  uid_t uid = 0;
  gid_t gid = 0;
};

struct SudoUserResult {
  std::optional<SudoUser> user;  // none: not started through sudo, or `error`
  std::string error;             // set when the variables are there but unusable
};

// The user from sudo's SUDO_UID and SUDO_GID (either may be null: absent).
// Both absent: no user and no error. One absent, or either not a plain
// decimal ID: an error, so the program never runs on as root by mistake.
SudoUserResult SudoUserFrom(const char* sudoUid, const char* sudoGid);

// The system calls that change the identity, replaceable in tests.
struct IdentityCalls {
  std::function<int(gid_t)> setGroupsTo;  // the supplementary groups become just this one
  std::function<int(gid_t)> setGroup;
  std::function<int(uid_t)> setUser;
  std::function<uid_t()> effectiveUser;
};
IdentityCalls SystemIdentityCalls();

// Gives up root for `user`: the supplementary groups, then the group, then
// the user (after which the first two could no longer be changed), each
// checked, then checks that root cannot be taken back. Empty on success,
// else what failed. Nothing to do when the process is not root.
std::string DropRootFor(const SudoUser& user, const IdentityCalls& calls = SystemIdentityCalls());

}  // namespace ombrel::uhid
