// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh directory under /tmp for one test, removed with all it holds when
// the test ends; tests that make files, sockets or FIFOs keep them apart.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace ombrel::tests {

class ScratchDirectory {
 public:
  // `prefix` names the directory after its test ("ombrel-trace" → /tmp/ombrel-trace-XXXXXX).
  explicit ScratchDirectory(std::string_view prefix) {
    std::string pattern = "/tmp/" + std::string(prefix) + "-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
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
