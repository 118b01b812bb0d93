// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/local_time.h"

#include <ctime>

namespace ombrel::main_window {

// This wraps each platform's reentrant conversion, since their argument order and failure signal
// differ: a zero error code on Windows, a null pointer elsewhere.
bool LocalCalendarTime(std::time_t when, std::tm* parts) {
#if defined(_WIN32)
  return localtime_s(parts, &when) == 0;
#else
  return localtime_r(&when, parts) != nullptr;
#endif
}

LocalTime SystemLocalTime() {
  std::tm parts{};
  LocalCalendarTime(std::time(nullptr), &parts);
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets; tm_wday passes through
  // unchanged, with Sunday as 0.
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                   parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

}  // namespace ombrel::main_window
