// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog: the hub of the tool. It holds the only device handle, the
// connection state and the one mirror of the device's state, and owns the
// report operations every dialog goes through. Its behaviour is split over
// files by subject: main_window/ (frame, fields, programme controls),
// link/ (connection, synchronisation), localisation/ (relabelling) and
// measurements/ (the measurement command and records).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/device_events.h"
#include "device/device_record.h"
#include "device/hid_library.h"
#include "device/report_operations.h"
#include "main_window/local_time.h"
#include "ui/dialog.h"

namespace ombrel {

class CHID_TestDlg;
class CHID_SetDlg;
class CHID_PatDlg;
class CAboutDlg;

// What the main dialog needs from outside: the window system, the device
// library, the source of arrival and removal notices, and the local clock.
struct MainDialogServices {
  ui::WindowSystem& windows;
  device::HidLibrary& library;
  device::DeviceEventSource* deviceEvents = nullptr;  // null: no notices
  main_window::LocalClock localClock = main_window::SystemLocalTime;
};

// The seventeen controls enabled only while a device is connected (and no
// hardware test runs), in the order they are switched.
inline constexpr std::array<int, 17> kDeviceControls{1033, 1074, 1068, 1083, 1075, 1076,
                                                     1003, 1069, 1026, 1047, 1054, 1056,
                                                     1058, 1060, 1064, 1062, 1040};

inline constexpr std::size_t kMaxListedDevices = 16;
inline constexpr int kSpinCountdownTicks = 35;
inline constexpr int kTypingCountdownTicks = 60;
inline constexpr int kPollIntervalTicks = 40;

class CHID_OmbrelDlg : public ui::Dialog {
 public:
  explicit CHID_OmbrelDlg(MainDialogServices services);
  ~CHID_OmbrelDlg() override;

  // ---- Frame (application start-up and main dialog frame) ----
  bool OnInitDialog() override;
  void OnNotify(ui::Notify code, ui::ControlId id) override;
  int OnDeltaPos(ui::ControlId spin, ui::SpinStep step) override;
  void OnTimer(int timerId) override;
  int TicksUntilWork(int timerId) override;
  void OnSysCommand(int command) override;
  void OnOK() override;
  void OnDestroy() override;

  void OnAbout();
  void OnTestDialog();
  void OnParametersDialog();
  void OnPatientDialog();

  // The data exchange in the saving direction: checks the seven integer
  // edits; on the first that holds no integer it shows "Enter an integer."
  // and focuses and selects that edit. Returns whether all passed.
  bool UpdateData();

  // ---- Discovery and connection ----
  void InitDeviceLink();
  void RefreshDeviceList();
  bool GetSelectedDevicePath(std::string* path);
  bool FindDeviceIndex(const std::string& path, std::uint32_t* index);
  int Connect();
  bool Disconnect();
  void OnDeviceChange(device::DeviceEvent event, const std::string& deviceName);
  void OnDeviceListDropDown();
  void OnDeviceListCloseUp();
  void OnConnectClicked();
  // Enables or disables the seventeen device controls.
  void EnableDeviceControls(bool enabled);

  // ---- Synchronisation and polling ----
  void OnMainTimer();
  void ServiceRedisplay();
  void ServiceDeferredWrites();
  // Sends every pending deferred write at once, in ServiceDeferredWrites'
  // order, while a device is open: the user's last edit reaches the device
  // before the dialog ends or the user disconnects. Not for a removed device.
  void SendPendingWritesNow();
  bool ReadAll();
  void SyncClockToSystemTime();

  // ---- Alarm and clock editing ----
  void InitSpinRanges();
  void ShowClock();
  void ShowAlarm();
  void FormatClockFields();
  void FormatAlarmFields();
  void OnClockEditSetFocus();
  void OnAlarmEditChange(ui::ControlId edit);
  void OnClockEditChange(ui::ControlId edit);
  void OnYearEditChange();
  void OnFieldKillFocus(ui::ControlId edit);

  // ---- Programme controls ----
  void OnSleepInductionSelected();
  void OnMelodySelected();
  void OnWeekdaySelected();
  void OnMelodyTestClicked();
  void OnDawnClicked();
  void OnAlarmOnClicked();
  void OnLightTherapyClicked();
  bool SetAlarmOn(bool on);

  // ---- Language switching ----
  void ApplyLanguage(int language);
  bool ShowSettings();
  void OnLanguageCommand(int language);

  // ---- Measurements ----
  bool SendMeasurementCommand();
  bool ReadMeasurementRecords();
  // Drops the interrupt reports waiting on the open handle, reading until a
  // read returns nothing, at most enough reads to empty a full set of input
  // buffers: records of an earlier, abandoned request must not be taken for
  // those of the next one.
  void DropWaitingMeasurementReports();

  // ---- Report operations: the only way to the device ----
  bool WriteClock() { return reports_.WriteClock(); }
  bool WriteCentury() { return reports_.WriteCentury(); }
  bool WriteAlarm() { return reports_.WriteAlarm(); }
  bool WriteSettings() { return reports_.WriteSettings(); }
  bool WriteStatus() { return reports_.WriteStatus(); }
  bool WriteLedTest() { return reports_.WriteLedTest(); }
  bool ReadClock() { return reports_.ReadClock(); }
  bool ReadCentury() { return reports_.ReadCentury(); }
  bool ReadAlarm() { return reports_.ReadAlarm(); }
  bool ReadSettings() { return reports_.ReadSettings(); }
  bool ReadStatus() { return reports_.ReadStatus(); }
  bool ReadLedTest() { return reports_.ReadLedTest(); }
  bool ReadUsage() { return reports_.ReadUsage(); }
  // Report 0x07 belongs to the parameters dialog, which sends it through
  // this handle.
  bool SendUsageReset() { return reports_.SendUsageReset(); }

  // HidDevice_IsOpened on the dialog's handle.
  bool IsDeviceOpened() { return library.IsOpened(deviceHandle); }

  // Shows a message box owned by this dialog (exclamation icon).
  void ShowMessage(const std::string& text);

  // ---- Members (public: the secondary dialogs reach them by pointer) ----
  ui::WindowSystem& windows;
  device::HidLibrary& library;
  device::DeviceEventSource* deviceEvents;
  main_window::LocalClock localClock;

  device::HidDevice deviceHandle = nullptr;
  bool deviceNotification = false;  // registered for arrival and removal notices
  ui::Window* testDialogWindow = nullptr;
  ui::Window* patientDialogWindow = nullptr;
  ui::Window* parametersDialogWindow = nullptr;
  CHID_TestDlg* testDialog = nullptr;
  CHID_SetDlg* parametersDialog = nullptr;
  CHID_PatDlg* patientDialog = nullptr;

  std::array<std::string, kMaxListedDevices> deviceProducts;
  // The path of each entry of list 1000, in list order.
  std::vector<std::string> deviceListEntryPaths;

  std::uint8_t measurementSelector = 0;

  std::uint8_t writeArmed = 0;
  std::uint8_t redisplayArmed = 0;
  std::uint8_t clockWritePending = 0;
  std::uint8_t alarmWritePending = 0;
  std::uint8_t ledWritePending = 0;
  std::uint8_t settingsWritePending = 0;
  std::uint8_t clockRedisplayPending = 0;
  std::uint8_t alarmRedisplayPending = 0;
  std::uint8_t clockEditing = 0;

  int connected = 0;

  int pollCountdown = 0;
  int spinCountdown = 0;
  int typingCountdown = 0;

  device::DeviceRecord deviceRecord;

 private:
  // Programme controls first run the data exchange, then need an open device.
  bool ProgrammeControlMayRun();
  // Stores a typed value, bounded, and restarts the typing countdown.
  bool StoreTypedField(ui::ControlId edit);
  // Serves the first pending deferred write; false when none was pending.
  bool SendFirstPendingWrite();
  void UnsubscribeDeviceEvents();

  device::ReportOperations reports_{library, deviceHandle, deviceRecord};
  std::unique_ptr<CAboutDlg> aboutDialog_;
};

}  // namespace ombrel
