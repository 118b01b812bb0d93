// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/trace/trace_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <streambuf>

#include "device/utf8_path.h"

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ombrel::device {
namespace {

#if defined(__unix__)

constexpr mode_t kOwnerOnly = 0600;
constexpr std::size_t kBufferBytes = 4096;

// Writes to a descriptor it owns; a flush hands everything to the system.
class DescriptorBuffer final : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
  ~DescriptorBuffer() override {
    sync();
    close(fd_);
  }
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

 protected:
  int_type overflow(int_type next) override {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(next, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(next);
      pbump(1);
    }
    return traits_type::not_eof(next);
  }

  int sync() override {
    const char* next = pbase();
    while (next < pptr()) {
      const ssize_t written = write(fd_, next, static_cast<std::size_t>(pptr() - next));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return -1;
      next += written;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return 0;
  }

 private:
  int fd_;
  char buffer_[kBufferBytes];
};

class DescriptorTraceFile final : public TraceFile {
 public:
  explicit DescriptorTraceFile(int fd) : buffer_(fd), stream_(&buffer_) {}
  std::ostream& stream() override { return stream_; }

 private:
  DescriptorBuffer buffer_;
  std::ostream stream_;
};

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

#endif

}  // namespace

std::unique_ptr<TraceFile> TraceFile::Open(const std::string& path, std::string* error) {
#if defined(__unix__)
  // O_NOFOLLOW: a link planted at the path is refused, not truncated through.
  // O_NONBLOCK: a FIFO without a reader is an error, not a hang.
  const int fd = open(path.c_str(),
                      O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK,
                      kOwnerOnly);
  if (fd < 0) {
    *error = SystemError("cannot write the trace file " + path);
    return nullptr;
  }
  struct stat opened {};
  // An older trace keeps its mode through O_CREAT: made private as a new one is.
  if (fstat(fd, &opened) != 0 || fcntl(fd, F_SETFL, 0) != 0 ||
      (S_ISREG(opened.st_mode) && (opened.st_mode & 07777) != kOwnerOnly &&
       fchmod(fd, kOwnerOnly) != 0)) {
    *error = SystemError("cannot make the trace file " + path + " private");
    close(fd);
    return nullptr;
  }
  return std::make_unique<DescriptorTraceFile>(fd);
#else
  // Elsewhere the system's defaults hold: a file in the user's own profile.
  // Binary, so the lines end in "\n" as on Linux, not in "\r\n".
  class StreamTraceFile final : public TraceFile {
   public:
    explicit StreamTraceFile(const std::filesystem::path& name)
        : file_(name, std::ios::out | std::ios::trunc | std::ios::binary) {}
    bool ok() const { return static_cast<bool>(file_); }
    std::ostream& stream() override { return file_; }

   private:
    std::ofstream file_;
  };
  const std::optional<std::filesystem::path> name = PathFromUtf8(path);
  auto file = name ? std::make_unique<StreamTraceFile>(*name) : nullptr;
  if (!file || !file->ok()) {
    *error = "cannot write the trace file " + path;
    return nullptr;
  }
  return file;
#endif
}

}  // namespace ombrel::device
