// SPDX-License-Identifier: GPL-3.0-or-later
// The day split from the command line (--day-split=HH:MM) and its use in
// putting uses into nights. A split is taken only as HH:MM of a real minute
// and writes back as given; the export options take it or say why not. With
// any split, over any list of uses: a use's night is its calendar day or the
// one before, never later, the day before exactly when it starts before the
// split; a night's starts keep their order; every dated use of the range is
// in exactly one night of the statistics, the session list and the charts;
// and a split at 00:00 gives calendar days.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/core/history_export_options.h"
#include "fuzz_check.h"
#include "history/day_split.h"
#include "history/statistics.h"
#include "history_window/chart_model/usage_days.h"

namespace {

using ombrel::history::ArchivedUse;
using ombrel::history::CalendarDate;
using ombrel::history::DateRange;
using ombrel::history::Programme;
using ombrel::history::UseStart;

constexpr int kMaxUses = 48;
constexpr std::size_t kMaxTextBytes = 12;
constexpr int kMinutesInDay = 1440;
constexpr double kTolerance = 1e-6;
// A range over centuries of hostile dates would only make the series long.
constexpr long kMaxSeriesDays = 1200;

// The minute of the day `text` names, decided here character by character.
std::optional<int> ExpectedSplit(const std::string& text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  for (const int i : {0, 1, 3, 4}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  const int hour = (text[0] - '0') * 10 + (text[1] - '0');
  const int minute = (text[3] - '0') * 10 + (text[4] - '0');
  if (hour > 23 || minute > 59) return std::nullopt;
  return hour * 60 + minute;
}

std::string SplitText(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return input.ConsumeRandomLengthString(kMaxTextBytes);
  // Near a time, so real minutes and their neighbours come often.
  static constexpr const char* kForms[] = {"%02d:%02d", "%d:%02d", "%02d:%d", "%02d.%02d",
                                           "%02d:%02d ", " %02d:%02d", "%03d:%02d", "%02d:%02d:00"};
  char text[32];
  std::snprintf(text, sizeof text, input.PickValueInArray(kForms), input.ConsumeIntegralInRange<int>(0, 25),
                input.ConsumeIntegralInRange<int>(0, 61));
  return text;
}

void CheckSplitText(const std::string& text) {
  const auto parsed = ombrel::history::ParseDaySplit(text);
  FUZZ_CHECK(parsed == ExpectedSplit(text));
  if (parsed) FUZZ_CHECK(ombrel::history::FormatDaySplit(*parsed) == text);
}

// --day-split beside the other export options: taken as parsed, or refused with a reason.
void CheckExportOption(FuzzedDataProvider& input, const std::string& split) {
  static constexpr const char* kOuts[] = {"report.pdf", "uses.csv", "uses.json"};
  ombrel::app::RawHistoryExportArguments raw;
  if (input.ConsumeBool()) raw.outPath = input.PickValueInArray(kOuts);
  raw.daySplit = split;
  const auto result = ombrel::app::InterpretHistoryExport(raw, input.ConsumeBool());
  FUZZ_CHECK(!(result.request && !result.error.empty()));
  if (!raw.outPath || !ExpectedSplit(split)) {
    FUZZ_CHECK(!result.request && !result.error.empty());
    return;
  }
  if (result.request) FUZZ_CHECK(result.request->splitMinute == *ExpectedSplit(split));
  if (!result.request) FUZZ_CHECK(!result.error.empty());
}

ArchivedUse AnyUse(FuzzedDataProvider& input) {
  ArchivedUse use;
  use.programme = input.ConsumeBool() ? Programme::SleepInduction : Programme::LightTherapy;
  if (input.ConsumeIntegralInRange<int>(0, 3) > 0) {
    // A plausible record, often at a month's or a year's first or last day.
    use.record.monthYear = static_cast<std::uint16_t>(input.ConsumeIntegralInRange<int>(1, 12) * 100 +
                                                      input.ConsumeIntegralInRange<int>(0, 99));
    use.record.day = input.ConsumeIntegralInRange<std::uint8_t>(1, 31);
    use.record.hourMinute = static_cast<std::uint16_t>(input.ConsumeIntegralInRange<int>(0, 23) * 100 +
                                                       input.ConsumeIntegralInRange<int>(0, 59));
  } else {
    use.record.monthYear = input.ConsumeIntegral<std::uint16_t>();
    use.record.day = input.ConsumeIntegral<std::uint8_t>();
    use.record.hourMinute = input.ConsumeIntegral<std::uint16_t>();
  }
  use.record.durationSeconds = input.ConsumeIntegral<std::uint16_t>();
  // Century -20 dates year 0000, whose first night began the year before.
  static constexpr int kCenturies[] = {0, -20, 79, -21, 80};
  use.clockCentury = input.ConsumeBool() ? input.PickValueInArray(kCenturies)
                                         : input.ConsumeIntegralInRange<int>(-25, 85);
  return use;
}

struct Night {
  long dayNumber;       // the night's day
  int minutesAfterSplit;
  UseStart start;
};

// The night of a use, worked out here from its raw fields; none when undated.
std::optional<Night> ExpectedNight(const ArchivedUse& use, int split) {
  const int month = use.record.monthYear / 100;
  const long year = (use.clockCentury + 20L) * 100 + use.record.monthYear % 100;
  const int hour = use.record.hourMinute / 100;
  const int minute = use.record.hourMinute % 100;
  if (hour > 23 || minute > 59 || year < 0 || year > 9999) return std::nullopt;
  if (!ombrel::history::IsValidDate(static_cast<int>(year), month, use.record.day)) return std::nullopt;
  const UseStart start{{static_cast<int>(year), month, use.record.day}, hour, minute};
  const int clock = hour * 60 + minute;
  const long calendarDay = ombrel::history::DayNumber(start.date);
  const bool beforeSplit = clock < split;
  return Night{beforeSplit ? calendarDay - 1 : calendarDay,
               beforeSplit ? clock + kMinutesInDay - split : clock - split, start};
}

void CheckNightsOfUses(const std::vector<ArchivedUse>& uses, int split) {
  std::vector<Night> nights;
  for (const ArchivedUse& use : uses) {
    const auto expected = ExpectedNight(use, split);
    const auto start = use.Start();
    FUZZ_CHECK(start.has_value() == expected.has_value());
    if (!start) continue;
    FUZZ_CHECK(*start == expected->start);
    const CalendarDate night = ombrel::history::DayOfUse(*start, split);
    FUZZ_CHECK(ombrel::history::DayNumber(night) == expected->dayNumber);
    FUZZ_CHECK(!(start->date < night));
    FUZZ_CHECK(ombrel::history::DaysInclusive(night, start->date) <= 2);
    if (split == ombrel::history::kMidnightSplit) FUZZ_CHECK(night == start->date);
    const int after = ombrel::history::MinutesAfterSplit(*start, split);
    FUZZ_CHECK(after == expected->minutesAfterSplit);
    FUZZ_CHECK(after >= 0 && after < kMinutesInDay);
    FUZZ_CHECK(ombrel::history::ClockMinute(after, split) == start->MinuteOfDay());
    nights.push_back(*expected);
  }
  // Later starts never go to an earlier night, and within a night keep their order.
  for (const Night& a : nights) {
    for (const Night& b : nights) {
      if (!(a.start < b.start)) continue;
      FUZZ_CHECK(a.dayNumber <= b.dayNumber);
      if (a.dayNumber == b.dayNumber) FUZZ_CHECK(a.minutesAfterSplit <= b.minutesAfterSplit);
    }
  }
}

// The range's figures of one programme against the nights worked out here.
void CheckProgramme(const std::vector<ArchivedUse>& uses, Programme programme,
                    const DateRange& range, int split,
                    const ombrel::history_window::UsageDays& chartDays) {
  std::map<long, double> minutes;  // night: minutes, uncapped
  std::map<long, int> sessions;
  int inRange = 0;
  for (const ArchivedUse& use : uses) {
    if (use.programme != programme) continue;
    const auto night = ExpectedNight(use, split);
    if (!night || night->dayNumber < ombrel::history::DayNumber(range.from) ||
        night->dayNumber > ombrel::history::DayNumber(range.to)) {
      continue;
    }
    ++inRange;
    ++sessions[night->dayNumber];
    minutes[night->dayNumber] += use.record.durationSeconds / 60.0;
  }

  const auto statistics = ombrel::history::ComputeStatistics(uses, programme, range, 0, split);
  FUZZ_CHECK(statistics.sessions == inRange);
  FUZZ_CHECK(statistics.daysWithUse == static_cast<long>(minutes.size()));
  const auto starts = ombrel::history::SessionStarts(uses, programme, range, split);
  FUZZ_CHECK(static_cast<int>(starts.size()) == inRange);

  const auto series = ombrel::history::MinutesPerDay(uses, programme, range, split);
  FUZZ_CHECK(static_cast<long>(series.size()) == range.Days());
  long day = ombrel::history::DayNumber(range.from);
  for (const auto& entry : series) {
    FUZZ_CHECK(ombrel::history::DayNumber(entry.date) == day);
    const auto found = minutes.find(day);
    const double expected = found == minutes.end() ? 0 : std::min<double>(found->second, kMinutesInDay);
    FUZZ_CHECK(std::fabs(entry.minutes - expected) < kTolerance);
    ++day;
  }

  // The charts put each use in the same night as the statistics.
  const std::size_t slot = ombrel::history_window::ProgrammeSlot(programme);
  int charted = 0;
  for (const auto& used : chartDays.usedDays()) {
    const auto& sums = used.sums[slot];
    if (sums.sessions == 0) continue;
    const long night = ombrel::history::DayNumber(range.from) + used.index;
    FUZZ_CHECK(sessions.contains(night) && sessions.at(night) == sums.sessions);
    FUZZ_CHECK(sums.firstStart >= 0 && sums.firstStart <= sums.lastStart && sums.lastStart < kMinutesInDay);
    charted += sums.sessions;
  }
  FUZZ_CHECK(charted == inRange);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Every minute of the day goes there and back.
  const int minute = input.ConsumeIntegralInRange<int>(0, kMinutesInDay - 1);
  FUZZ_CHECK(ombrel::history::ParseDaySplit(ombrel::history::FormatDaySplit(minute)) == minute);
  const std::string text = SplitText(input);
  CheckSplitText(text);
  CheckExportOption(input, text);

  const int split = input.ConsumeBool() ? ombrel::history::kMidnightSplit : minute;
  std::vector<ArchivedUse> uses;
  for (int n = input.ConsumeIntegralInRange<int>(0, kMaxUses); n > 0 && input.remaining_bytes() > 0; --n) {
    uses.push_back(AnyUse(input));
  }
  CheckNightsOfUses(uses, split);

  const auto span = ombrel::history::UsedSpan(uses, split);
  long first = 0;
  long last = 0;
  bool any = false;
  for (const ArchivedUse& use : uses) {
    const auto night = ExpectedNight(use, split);
    if (!night) continue;
    first = any ? std::min(first, night->dayNumber) : night->dayNumber;
    last = any ? std::max(last, night->dayNumber) : night->dayNumber;
    any = true;
  }
  FUZZ_CHECK(span.has_value() == any);
  if (!span) return 0;
  FUZZ_CHECK(ombrel::history::DayNumber(span->from) == first);
  FUZZ_CHECK(ombrel::history::DayNumber(span->to) == last);

  // The whole span, or a few weeks around the night of one of the uses, as a report's range.
  DateRange range = *span;
  if (input.ConsumeBool() || range.Days() > kMaxSeriesDays) {
    std::vector<long> dated;
    for (const ArchivedUse& use : uses) {
      if (const auto night = ExpectedNight(use, split)) dated.push_back(night->dayNumber);
    }
    const long anchor = dated[input.ConsumeIntegralInRange<std::size_t>(0, dated.size() - 1)];
    range.from = ombrel::history::DateOfDayNumber(anchor - input.ConsumeIntegralInRange<long>(0, 3));
    range.to = ombrel::history::AddDays(range.from, input.ConsumeIntegralInRange<long>(0, 60));
  }
  const ombrel::history_window::UsageDays chartDays(uses, range, split);
  for (const Programme programme : ombrel::history::kProgrammes) {
    CheckProgramme(uses, programme, range, split, chartDays);
  }
  return 0;
}
