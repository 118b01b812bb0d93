// SPDX-License-Identifier: GPL-3.0-or-later
// MinGW-w64 runs a thread's thread_local destructors after its emulated TLS
// is gone: the PCRE JIT stack Qt keeps per thread for QRegularExpression (Qt
// SQL's worker threads use it) then crashes every such thread as it ends.
// Without the JIT Qt makes no such stack. Call before Qt matches anything.
#pragma once

#include <QtGlobal>

namespace ombrel::platform {

inline void AvoidThreadExitCrashes() {
#ifdef __MINGW32__
  if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT")) qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}

}  // namespace ombrel::platform
