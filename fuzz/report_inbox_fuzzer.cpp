// SPDX-License-Identifier: GPL-3.0-or-later
// The inbox of interrupt reports between the hidraw reader and the tool's
// reads: reports of any length, slots of any size, any count per read. The
// reports come out oldest first, each cut or zero-padded to its slot, and
// none beyond the capacity is kept.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "device/hidapi/report_inbox.h"
#include "fuzz_check.h"

namespace {

using Report = std::vector<std::uint8_t>;

constexpr std::size_t kMaxCapacity = 64;
constexpr std::size_t kMaxReportBytes = 80;
constexpr std::size_t kMaxBufferBytes = 1024;

void CheckTake(FuzzedDataProvider& input, ombrel::device::ReportInbox& inbox,
               std::deque<Report>& expected) {
  std::vector<std::uint8_t> buffer(input.ConsumeIntegralInRange<std::size_t>(0, kMaxBufferBytes),
                                   0xAA);
  const auto reportSize = input.ConsumeIntegralInRange<std::size_t>(0, kMaxReportBytes);
  const auto maxReports = input.ConsumeIntegral<std::uint16_t>();
  const std::size_t taken = inbox.TakeInto(buffer, reportSize, maxReports);
  const std::size_t fitting = reportSize == 0 ? 0 : buffer.size() / reportSize;
  FUZZ_CHECK(taken == std::min({std::size_t{maxReports}, fitting, expected.size()}));
  for (std::size_t slot = 0; slot < taken; ++slot) {
    Report padded = expected.front();
    padded.resize(reportSize, 0);
    FUZZ_CHECK(std::equal(padded.begin(), padded.end(), buffer.begin() + slot * reportSize));
    expected.pop_front();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  ombrel::device::ReportInbox inbox(input.ConsumeIntegralInRange<std::size_t>(0, kMaxCapacity));
  std::deque<Report> expected;
  while (input.remaining_bytes() > 0) {
    if (input.ConsumeBool()) {
      Report report = input.ConsumeBytes<std::uint8_t>(
          input.ConsumeIntegralInRange<std::size_t>(0, kMaxReportBytes));
      const bool kept = inbox.Add(report);
      FUZZ_CHECK(kept == (expected.size() < inbox.capacity()));
      if (kept) expected.push_back(std::move(report));
    } else {
      CheckTake(input, inbox, expected);
    }
    FUZZ_CHECK(inbox.Count() == expected.size());
  }
  return 0;
}
