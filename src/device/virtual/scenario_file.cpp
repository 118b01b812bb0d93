// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a scenario file: a regular file only, within its size limit, so a
// device node, a FIFO or a huge file is refused at once instead of read for ever.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/utf8_path.h"
#include "device/virtual/scenario.h"

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ombrel::device {
namespace {

constexpr char kNotRegular[] = "not a regular file";
constexpr char kTooLarge[] = "larger than 16 MiB, the most a scenario file may hold";
static_assert(kMaxScenarioFileBytes == 16 * 1024 * 1024, "the message names the limit");
constexpr char kCannotRead[] = "cannot read the file";
constexpr std::size_t kReadChunkBytes = 64 * 1024;

// The system's own reason ("No such file or directory"); the caller names the file.
std::string CannotRead(const std::string& why) { return why; }

}  // namespace

#if defined(__unix__)

bool ReadScenarioFile(const std::string& fileName, std::string* text, std::string* error) {
  // Opened without blocking, so a FIFO with no writer is seen for what it is.
  const int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    *error = CannotRead(std::strerror(errno));
    return false;
  }
  struct stat info {};
  bool ok = fstat(fd, &info) == 0;
  if (!ok) {
    *error = CannotRead(std::strerror(errno));
  } else if (!S_ISREG(info.st_mode)) {
    *error = kNotRegular;
    ok = false;
  }
  std::string read;
  std::vector<char> chunk(kReadChunkBytes);
  // Counted as it comes: the file may have grown since fstat.
  while (ok) {
    const ssize_t count = ::read(fd, chunk.data(), chunk.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      *error = CannotRead(std::strerror(errno));
      ok = false;
    } else if (count == 0) {
      break;
    } else if (read.size() + static_cast<std::size_t>(count) > kMaxScenarioFileBytes) {
      *error = kTooLarge;
      ok = false;
    } else {
      read.append(chunk.data(), static_cast<std::size_t>(count));
    }
  }
  close(fd);
  if (ok) *text = std::move(read);
  return ok;
}

#else

bool ReadScenarioFile(const std::string& fileName, std::string* text, std::string* error) {
  const std::optional<std::filesystem::path> name = PathFromUtf8(fileName);
  if (!name) {
    *error = kCannotRead;
    return false;
  }
  std::error_code failure;
  const bool regular = std::filesystem::is_regular_file(*name, failure);
  if (!regular) {
    *error = failure ? CannotRead(failure.message()) : std::string(kNotRegular);
    return false;
  }
  std::ifstream file(*name, std::ios::binary);
  // One byte past the limit tells a file that is too large from one that fits.
  std::string read(kMaxScenarioFileBytes + 1, '\0');
  file.read(read.data(), static_cast<std::streamsize>(read.size()));
  read.resize(static_cast<std::size_t>(file.gcount()));
  if (!file.eof() && read.size() <= kMaxScenarioFileBytes) {
    *error = kCannotRead;
    return false;
  }
  if (read.size() > kMaxScenarioFileBytes) {
    *error = kTooLarge;
    return false;
  }
  *text = std::move(read);
  return true;
}

#endif

bool LoadScenarioFile(const std::string& fileName, VirtualHidLibrary& library, std::string* error) {
  std::string text;
  std::string reason;
  if (!ReadScenarioFile(fileName, &text, &reason)) {
    if (error != nullptr) *error = reason;
    return false;
  }
  return LoadScenario(text, library, error);
}

}  // namespace ombrel::device
