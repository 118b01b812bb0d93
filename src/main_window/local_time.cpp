// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/local_time.h"

#include <ctime>

namespace ombrel::main_window {

LocalTime SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                   parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

}  // namespace ombrel::main_window
