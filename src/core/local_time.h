// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's local time, injected so tests choose the instant.
#pragma once

#include <ctime>
#include <functional>

#include "device/device_record.h"

namespace ombrel::main_window {

struct LocalTime {
  int year = 2000;
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;  // 0 Sunday .. 6 Saturday
};

using LocalClock = std::function<LocalTime()>;

// The system's local time zone, as the C library gives it.
LocalTime SystemLocalTime();

// The record's clock block set to `now`, century included; the weekday is
// copied as it comes, since both count from Sunday.
void CopyToClock(const LocalTime& now, device::DeviceRecord& record);

// `when` in the local calendar, thread-safe on Linux and Windows alike.
bool LocalCalendarTime(std::time_t when, std::tm* parts);

}  // namespace ombrel::main_window
