// SPDX-License-Identifier: GPL-3.0-or-later
// The patient dialog's archiving: every listed record goes to the archive,
// and an erase that would lose records is asked first.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "device/device_identity.h"
#include "device/device_strings.h"
#include "device/hid_constants.h"
#include "device/hid_library.h"
#include "localisation/archive_messages.h"
#include "main_window/main_dialog.h"
#include "measurements/patient_dialog.h"
#include "measurements/shared_serial_notice.h"
#include "ui/dialog_template.h"

namespace ombrel {
namespace {

// The vendor and product IDs that CheckSharedSerial filters attached devices by and that
// FindArchiveIdentity puts into the identity facts.
constexpr std::uint16_t kOmbrelVendorId = 0x10C4;
constexpr std::uint16_t kOmbrelProductId = 0xAA02;
// Longer than a local store takes even on a slow disk; short enough for a
// click. A server that is slower gets the question as before.
constexpr std::chrono::milliseconds kEraseAwaitsArchive{2000};

// Reads one string of the open device into a zeroed buffer of device::kSerialBufferSize chars. Any
// status other than kHidSuccess yields an empty string, so callers cannot tell an unreadable
// string from a missing one.
std::string OpenDeviceString(CHID_OmbrelDlg& main, std::uint8_t type) {
  std::array<char, device::kSerialBufferSize> buffer{};
  if (main.library.GetString(main.deviceHandle, type, buffer) != device::kHidSuccess) return {};
  return device::BufferText(buffer);
}

}  // namespace

// Hands over the identity cached by an earlier archived list when there is one. Otherwise it is
// worked out only while no transfer runs and a device is open, because records taken mid-transfer
// are partial. The history may still open with an empty identity.
void CHID_PatDlg::OnHistoryClicked() {
  if (!openHistory) return;
  // The identity comes from the lists received; before any, there is none.
  std::string identity = archiveIdentity;
  if (identity.empty() && !transferInProgress && mainDialog->IsDeviceOpened()) {
    identity = FindArchiveIdentity();
  }
  openHistory(identity);
}

// AppendMeasurementLines calls this with the listed counts from before its append. A list is
// submitted only when it is complete and this append added lines to it, so a finished list is not
// sent again on every poll. Example: the device count, received and listed are all 5 and
// listedBefore is 3, so the list is submitted; on the next call listedBefore is 5, so it is
// skipped.
void CHID_PatDlg::SubmitCompletedLists(int sleepInductionListedBefore,
                                       int lightTherapyListedBefore) {
  const device::DeviceRecord& record = mainDialog->deviceRecord;
  const struct {
    history::Programme programme;
    const std::vector<device::MeasurementRecord>& records;
    int received;
    int listed;
    int listedBefore;
    int deviceCount;
  } lists[] = {
      {history::Programme::SleepInduction, sleepInductionRecords, sleepInductionReceived,
       sleepInductionListed, sleepInductionListedBefore, record.sleepInductionRecordCount},
      {history::Programme::LightTherapy, lightTherapyRecords, lightTherapyReceived,
       lightTherapyListed, lightTherapyListedBefore, record.lightTherapyRecordCount},
  };
  for (const auto& list : lists) {
    const bool complete = list.received == list.deviceCount && list.listed == list.received &&
                          static_cast<std::size_t>(list.received) <= list.records.size();
    if (!complete || list.listed == list.listedBefore) continue;
    // Without an archive, the message shows once until archiveProblemShown is cleared
    // (OnInitDialog clears it). Nothing is confirmed, so UnsavedRecordCount keeps counting the
    // whole list.
    if (archive == nullptr) {
      if (!archiveProblemShown) {
        archiveProblemShown = true;
        const int language = mainDialog->deviceRecord.languageIndex;
        window().MessageBox(localisation::ArchiveUnavailableText(
            language, localisation::NoArchiveText(language)));
      }
      continue;
    }
    // The first identity found is cached, and later lists of this opening reuse it.
    if (archiveIdentity.empty()) archiveIdentity = FindArchiveIdentity();
    // A serial-less device without records cannot be told from another.
    if (archiveIdentity.empty()) continue;
    // Copies only the received prefix. The check above keeps received within the vector, so the
    // end iterator stays in range.
    std::vector<device::MeasurementRecord> records(
        list.records.begin(), list.records.begin() + static_cast<std::ptrdiff_t>(list.received));
    const auto ticket =
        archive->SubmitList(archiveIdentity, list.programme, clockCenturyAtOpening, std::move(records));
    // Keyed by ticket, so TakeArchiveOutcomes can map an outcome back to its programme and record
    // count. MayErase and NoteErased look up entries by programme.
    pendingArchiveLists[ticket] = {list.programme, list.received};
  }
}

// The result is cached by sharedSerialChecked, so the notice appears at most once until
// OnInitDialog clears the flag. A count above 1 means some other attached device with these IDs
// reports the same serial. An empty serial from a failed read is passed on unchanged.
bool CHID_PatDlg::CheckSharedSerial() {
  if (sharedSerialChecked) return serialShared;
  sharedSerialChecked = true;
  const std::string serial = OpenDeviceString(*mainDialog, device::kHidSerialString);
  serialShared = device::AttachedDevicesReportingSerial(mainDialog->library, kOmbrelVendorId,
                                                       kOmbrelProductId, serial) > 1;
  if (serialShared) {
    window().MessageBox(measurements::SharedSerialNotice(mainDialog->deviceRecord.languageIndex,
                                                         device::DisplayText(serial)));
  }
  return serialShared;
}

// Each record span is clamped to the vector: a negative count gives 0 records, and a count of 7
// over 5 stored records gives 5. It also calls CheckSharedSerial, which may show its notice here.
// It returns an empty string when IdentifyDevice finds no identity.
std::string CHID_PatDlg::FindArchiveIdentity() {
  const std::string serial = OpenDeviceString(*mainDialog, device::kHidSerialString);
  const std::string product = OpenDeviceString(*mainDialog, device::kHidProductString);
  const auto received = [](const std::vector<device::MeasurementRecord>& records, int count) {
    return std::span<const device::MeasurementRecord>(records).first(
        std::min(records.size(), static_cast<std::size_t>(std::max(count, 0))));
  };
  device::IdentityFacts facts;
  facts.serial = serial;
  facts.product = product;
  facts.vendorId = kOmbrelVendorId;
  facts.productId = kOmbrelProductId;
  facts.sleepInduction = received(sleepInductionRecords, sleepInductionReceived);
  facts.lightTherapy = received(lightTherapyRecords, lightTherapyReceived);
  facts.serialShared = CheckSharedSerial();
  const auto identity = device::IdentifyDevice(facts);
  return identity ? identity->key : std::string{};
}

// Runs on each timer tick and before an erase. An outcome whose ticket is no longer pending still
// shows its notice and problem but confirms nothing; NoteErased drops such tickets.
void CHID_PatDlg::TakeArchiveOutcomes() {
  if (archive == nullptr) return;
  for (const auto& outcome : archive->TakeOutcomes()) {
    const auto pending = pendingArchiveLists.find(outcome.ticket);
    std::string problem = outcome.problem;
    if (pending != pendingArchiveLists.end()) {
      // The count is replaced rather than added to, because each submission holds the list from
      // its first record.
      if (outcome.allKept) {
        auto& state = pending->second.programme == history::Programme::SleepInduction
                          ? sleepInductionArchived
                          : lightTherapyArchived;
        state.confirmed = pending->second.records;
        // Working again: the next failure is news and is said at once.
        archiveProblemShown = false;
      } else if (problem.empty()) {
        problem = localisation::ListNotKeptText(mainDialog->deviceRecord.languageIndex);
      }
      pendingArchiveLists.erase(pending);
    }
    if (!outcome.notice.empty()) window().MessageBox(outcome.notice);
    // Only one problem is shown until a kept list clears the flag again.
    if (!problem.empty() && !archiveProblemShown) {
      archiveProblemShown = true;
      window().MessageBox(localisation::ArchiveUnavailableText(
          mainDialog->deviceRecord.languageIndex, problem));
    }
  }
}

// The announced count minus the confirmed one, never below 0. With 8 announced and 5 confirmed the
// result is 3. When the device reports 2 while 5 are confirmed, the result is 0.
int CHID_PatDlg::UnsavedRecordCount(history::Programme programme) const {
  const device::DeviceRecord& record = mainDialog->deviceRecord;
  const bool sleep = programme == history::Programme::SleepInduction;
  const int announced = sleep ? record.sleepInductionRecordCount : record.lightTherapyRecordCount;
  const int confirmed = sleep ? sleepInductionArchived.confirmed : lightTherapyArchived.confirmed;
  return std::max(0, announced - confirmed);
}

// Blocks for up to kEraseAwaitsArchive only when an archive exists and a submission of this
// programme is pending. It returns true without asking when nothing is unsaved; otherwise the user
// answers a yes/no question that states the unsaved count.
bool CHID_PatDlg::MayErase(history::Programme programme) {
  // A list still being stored (the erase came just after its download) is
  // waited for, briefly: it is about to be saved, not lost.
  const bool listInFlight =
      std::any_of(pendingArchiveLists.begin(), pendingArchiveLists.end(),
                  [programme](const auto& entry) { return entry.second.programme == programme; });
  if (archive != nullptr && listInFlight) archive->AwaitQueued(kEraseAwaitsArchive);
  // A write that finished since the last tick counts already.
  TakeArchiveOutcomes();
  const int unsaved = UnsavedRecordCount(programme);
  if (unsaved == 0) return true;
  const int language = mainDialog->deviceRecord.languageIndex;
  const auto buttons = localisation::QuestionButtonsOf(language);
  return window().AskYesNo(localisation::UnsavedRecordsQuestion(language, unsaved),
                           {buttons.yes, buttons.no});
}

// Called only after the erase command was sent. The confirmed count goes back to 0, and the stream
// and the kept first record are reset, so the records that follow count as a new list.
void CHID_PatDlg::NoteErased(history::Programme programme) {
  auto& state = programme == history::Programme::SleepInduction ? sleepInductionArchived
                                                                 : lightTherapyArchived;
  state.confirmed = 0;
  state.erased = true;
  Answer().stream.Erased(programme);
  ForgetFirstRecord(programme);
  if (archive == nullptr) return;
  // A list in flight holds the records from before the erase.
  std::erase_if(pendingArchiveLists,
                [programme](const auto& entry) { return entry.second.programme == programme; });
  // The archive hears of the erase only when this opening has found the device's identity.
  if (archive == nullptr || archiveIdentity.empty()) return;
  archive->SubmitErase(archiveIdentity, programme);
  OfferEndOfLoan();
}

// Both lists erased is how a returned device is made ready for its next patient.
void CHID_PatDlg::OfferEndOfLoan() {
  // Asks once, and only after both lists have been marked erased. On yes, the end of the loan is
  // sent under the same identity as the erases.
  if (!sleepInductionArchived.erased || !lightTherapyArchived.erased || endOfLoanOffered) return;
  endOfLoanOffered = true;
  const int language = mainDialog->deviceRecord.languageIndex;
  const auto buttons = localisation::QuestionButtonsOf(language);
  if (window().AskYesNo(std::string(localisation::EndLoanQuestion(language)),
                        {buttons.yes, buttons.no})) {
    archive->SubmitEndOfLoan(archiveIdentity);
  }
}

}  // namespace ombrel
