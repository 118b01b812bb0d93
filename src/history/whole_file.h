// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of every export (CSV, JSON and the PDF report), from the
// history window, `ombrel --export-history` and `ombrelctl history
// export/report`: a file is written whole or not at all. The bytes go to a
// new file beside the target; every write, the sync to the disk and the
// close are checked, and only then is it renamed over the target, so a full
// disk, a read-only folder or a failing medium leave the old file as it was.
// A target that is no regular file (a terminal, /dev/null, a pipe) is
// written straight, every write checked. No toolkit.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace ombrel::history {

// The system calls the writer makes, each returning the system's error
// (empty on success). Paths are UTF-8. Tests replace one to make it fail.
struct FileCalls {
  // A new file, write-only; fails when the name is taken.
  std::function<std::error_code(const std::string& path, int& file)> createNew;
  // An existing file that is no regular file, write-only.
  std::function<std::error_code(const std::string& path, int& file)> openExisting;
  // Writes some of `bytes`; `written` says how many.
  std::function<std::error_code(int file, std::string_view bytes, std::size_t& written)> write;
  std::function<std::error_code(int file)> sync;
  std::function<std::error_code(int file)> close;
  // Renames `from` over `to`, replacing it in one step.
  std::function<std::error_code(const std::string& from, const std::string& to)> replace;
  std::function<void(const std::string& path)> remove;
  // Makes a rename in `folder` durable; a no-op where the system has no such call.
  std::function<std::error_code(const std::string& folder)> syncFolder;
};

const FileCalls& SystemFileCalls();

// Writes `bytes` as the whole content of `path`, replacing the file there
// (its permissions kept; a symbolic link's target is replaced, not the link).
// Empty when written, else the system's reason ("No space left on device");
// then the file at `path` is the old one and nothing else is left behind,
// unless only the last step failed: the new file is in place, but the
// folder could not be synced, so a power loss may still bring back the old.
std::string WriteWholeFile(const std::string& path, std::string_view bytes,
                           const FileCalls& calls = SystemFileCalls());

}  // namespace ombrel::history
