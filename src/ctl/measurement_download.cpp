// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/measurement_download.h"

#include <thread>

#include "ctl/ctl_texts.h"
#include "device/hid_constants.h"
#include "device/measurement_exchange.h"

namespace ombrel::ctl {
namespace {

using Clock = std::chrono::steady_clock;
// As the dialog's poll: one read, or one status request, every 10 ms.
constexpr std::chrono::milliseconds kDownloadPollPeriod{10};
// With the 10 ms pause between tries, the status read gets about ten chances over roughly 100 ms
// before the download gives up.
constexpr int kStatusAttempts = 10;

// The report ID a record of this list arrives under; the read callback uses it to route each
// record to its list.
std::uint8_t ReportIdOf(MeasurementList list) {
  return list == MeasurementList::SleepInduction ? device::kReportSleepInductionRecord
                                                 : device::kReportLightTherapyRecord;
}

std::uint8_t SendCommandOf(MeasurementList list) {
  return list == MeasurementList::SleepInduction ? device::kSendSleepInductionRecords
                                                 : device::kSendLightTherapyRecords;
}

// Taken from the record as the last successful status read left it, so it is only current after
// ReadStatus returned true.
int CountOf(const device::DeviceRecord& record, MeasurementList list) {
  return list == MeasurementList::SleepInduction ? record.sleepInductionRecordCount
                                                 : record.lightTherapyRecordCount;
}

// An empty vector counts as complete, so a request with no lists, or with only empty lists, skips
// the read loop.
bool AllComplete(const std::vector<ListDownload>& lists) {
  for (const ListDownload& list : lists) {
    if (!list.complete()) return false;
  }
  return true;
}

// Names only the lists still short, e.g. "sleep_induction 3 of 10, light_therapy 0 of 4".
std::string Shortfall(const std::vector<ListDownload>& lists) {
  std::string text;
  for (const ListDownload& list : lists) {
    if (list.complete()) continue;
    text += (text.empty() ? "" : ", ") + std::string(MeasurementListName(list.list)) + " " +
            std::to_string(list.records.size()) + " of " + std::to_string(list.announced);
  }
  return text;
}

}  // namespace

std::string_view MeasurementListName(MeasurementList list) {
  return list == MeasurementList::SleepInduction ? "sleep_induction" : "light_therapy";
}

std::string MeasurementListWords(MeasurementList list) {
  return list == MeasurementList::SleepInduction ? translate("ombrel::ctl", "sleep induction")
                                                 : translate("ombrel::ctl", "light therapy");
}

// Status read, then the announced counts, then the send commands, then the read loop: each step
// relies on the one before it, and the first failure returns the result with the lists as far as
// they got.
DownloadResult DownloadMeasurements(OpenOmbrel& ombrel, const DownloadRequest& request) {
  DownloadResult result;
  // The dialog's poll reads the status again at every tick; a read that
  // misses its 10 ms time-out is tried again in the same way.
  bool counted = false;
  for (int attempt = 0; attempt < kStatusAttempts && !counted; ++attempt) {
    counted = ombrel.reports().ReadStatus();
    if (!counted) std::this_thread::sleep_for(kDownloadPollPeriod);
  }
  if (!counted) {
    result.error = translate("ombrel::ctl", "cannot read the measurement counts (status report)");
    return result;
  }
  for (MeasurementList list : request.lists) {
    // The announced count is fixed here; records the device reports later do not raise it, and
    // complete() compares against this number.
    result.lists.push_back({list, CountOf(ombrel.record(), list), {}});
  }
  // Records left from an abandoned request would be counted ahead of this one's.
  device::DropWaitingMeasurementReports(ombrel.library(), ombrel.handle());
  for (const ListDownload& list : result.lists) {
    // An empty list is complete from the start, so asking the device for it would only bring
    // records that match no list.
    if (list.announced == 0) continue;
    // Stops at the first command that fails; lists whose commands went out before it may already
    // be sending records that this call will not read.
    if (!device::SendMeasurementCommand(ombrel.library(), ombrel.handle(),
                                        SendCommandOf(list.list))) {
      result.error = Fill(translate("ombrel::ctl", "cannot ask for the %1 list"),
                          {MeasurementListWords(list.list)});
      return result;
    }
  }
  // The silence clock starts once the commands are out and is reset by every read that brings at
  // least one record.
  Clock::time_point lastRecord = Clock::now();
  while (!AllComplete(result.lists)) {
    std::size_t taken = 0;
    device::ReadMeasurementReports(
        ombrel.library(), ombrel.handle(),
        [&](std::uint8_t reportId, const device::MeasurementRecord& record) {
          // Each list with the matching report ID that is not yet complete takes the record.
          for (ListDownload& list : result.lists) {
            // A device that sends more than it announced: the extra records are not its list.
            if (ReportIdOf(list.list) != reportId || list.complete()) continue;
            list.records.push_back(record);
            ++taken;
          }
        });
    // After a read that brought records the loop polls again at once, with no pause, and only
    // reports progress then.
    if (taken > 0) {
      lastRecord = Clock::now();
      if (request.progress) request.progress({result.lists});
      continue;
    }
    // With the default 5 s limit, a list stuck at 3 of 10 for over 5 s ends the transfer with
    // timedOut set and the records received so far kept.
    if (Clock::now() - lastRecord > request.silenceLimit) {
      result.error =
          Fill(translate("ombrel::ctl",
                         "the device fell silent before the end of the transfer: %1 records"),
               {Shortfall(result.lists)});
      result.timedOut = true;
      return result;
    }
    std::this_thread::sleep_for(kDownloadPollPeriod);
  }
  return result;
}

// Both the command and the count follow `list`; the other list is neither erased nor checked.
std::string EraseMeasurements(OpenOmbrel& ombrel, MeasurementList list,
                              std::chrono::milliseconds limit) {
  const std::uint8_t command = list == MeasurementList::SleepInduction
                                   ? device::kEraseSleepInductionRecords
                                   : device::kEraseLightTherapyRecords;
  const std::string name = MeasurementListWords(list);
  if (!device::SendMeasurementCommand(ombrel.library(), ombrel.handle(), command)) {
    return Fill(translate("ombrel::ctl", "cannot send the erase command of the %1 list"), {name});
  }
  // A failed status read and a count that is not yet zero are treated alike: both are polled again
  // every 10 ms until the deadline.
  const Clock::time_point deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    if (ombrel.reports().ReadStatus() && CountOf(ombrel.record(), list) == 0) return "";
    std::this_thread::sleep_for(kDownloadPollPeriod);
  }
  // The count in the message is from the last successful status read, which may be one taken
  // before the erase.
  return Fill(
      translate("ombrel::ctl", "the device still reports %1 %2 records after the erase command"),
      {std::to_string(CountOf(ombrel.record(), list)), name});
}

}  // namespace ombrel::ctl
