// SPDX-License-Identifier: GPL-3.0-or-later
// ombrel-pipe-client NAME LINE...: the control channel's client for the
// Windows checks under wine, where Linux's scripts cannot open a named pipe.
// Sends each LINE, prints each one-line answer; waits up to 30 s for the
// pipe to appear. Exits 1 when it cannot connect or an answer is missing.
#include <cstdio>
#include <string>

#include "platform/windows_api.h"

namespace {

HANDLE Connect(const std::string& name) {
  const ULONGLONG deadline = GetTickCount64() + 30000;
  while (true) {
    HANDLE pipe = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (pipe != INVALID_HANDLE_VALUE) return pipe;
    if (GetTickCount64() >= deadline) return INVALID_HANDLE_VALUE;
    Sleep(50);
  }
}

bool ReadLine(HANDLE pipe, std::string& line) {
  line.clear();
  char byte = 0;
  DWORD got = 0;
  while (ReadFile(pipe, &byte, 1, &got, nullptr) && got == 1) {
    if (byte == '\n') return true;
    line.push_back(byte);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: ombrel-pipe-client \\\\.\\pipe\\NAME LINE...\n", stderr);
    return 2;
  }
  HANDLE pipe = Connect(argv[1]);
  if (pipe == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "ombrel-pipe-client: cannot open %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const std::string out = std::string(argv[i]) + "\n";
    DWORD written = 0;
    std::string answer;
    if (!WriteFile(pipe, out.data(), static_cast<DWORD>(out.size()), &written, nullptr) ||
        !ReadLine(pipe, answer)) {
      std::fprintf(stderr, "ombrel-pipe-client: no answer to %s\n", argv[i]);
      CloseHandle(pipe);
      return 1;
    }
    std::printf("%s\n", answer.c_str());
    std::fflush(stdout);
  }
  CloseHandle(pipe);
  return 0;
}
