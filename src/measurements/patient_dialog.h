// SPDX-License-Identifier: GPL-3.0-or-later
// The patient dialog (138, modal): downloads, lists and erases the two
// measurement lists.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/hid_library.h"
#include "device/measurement_reports.h"
#include "core/programme.h"
#include "core/patient_archive.h"
#include "measurements/record_stream.h"
#include "ui/dialog.h"

namespace ombrel {

class CHID_OmbrelDlg;

class CHID_PatDlg : public ui::Dialog {
 public:
  explicit CHID_PatDlg(ui::WindowSystem& windows);

  bool OnInitDialog() override;
  void OnNotify(ui::Notify code, ui::ControlId id) override;
  void OnTimer(int timerId) override;
  int TicksUntilWork(int timerId) override;
  void OnDestroy() override;

  void StartMeasurementTransfer();
  void ShowDeviceCounts();
  void PollMeasurements();
  void EraseSleepInductionRecords();
  void EraseLightTherapyRecords();
  void AppendMeasurementLines();
  // Handler of the hidden button "...": does nothing.
  void OnEllipsisClicked() {}
  // Handler of the history button: runs openHistory when set, on the
  // device the dialog shows.
  void OnHistoryClicked();

  // ---- Stray records: measurements/patient_dialog_stray_records.cpp ----
  // More records of a list came than this transfer asked for (and the
  // device did not erase it meanwhile): some belong to an earlier request.
  bool StrayRecordsArrived() const;
  // Every record asked for has come, but the device has recorded more uses
  // since: the transfer would wait for ever for records never sent.
  bool NewUsesRecordedDuringTheTransfer() const;
  // Keeps the first record of each list the first time one arrives.
  void NoteFirstRecords();
  // Every complete list starts with the first record the device sent for
  // it, in this transfer or an earlier one.
  bool ListsStartWithTheDevicesFirstRecords();
  // Drops this transfer's records and asks again once the device is quiet.
  void RestartAfterStrayRecords();
  void ForgetFirstRecord(history::Programme programme);

  // ---- Archiving: measurements/patient_dialog_archive.cpp ----
  // Queues each completely received list whose lines were just appended.
  void SubmitCompletedLists(int sleepInductionListedBefore, int lightTherapyListedBefore);
  // Takes the archive's outcomes; says once per opening that it is unavailable.
  void TakeArchiveOutcomes();
  // The records of the list as the device announces them that the archive
  // has not confirmed; all of them without an archive.
  int UnsavedRecordCount(history::Programme programme) const;
  // Asks before an erase that would lose records; true when it may go.
  bool MayErase(history::Programme programme);
  // The device's key in the archive, from its serial and the lists received
  // (device::IdentifyDevice); empty when it has none.
  std::string FindArchiveIdentity();
  // Whether another attached device reports the open device's serial; read
  // once per opening, and said when it does.
  bool CheckSharedSerial();
  // Tells the archive that the list was erased, so later records are new.
  void NoteErased(history::Programme programme);

  // Set by the application: where the lists go (null: no archive), and what
  // the history button opens (with the archive identity of the device the
  // dialog shows; empty when it has none yet).
  measurements::PatientArchive* archive = nullptr;
  std::function<void(const std::string& deviceIdentity)> openHistory;

  // Keeps one record that arrived in an interrupt report, in the list its
  // report ID names; other IDs are ignored. Returns whether it was kept.
  bool TakeMeasurementRecord(std::uint8_t reportId, const device::MeasurementRecord& record);

  CHID_OmbrelDlg* mainDialog = nullptr;

  // Transfer state; lives as long as the dialog object.
  std::vector<device::MeasurementRecord> sleepInductionRecords;
  std::vector<device::MeasurementRecord> lightTherapyRecords;
  bool transferInProgress = false;
  int sleepInductionReceived = 0;
  int lightTherapyReceived = 0;
  int sleepInductionListed = 0;
  int lightTherapyListed = 0;

  // Each device's answer to the requests, followed across openings and
  // connections: a transfer cut short leaves the device sending, even
  // while the user works with another device or plugs it in again.
  struct DeviceAnswer {
    measurements::RecordStream stream;
    // The first record of each list as the device sent it, kept until the
    // list is erased; a list that starts otherwise took in stray records.
    std::array<std::optional<device::MeasurementRecord>, 2> firstRecords;
  };
  // The open device's, found by its path.
  DeviceAnswer& Answer();
  std::map<std::string, DeviceAnswer> deviceAnswers;
  device::HidDevice answerHandle = nullptr;
  DeviceAnswer* answer = nullptr;
  std::array<int, 2> transferCountsAtStart{};  // sleep induction, light therapy

  // Archiving state, reset at each opening.
  struct ArchivedListState {
    int confirmed = 0;  // records of the list the archive holds for sure
  };
  ArchivedListState sleepInductionArchived;
  ArchivedListState lightTherapyArchived;
  struct PendingList {
    history::Programme programme = history::Programme::SleepInduction;
    int records = 0;
  };
  std::map<std::uint64_t, PendingList> pendingArchiveLists;
  bool archiveProblemShown = false;
  bool sharedSerialChecked = false;
  bool serialShared = false;
  std::string archiveIdentity;  // the device's, found at its first archived list
  int clockCenturyAtOpening = 0;

  // Exchanged with the texts 1134 and 1135 at opening; nothing else uses them.
  int sleepInductionCountExchanged = 0;
  int lightTherapyCountExchanged = 0;
};

}  // namespace ombrel
