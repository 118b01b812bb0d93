// SPDX-License-Identifier: GPL-3.0-or-later
// The exit codes of ombrelctl, as its manual page lists them.
#pragma once

namespace ombrel::ctl {

inline constexpr int kExitSuccess = 0;
// Not found, access denied, a failed exchange, a time-out.
inline constexpr int kExitDeviceError = 1;
// A command line the tool cannot take, or a value the setting table does not take.
inline constexpr int kExitUsageError = 2;
// The value read back differs from the value written.
inline constexpr int kExitVerificationFailed = 3;

}  // namespace ombrel::ctl
