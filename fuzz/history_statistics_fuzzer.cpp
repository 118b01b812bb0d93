// SPDX-License-Identifier: GPL-3.0-or-later
// The compliance figures and the charts' series over any list of uses, as a
// hostile or damaged archive may hold them: overlapping uses, any field,
// any century, both programmes, any range and threshold. Minutes per day
// are never negative nor above the 1,440 of a day, percentages stay within
// 0-100, and every dated use of the range counts on exactly one day, its own.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "fuzz_check.h"
#include "history/day_split.h"
#include "history/statistics.h"

namespace {

// The oracle counts calendar days: the split at midnight.
constexpr int kCalendarDays = ombrel::history::kMidnightSplit;

using ombrel::history::ArchivedUse;
using ombrel::history::CalendarDate;
using ombrel::history::DateRange;
using ombrel::history::Programme;

constexpr int kMaxUses = 64;
constexpr long kMaxRangeDays = 400;
constexpr double kMinutesInDay = 1440;
constexpr double kTolerance = 1e-6;

ArchivedUse AnyUse(FuzzedDataProvider& input) {
  ArchivedUse use;
  use.programme = input.ConsumeBool() ? Programme::SleepInduction : Programme::LightTherapy;
  if (input.ConsumeBool()) {
    // A plausible record: a real day of 2016-2027, so most uses are dated.
    use.record.monthYear = static_cast<std::uint16_t>(input.ConsumeIntegralInRange<int>(1, 12) * 100 +
                                                      input.ConsumeIntegralInRange<int>(16, 27));
    use.record.day = input.ConsumeIntegralInRange<std::uint8_t>(1, 31);
    use.record.hourMinute = static_cast<std::uint16_t>(input.ConsumeIntegralInRange<int>(0, 23) * 100 +
                                                       input.ConsumeIntegralInRange<int>(0, 59));
  } else {
    use.record.monthYear = input.ConsumeIntegral<std::uint16_t>();
    use.record.day = input.ConsumeIntegral<std::uint8_t>();
    use.record.hourMinute = input.ConsumeIntegral<std::uint16_t>();
  }
  use.record.durationSeconds = input.ConsumeIntegral<std::uint16_t>();
  use.clockCentury = input.ConsumeBool() ? 0 : input.ConsumeIntegralInRange<int>(-25, 80);
  return use;
}

// The day a use counts on, decided here from its raw fields.
std::optional<CalendarDate> DayOf(const ArchivedUse& use) {
  const int month = use.record.monthYear / 100;
  const int year = (use.clockCentury + 20) * 100 + use.record.monthYear % 100;
  const int hour = use.record.hourMinute / 100;
  const int minute = use.record.hourMinute % 100;
  if (hour > 23 || minute > 59 || year < 0 || year > 9999) return std::nullopt;
  if (!ombrel::history::IsValidDate(year, month, use.record.day)) return std::nullopt;
  return CalendarDate{year, month, use.record.day};
}

void CheckProgramme(const std::vector<ArchivedUse>& uses, Programme programme,
                    const DateRange& range, double threshold) {
  std::map<long, double> expected;  // day number: minutes, uncapped
  int sessions = 0;
  int undated = 0;
  for (const ArchivedUse& use : uses) {
    if (use.programme != programme) continue;
    const auto day = DayOf(use);
    if (!day) {
      ++undated;
      continue;
    }
    if (!range.Contains(*day)) continue;
    ++sessions;
    expected[ombrel::history::DayNumber(*day)] += use.record.durationSeconds / 60.0;
  }

  const auto series = ombrel::history::MinutesPerDay(uses, programme, range, kCalendarDays);
  FUZZ_CHECK(static_cast<long>(series.size()) == range.Days());
  long day = ombrel::history::DayNumber(range.from);
  for (const auto& entry : series) {
    FUZZ_CHECK(ombrel::history::DayNumber(entry.date) == day);
    FUZZ_CHECK(entry.minutes >= 0 && entry.minutes <= kMinutesInDay);
    const auto found = expected.find(day);
    const double minutes = found == expected.end() ? 0 : std::min(found->second, kMinutesInDay);
    FUZZ_CHECK(std::fabs(entry.minutes - minutes) < kTolerance);
    ++day;
  }

  const auto statistics = ombrel::history::ComputeStatistics(uses, programme, range, threshold, kCalendarDays);
  FUZZ_CHECK(statistics.daysInRange == range.Days());
  FUZZ_CHECK(statistics.sessions == sessions);
  FUZZ_CHECK(statistics.invalidLeftOut == undated);
  FUZZ_CHECK(statistics.daysWithUse == static_cast<long>(expected.size()));
  FUZZ_CHECK(statistics.daysAtThreshold <= statistics.daysWithUse);
  FUZZ_CHECK(statistics.percentDaysAtThreshold >= 0 && statistics.percentDaysAtThreshold <= 100);
  FUZZ_CHECK(statistics.meanMinutesPerDayUsed >= 0 &&
             statistics.meanMinutesPerDayUsed <= kMinutesInDay + kTolerance);
  FUZZ_CHECK(statistics.medianMinutesPerDayUsed >= 0 &&
             statistics.medianMinutesPerDayUsed <= kMinutesInDay + kTolerance);
  FUZZ_CHECK(statistics.longestStretchWithoutUse >= 0 &&
             statistics.longestStretchWithoutUse <= statistics.daysInRange);
  if (expected.empty()) FUZZ_CHECK(statistics.longestStretchWithoutUse == statistics.daysInRange);
  FUZZ_CHECK(statistics.firstUse.has_value() == (sessions > 0));
  if (statistics.firstUse) FUZZ_CHECK(!(*statistics.lastUse < *statistics.firstUse));

  const auto starts = ombrel::history::SessionStarts(uses, programme, range, kCalendarDays);
  FUZZ_CHECK(static_cast<int>(starts.size()) == sessions);
  FUZZ_CHECK(std::is_sorted(starts.begin(), starts.end()));
  for (const auto& start : starts) FUZZ_CHECK(range.Contains(start.date));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const CalendarDate today{input.ConsumeIntegralInRange<int>(2015, 2030),
                           input.ConsumeIntegralInRange<int>(1, 12),
                           input.ConsumeIntegralInRange<int>(1, 28)};
  const auto choice = static_cast<ombrel::history::RangeChoice>(input.ConsumeIntegralInRange<int>(0, 5));
  const CalendarDate customFrom = ombrel::history::AddDays(today, -input.ConsumeIntegralInRange<long>(0, kMaxRangeDays));
  const CalendarDate customTo = ombrel::history::AddDays(customFrom, input.ConsumeIntegralInRange<long>(-3, kMaxRangeDays));
  const double threshold = input.ConsumeFloatingPointInRange<double>(-10, 2000);
  std::vector<ArchivedUse> uses;
  for (int n = input.ConsumeIntegralInRange<int>(0, kMaxUses); n > 0 && input.remaining_bytes() > 0; --n) {
    uses.push_back(AnyUse(input));
  }

  const auto range = ombrel::history::ResolveRange(choice, today, uses, kCalendarDays,
                                                    DateRange{customFrom, customTo});
  if (!range) {
    // Every range but a typed one ends on the last use: none without a dated use.
    if (choice != ombrel::history::RangeChoice::Custom) {
      for (const ArchivedUse& use : uses) FUZZ_CHECK(!DayOf(use));
    }
    return 0;
  }
  FUZZ_CHECK(!(range->to < range->from));
  if (choice == ombrel::history::RangeChoice::All) {
    for (const ArchivedUse& use : uses) {
      if (const auto day = DayOf(use)) FUZZ_CHECK(range->Contains(*day));
    }
  }
  // A range over centuries of hostile dates would only make the series long.
  if (range->Days() > 3 * kMaxRangeDays) return 0;
  for (const Programme programme : ombrel::history::kProgrammes) {
    CheckProgramme(uses, programme, *range, threshold);
  }
  return 0;
}
