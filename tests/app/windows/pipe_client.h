// SPDX-License-Identifier: GPL-3.0-or-later
// The client's end of the control pipe in the tests: a name no other run
// uses, and a plain open of it.
#pragma once

#include <string>

#include "platform/windows_api.h"

namespace ombrel::app::pipe_test {

inline std::string UniquePipeName(const std::string& tag) {
  return "\\\\.\\pipe\\ombrel-" + tag + "-" + std::to_string(GetCurrentProcessId()) + "-" +
         std::to_string(GetTickCount64());
}

inline HANDLE ConnectToPipe(const std::string& name) {
  return CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                     nullptr);
}

}  // namespace ombrel::app::pipe_test
