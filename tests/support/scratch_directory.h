// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh directory under /tmp (on Windows the user's temporary folder) for
// one test, removed with all it holds when the test ends; tests that make
// files, sockets or FIFOs keep them apart.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace ombrel::tests {

class ScratchDirectory {
 public:
  // `prefix` names the directory after its test ("ombrel-trace" → /tmp/ombrel-trace-XXXXXX).
  explicit ScratchDirectory(std::string_view prefix) {
#if defined(_WIN32)
    // No mkdtemp: a random name that create_directory finds free.
    std::random_device random;
    std::error_code failed;
    const std::filesystem::path root = std::filesystem::temp_directory_path(failed);
    for (int attempt = 0; attempt < 100 && path_.empty() && !failed; ++attempt) {
      const auto candidate = root / (std::string(prefix) + "-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate, failed)) path_ = candidate;
    }
#else
    std::string pattern = "/tmp/" + std::string(prefix) + "-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
#endif
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // False when the directory could not be made; the test should stop there.
  bool made() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }
  std::string Path(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace ombrel::tests
