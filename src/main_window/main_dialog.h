// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog: the hub of the tool. It holds the only device handle, the
// connection state and the one mirror of the device's state, and owns the
// report operations every dialog goes through. Its behaviour is split over
// the files of main_window/ by subject: frame, fields, programme controls,
// the service dialogs' requests, connection, synchronisation and deferred
// writes, relabelling, the measurement command and records. The service
// dialogs read its state and change it only through the operations named for
// their requests.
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
#include "core/local_time.h"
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

// The report groups of the deferred writes, in the order timer 0 serves them:
// clock (reports 0x01 and 0x02), alarm (0x03), LED test (0x06), settings (0x04).
enum class ReportGroup { Clock, Alarm, LedTest, Settings };

// What holds a deferred write back: a typed change or a spin step.
enum class WritePause { Typing, Spin };

class CHID_OmbrelDlg : public ui::Dialog {
 public:
  explicit CHID_OmbrelDlg(MainDialogServices services);
  ~CHID_OmbrelDlg() override;

  // ---- Frame: main_dialog.cpp (OnDeltaPos: main_dialog_fields.cpp) ----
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

  // ---- Discovery and connection: main_dialog_connection.cpp ----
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
  // Enables or disables the seventeen device controls (main_dialog.cpp).
  void EnableDeviceControls(bool enabled);

  // ---- Synchronisation and polling: main_dialog_sync.cpp ----
  void OnMainTimer();
  void ServiceRedisplay();
  void ServiceDeferredWrites();
  // Sends every pending deferred write at once, in ServiceDeferredWrites'
  // order, while a device is open: the user's last edit reaches the device
  // before the dialog ends or the user disconnects. Not for a removed device.
  void SendPendingWritesNow();
  bool ReadAll();
  void SyncClockToSystemTime();

  // ---- Alarm and clock editing: main_dialog_fields.cpp ----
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

  // ---- Programme controls: main_dialog_programme.cpp ----
  void OnSleepInductionSelected();
  void OnMelodySelected();
  void OnWeekdaySelected();
  void OnMelodyTestClicked();
  void OnDawnClicked();
  void OnAlarmOnClicked();
  void OnLightTherapyClicked();
  bool SetAlarmOn(bool on);

  // ---- Language switching: main_dialog_language.cpp ----
  void ApplyLanguage(int language);
  bool ShowSettings();
  void OnLanguageCommand(int language);

  // ---- Measurements: main_dialog_measurements.cpp ----
  bool SendMeasurementCommand();
  // Sends the measurement command carrying `selector` (send or erase a list):
  // the selector is kept in measurementSelector, which a failed send leaves set.
  bool SendMeasurementCommand(std::uint8_t selector);
  bool ReadMeasurementRecords();
  // Drops the interrupt reports waiting on the open handle, reading until a
  // read returns nothing, at most enough reads to empty a full set of input
  // buffers: records of an earlier, abandoned request must not be taken for
  // those of the next one.
  void DropWaitingMeasurementReports();
  // One interrupt read whose records are dropped, counted by list (sleep
  // induction, light therapy): the tail of a request cut short.
  std::array<int, 2> DrainMeasurementRecords();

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

  // ---- Report groups: main_dialog_sync.cpp ----
  // Sends `group` at once. The clock group sends the century even when the
  // clock report failed, and is true only when both went out.
  bool WriteReportGroup(ReportGroup group);
  // Marks `group` for the deferred writes of timer 0, which send it once the
  // pause has run out: the typing pause restarts at 60 ticks, the spin pause
  // at 35. Only the value standing when the pause ends goes to the device.
  void ScheduleWrite(ReportGroup group, WritePause pause);

  // ---- Requests of the service dialogs: main_dialog_requests.cpp ----
  // Each sets the record's fields its request carries, then sends the report.
  // Sets testState (next step or abort of the self-test) and sends report 0x05.
  bool SendTestState(std::uint8_t state);
  // The LED test in RGB mode with these levels: the settings report, then the
  // LED report only once the settings arrived (the mode travels in both).
  bool SendRgbLedTest(std::uint16_t red, std::uint8_t green, std::uint8_t blue);
  // The LED test in dawn mode, sent as SendRgbLedTest sends it.
  bool SendDawnLedTest();
  // The LED test mode as the record holds it, sent as SendRgbLedTest sends it.
  bool ResendLedTestMode();
  // Clears both LED test modes, keeping the levels for the next switch-on, and
  // sends the LED report alone.
  bool SendLedTestOff();

  // HidDevice_IsOpened on the dialog's handle.
  bool IsDeviceOpened() { return library.IsOpened(deviceHandle); }

  // Shows a message box owned by this dialog (exclamation icon).
  void ShowMessage(const std::string& text);

  // ---- Members, public: the service dialogs and the tests reach them by ----
  // ---- pointer. Grouped by the file that writes them.                   ----

  // Given at construction (MainDialogServices).
  ui::WindowSystem& windows;
  device::HidLibrary& library;
  device::DeviceEventSource* deviceEvents;
  main_window::LocalClock localClock;

  // main_dialog_connection.cpp: the handle from Connect to Disconnect
  // (main_dialog.cpp closes it at OnDestroy, and clears deviceNotification).
  device::HidDevice deviceHandle = nullptr;
  int connected = 0;
  bool deviceNotification = false;  // registered for arrival and removal notices
  std::array<std::string, kMaxListedDevices> deviceProducts;
  // The path of each entry of list 1000, in list order.
  std::vector<std::string> deviceListEntryPaths;

  // main_window/application.cpp links the dialogs before the main one runs.
  CHID_TestDlg* testDialog = nullptr;
  CHID_SetDlg* parametersDialog = nullptr;
  CHID_PatDlg* patientDialog = nullptr;

  // The open service dialog windows, null when closed: each dialog keeps its
  // own at initialisation and clears it at destruction; the menu commands
  // (main_dialog.cpp) set them after a run too.
  ui::Window* testDialogWindow = nullptr;
  ui::Window* patientDialogWindow = nullptr;
  ui::Window* parametersDialogWindow = nullptr;

  // main_dialog_measurements.cpp, through SendMeasurementCommand.
  std::uint8_t measurementSelector = 0;

  // main_dialog_sync.cpp: the timer-0 schedulers arm, serve and clear
  // these; handlers mark writes only through ScheduleWrite (same file).
  // Disconnect disarms both schedulers.
  std::uint8_t writeArmed = 0;
  std::uint8_t redisplayArmed = 0;
  std::uint8_t clockWritePending = 0;
  std::uint8_t alarmWritePending = 0;
  std::uint8_t ledWritePending = 0;
  std::uint8_t settingsWritePending = 0;
  int pollCountdown = 0;
  int spinCountdown = 0;
  int typingCountdown = 0;

  // main_dialog_fields.cpp marks the typed fields for their
  // two-digit rewrite and holds the clock poll while a clock field is edited;
  // main_dialog_sync.cpp serves and releases them, and the weekday list
  // (main_dialog_programme.cpp) releases the lock too.
  std::uint8_t clockRedisplayPending = 0;
  std::uint8_t alarmRedisplayPending = 0;
  std::uint8_t clockEditing = 0;

  // The mirror of the device: the report operations read into it, every
  // handler edits it (the service dialogs through the requests above, and the
  // parameters dialog's levels directly), the writes send it.
  device::DeviceRecord deviceRecord;

 private:
  // Programme controls first run the data exchange, then need an open device.
  bool ProgrammeControlMayRun();
  // Stores a typed value, bounded; false for an edit that holds no record byte.
  bool StoreTypedField(ui::ControlId edit);
  // Serves the first pending deferred write; false when none was pending.
  bool SendFirstPendingWrite();
  void UnsubscribeDeviceEvents();

  device::ReportOperations reports_{library, deviceHandle, deviceRecord};
  std::unique_ptr<CAboutDlg> aboutDialog_;
};

}  // namespace ombrel
