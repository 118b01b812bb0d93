// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ombrel::ctl {

CheckedOutput::CheckedOutput(int descriptor) : descriptor_(descriptor) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool CheckedOutput::Drain() {
  const char* next = pbase();
  const char* end = pptr();
  gaveOutput_ = gaveOutput_ || next < end;
  while (error_ == 0 && next < end) {
    const auto written = ::write(descriptor_, next, static_cast<std::size_t>(end - next));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error_ = written < 0 ? errno : EIO;
      break;
    }
    next += written;
  }
  // After a failure the rest is dropped: the run is failed already.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (finished_) return traits_type::eof();
  Drain();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int CheckedOutput::sync() {
  if (finished_) return 0;
  return Drain() ? 0 : -1;
}

std::string CheckedOutput::Finish() {
  if (!finished_) {
    Drain();
    finished_ = true;
    // A file system may only report a lost write when the file is closed.
    if (::close(descriptor_) != 0 && error_ == 0 && errno != EINTR &&
        (errno != EBADF || gaveOutput_)) {
      error_ = errno;
    }
  }
  if (error_ == 0) return "";
  return std::strerror(error_);
}

}  // namespace ombrel::ctl
