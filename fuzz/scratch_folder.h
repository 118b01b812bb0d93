// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of files for a target that needs them, named by its process. A
// run ended by a finding or libFuzzer's own exit leaves its folder, so each
// start removes those of processes that are gone.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "fuzz_check.h"

inline std::filesystem::path FuzzScratchFolder(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  const std::string prefix = "ombrel-fuzz-" + name + "-";
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(base, ignored)) {
    const std::string file = entry.path().filename().string();
    if (file.rfind(prefix, 0) != 0) continue;
    const std::string pid = file.substr(prefix.size());
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    if (kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH) {
      fs::remove_all(entry.path(), ignored);
    }
  }
  const fs::path folder = base / (prefix + std::to_string(getpid()));
  fs::remove_all(folder, ignored);
  FUZZ_CHECK(fs::create_directory(folder, ignored));
  return folder;
}
