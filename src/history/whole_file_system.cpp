// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own calls behind the whole-file writer: POSIX descriptors, or
// the C runtime's on Windows, where the rename is MoveFileEx.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "history/whole_file.h"

#if defined(_WIN32)
#include <io.h>

#include "platform/windows_api.h"
#else
#include <unistd.h>
#endif

namespace ombrel::history {
namespace {

// Wraps errno in the generic category, so the writer's test against std::errc::file_exists matches
// EEXIST; it must run straight after the failing call, before another call can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

#if defined(_WIN32)

// Builds the path from UTF-8 through u8string, so names outside ASCII reach the wide Windows calls
// unchanged.
std::filesystem::path SystemPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::error_code Open(const std::string& path, int flags, int& file) {
  // _O_BINARY writes the bytes without newline translation, _O_NOINHERIT keeps the descriptor out
  // of child processes, and the mode only matters when _O_CREAT makes the file; _wopen returns a
  // negative descriptor on failure.
  file = _wopen(SystemPath(path).c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  return file < 0 ? LastError() : std::error_code();
}

FileCalls MakeSystemCalls() {
  FileCalls calls;
  calls.createNew = [](const std::string& path, int& file) {
    return Open(path, _O_WRONLY | _O_CREAT | _O_EXCL, file);
  };
  calls.openExisting = [](const std::string& path, int& file) {
    return Open(path, _O_WRONLY, file);
  };
  calls.write = [](int file, std::string_view bytes, std::size_t& written) {
    // The cast to unsigned holds because WriteAll hands at most one mebibyte per call; a short
    // count is returned and WriteAll writes the rest.
    const int count = _write(file, bytes.data(), static_cast<unsigned>(bytes.size()));
    if (count < 0) return LastError();
    written = static_cast<std::size_t>(count);
    return std::error_code();
  };
  // _commit forces the bytes to the disk, the sync the writer needs before it renames.
  calls.sync = [](int file) { return _commit(file) != 0 ? LastError() : std::error_code(); };
  calls.close = [](int file) { return _close(file) != 0 ? LastError() : std::error_code(); };
  calls.replace = [](const std::string& from, const std::string& to) {
    if (MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return std::error_code();
    }
    // MoveFileExW reports through GetLastError, not errno, so its code goes in the system
    // category.
    return std::error_code(static_cast<int>(GetLastError()), std::system_category());
  };
  // Failure is ignored: the writer calls this only to drop the temporary file after another step
  // has already failed.
  calls.remove = [](const std::string& path) { _wunlink(SystemPath(path).c_str()); };
  // MOVEFILE_WRITE_THROUGH has made the rename durable.
  calls.syncFolder = [](const std::string&) { return std::error_code(); };
  return calls;
}

#else

std::error_code Open(const std::string& path, int flags, int& file) {
  do {
    // Retried on EINTR; O_CLOEXEC keeps the descriptor from programs started later, O_NOCTTY keeps
    // a terminal target from becoming the controlling terminal, and 0666 is narrowed by the umask
    // and only used with O_CREAT.
    file = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
  } while (file < 0 && errno == EINTR);
  return file < 0 ? LastError() : std::error_code();
}

FileCalls MakeSystemCalls() {
  FileCalls calls;
  calls.createNew = [](const std::string& path, int& file) {
    return Open(path, O_WRONLY | O_CREAT | O_EXCL, file);
  };
  calls.openExisting = [](const std::string& path, int& file) {
    return Open(path, O_WRONLY, file);
  };
  calls.write = [](int file, std::string_view bytes, std::size_t& written) {
    ssize_t count = 0;
    do {
      // Retried when a signal interrupts it; a partial count is passed back for WriteAll to
      // continue.
      count = ::write(file, bytes.data(), bytes.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) return LastError();
    written = static_cast<std::size_t>(count);
    return std::error_code();
  };
  // fsync before close and rename, so the content is on disk before the target's name points to
  // it.
  calls.sync = [](int file) { return ::fsync(file) != 0 ? LastError() : std::error_code(); };
  calls.close = [](int file) { return ::close(file) != 0 ? LastError() : std::error_code(); };
  calls.replace = [](const std::string& from, const std::string& to) {
    // The temporary file lies in the target's folder, so rename stays on one file system and swaps
    // the name in one step.
    return ::rename(from.c_str(), to.c_str()) != 0 ? LastError() : std::error_code();
  };
  calls.remove = [](const std::string& path) { ::unlink(path.c_str()); };
  // A folder is synced through a read-only descriptor opened with O_DIRECTORY, which fails on
  // anything that is not a folder.
  calls.syncFolder = [](const std::string& folder) {
    int directory = -1;
    // A folder that can be written but not read cannot be synced: the rename stands.
    if (Open(folder, O_RDONLY | O_DIRECTORY, directory)) return std::error_code();
    std::error_code error;
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (::fsync(directory) != 0 && errno != EINVAL && errno != ENOTSUP) error = LastError();
    ::close(directory);
    return error;
  };
  return calls;
}

#endif

}  // namespace

const FileCalls& SystemFileCalls() {
  // Built on the first call only; a function-local static is initialised once even when threads
  // call at the same time.
  static const FileCalls calls = MakeSystemCalls();
  return calls;
}

}  // namespace ombrel::history
