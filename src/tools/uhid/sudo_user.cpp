// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/sudo_user.h"

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>

namespace ombrel::uhid {
namespace {

constexpr uid_t kRoot = 0;

// A plain decimal ID: digits only, no sign, no blank, within the type.
template <typename Id>
bool ParseId(std::string_view text, Id* id) {
  // Parsed as the widest unsigned type, so a value too large for Id is caught by the comparison
  // below rather than wrapping in the cast.
  unsigned long long value = 0;
  // For an unsigned target, from_chars accepts no sign, leading blank or "0x"; "-1" and " 1000"
  // fail here.
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text such as "1000x".
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() ||
      value >= std::numeric_limits<Id>::max()) {  // the maximum is the "no ID" value (-1)
    return false;
  }
  *id = static_cast<Id>(value);
  return true;
}

// Must be called straight after the failing call, before anything else can change errno.
std::string Failed(const char* call) {
  return std::string(call) + " failed: " + std::strerror(errno);
}

}  // namespace

SudoUserResult SudoUserFrom(const char* sudoUid, const char* sudoGid) {
  // Neither variable set means not started through sudo: no user and no error, so the program runs
  // on as it is.
  if (sudoUid == nullptr && sudoGid == nullptr) return {};
  SudoUser user;
  if (sudoUid == nullptr || sudoGid == nullptr || !ParseId<uid_t>(sudoUid, &user.uid) ||
      !ParseId<gid_t>(sudoGid, &user.gid)) {
    return {std::nullopt, "SUDO_UID and SUDO_GID do not name a user and a group"};
  }
  return {user, {}};
}

IdentityCalls SystemIdentityCalls() {
  return {[](gid_t gid) { return setgroups(1, &gid); }, [](gid_t gid) { return setgid(gid); },
          [](uid_t uid) { return setuid(uid); }, [] { return geteuid(); }};
}

std::string DropRootFor(const SudoUser& user, const IdentityCalls& calls) {
  // A process that is not root has nothing to give up.
  if (calls.effectiveUser() != kRoot) return {};
  // The groups and the group go first: once the user is changed, there is no longer root to change
  // them.
  if (calls.setGroupsTo(user.gid) != 0) return Failed("setgroups");
  if (calls.setGroup(user.gid) != 0) return Failed("setgid");
  if (calls.setUser(user.uid) != 0) return Failed("setuid");
  // Skipped when sudo's user is root itself. Otherwise the effective user must now be `user` and
  // setuid(0) must fail; if it succeeds, root was not given up.
  if (user.uid != kRoot && (calls.effectiveUser() != user.uid || calls.setUser(kRoot) == 0)) {
    return "root could be taken back after setuid";
  }
  return {};
}

}  // namespace ombrel::uhid
