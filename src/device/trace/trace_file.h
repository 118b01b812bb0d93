// SPDX-License-Identifier: GPL-3.0-or-later
// The file a trace is written to. It holds every byte the device sends,
// patient measurements included, so it is created for its owner only (mode
// 0600, an older trace made so as well), never through a symbolic link at
// its path, and not inherited by programs the tool starts.
#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace ombrel::device {

class TraceFile {
 public:
  // Creates or empties the file at `path`; null with `error` set when it
  // cannot be written (a missing folder, a link, no permission).
  static std::unique_ptr<TraceFile> Open(const std::string& path, std::string* error);

  virtual ~TraceFile() = default;
  virtual std::ostream& stream() = 0;
};

}  // namespace ombrel::device
