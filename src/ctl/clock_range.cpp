// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/clock_range.h"

#include <cstdio>

#include "core/field_rules.h"
#include "core/setting_table.h"
#include "ctl/ctl_texts.h"

namespace ombrel::ctl {

std::string ClockProblem(const main_window::LocalTime& time, const std::string& source) {
  const core::ClockFit fit = core::FitsDeviceClock(time);
  const bool valid = fit.validDate;
  if (fit.ok()) return "";
  char shown[96];
  std::snprintf(shown, sizeof shown, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month,
                time.day, time.hour, time.minute, time.second);
  return Fill(
      valid ? translate("ombrel::ctl", "%1 reads %2; the device clock holds the years %3 to %4")
            : translate("ombrel::ctl",
                        "%1 reads %2; the device clock holds the years %3 to %4 and a date of "
                        "the calendar"),
      {source, shown, std::to_string(fields::kFirstYear), std::to_string(fields::kLastYear)});
}

main_window::LocalTime ClockForDevice(main_window::LocalTime time) {
  return core::ClockForDevice(time);
}

}  // namespace ombrel::ctl
