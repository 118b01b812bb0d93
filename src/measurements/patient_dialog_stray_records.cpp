// SPDX-License-Identifier: GPL-3.0-or-later
// Records that belong to an earlier request: a transfer that took them in is
// dropped, never listed or archived, and asked for again once the device is
// quiet.
#include <array>
#include <cstddef>

#include "device/device_strings.h"
#include "device/hid_library.h"

#include "main_window/main_dialog.h"
#include "measurements/patient_dialog.h"

namespace ombrel {
namespace {

std::size_t Index(history::Programme programme) {
  return programme == history::Programme::SleepInduction ? 0 : 1;
}

}  // namespace

CHID_PatDlg::DeviceAnswer& CHID_PatDlg::Answer() {
  if (answer == nullptr || answerHandle != mainDialog->deviceHandle) {
    std::array<char, device::kPathBufferSize> path{};
    if (mainDialog->library.GetString(mainDialog->deviceHandle, device::kHidPathString, path) !=
        device::kHidSuccess) {
      path = {};
    }
    answerHandle = mainDialog->deviceHandle;
    answer = &deviceAnswers[device::BufferText(path)];
  }
  return *answer;
}

bool CHID_PatDlg::StrayRecordsArrived() const {
  const device::DeviceRecord& record = mainDialog->deviceRecord;
  const int received[] = {sleepInductionReceived, lightTherapyReceived};
  const int counts[] = {record.sleepInductionRecordCount, record.lightTherapyRecordCount};
  for (std::size_t i = 0; i < 2; ++i) {
    // A count that fell is an erase, which the poll handles as before.
    const bool erased = counts[i] < transferCountsAtStart[i];
    if (!erased && received[i] > transferCountsAtStart[i]) return true;
  }
  return false;
}

bool CHID_PatDlg::NewUsesRecordedDuringTheTransfer() const {
  const device::DeviceRecord& record = mainDialog->deviceRecord;
  const int received[] = {sleepInductionReceived, lightTherapyReceived};
  const int counts[] = {record.sleepInductionRecordCount, record.lightTherapyRecordCount};
  bool grew = false;
  for (std::size_t i = 0; i < 2; ++i) {
    if (received[i] != transferCountsAtStart[i]) return false;
    grew = grew || counts[i] > transferCountsAtStart[i];
  }
  return grew;
}

void CHID_PatDlg::NoteFirstRecords() {
  if (sleepInductionReceived > 0 && !sleepInductionRecords.empty() && !Answer().firstRecords[0]) {
    Answer().firstRecords[0] = sleepInductionRecords[0];
  }
  if (lightTherapyReceived > 0 && !lightTherapyRecords.empty() && !Answer().firstRecords[1]) {
    Answer().firstRecords[1] = lightTherapyRecords[0];
  }
}

bool CHID_PatDlg::ListsStartWithTheDevicesFirstRecords() {
  const struct {
    history::Programme programme;
    const std::vector<device::MeasurementRecord>& records;
    int received;
  } lists[] = {
      {history::Programme::SleepInduction, sleepInductionRecords, sleepInductionReceived},
      {history::Programme::LightTherapy, lightTherapyRecords, lightTherapyReceived},
  };
  bool startsRight = true;
  for (const auto& list : lists) {
    if (list.received == 0 || list.records.empty()) continue;
    auto& expected = Answer().firstRecords[Index(list.programme)];
    if (expected && *expected != list.records[0]) {
      // Asked again, the device's own first record is learnt afresh: a list
      // erased elsewhere is not refused for ever.
      expected.reset();
      startsRight = false;
    }
  }
  return startsRight;
}

void CHID_PatDlg::RestartAfterStrayRecords() {
  transferInProgress = false;
  sleepInductionReceived = 0;
  lightTherapyReceived = 0;
  Answer().stream.Disturbed();
}

void CHID_PatDlg::ForgetFirstRecord(history::Programme programme) {
  Answer().firstRecords[Index(programme)].reset();
}

}  // namespace ombrel
