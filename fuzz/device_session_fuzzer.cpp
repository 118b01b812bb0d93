// SPDX-License-Identifier: GPL-3.0-or-later
// The whole tool, toolkit-free on the in-memory windows, against a device
// library whose every answer comes from the input: device names and paths of
// any bytes, report sizes from 0 to 65535, failing statuses, any report
// contents and interrupt streams, all passing the trace wrapper as with
// --hid-trace. The input also plays the user: connecting,
// the timer, the three service dialogs, typed text and spin steps. Nothing
// may crash, the connection state must match the library's, and the patient
// dialog's lists must show exactly the lines it counts as listed.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <ostream>
#include <string>

#include "device/trace/trace_hid_library.h"
#include "fuzz_check.h"
#include "application/application.h"
#include "scripted_hid_library.h"
#include "support/memory_window.h"
#include "support/memory_window_system.h"
#include "ui/resource_ids.h"

namespace {

using ombrel::testing::MemoryWindow;
using ombrel::testing::MemoryWindowSystem;
namespace ids = ombrel::ids;

// Enough steps for a connection, a transfer and a few dialogs per input.
constexpr int kMaxActions = 64;
constexpr int kMaxTicksPerAction = 50;
constexpr std::size_t kMaxTypedBytes = 40;

constexpr std::array kMainEdits{ids::kAlarmHourEdit, ids::kAlarmMinuteEdit, ids::kHourEdit,
                                ids::kMinuteEdit,    ids::kSecondEdit,      ids::kDayEdit,
                                ids::kMonthEdit,     ids::kYearEdit};
constexpr std::array kMainSpins{ids::kAlarmHourSpin, ids::kAlarmMinuteSpin, ids::kHourSpin,
                                ids::kMinuteSpin,    ids::kSecondSpin,      ids::kDaySpin,
                                ids::kMonthSpin,     ids::kYearSpin};
constexpr std::array kParameterEdits{ids::kRedEdit, ids::kGreenEdit, ids::kBlueEdit,
                                     ids::kIntensityMinEdit, ids::kIntensityMaxEdit};
constexpr std::array kParameterSpins{ids::kRedSpin, ids::kGreenSpin, ids::kBlueSpin,
                                     ids::kIntensityMinSpin, ids::kIntensityMaxSpin};
constexpr std::array kParameterButtons{ids::kLedTestCheck, ids::kLedRgbRadio, ids::kLedDawnRadio,
                                       ids::kUsageResetButton, ids::kBatteryResetButton};
constexpr std::array kMainButtons{ids::kConnectButton,    ids::kAlarmOnCheck,
                                  ids::kDawnCheck,        ids::kLightTherapyCheck,
                                  ids::kMelodyTestButton, ids::kSystemTimeButton};
constexpr std::array kMainLists{ids::kSleepInductionList, ids::kMelodyList, ids::kWeekdayList};
constexpr std::array kCommands{
    ids::kCmdPatient, ids::kCmdParameters, ids::kCmdTest,    ids::kCmdAbout,   ids::kCmdFrench,
    ids::kCmdGerman,  ids::kCmdEnglish,    ids::kCmdItalian, ids::kCmdSerbian, ids::kCmdHungarian};

class Session {
 public:
  explicit Session(FuzzedDataProvider& input) : input_(input), library_(input) {
    // No bitmaps to find: the hardware test runs with empty frames.
    windows_.SetWorkingDirectory("/nonexistent");
    app_.InitInstance({windows_, traced_, nullptr,
                       [] { return ombrel::main_window::LocalTime{2024, 3, 15, 9, 30, 0, 5}; }});
  }

  void Run() {
    for (int action = 0; action < kMaxActions && input_.remaining_bytes() > 0; ++action) {
      if (app_.mainDialogEnded()) return;
      Act();
      CheckConnection();
      CheckPatientLists();
    }
  }

 private:
  template <typename Array>
  auto Pick(const Array& choices) {
    return input_.PickValueInArray(choices);
  }

  MemoryWindow* Main() { return windows_.WindowOf(*app_.mainDialog()); }

  void Act() {
    MemoryWindow* main = Main();
    if (main == nullptr) return;
    switch (input_.ConsumeIntegralInRange<int>(0, 9)) {
      case 0:
        ChooseDevice(*main);
        break;
      case 1:
        main->Click(Pick(kMainButtons));
        break;
      case 2:
        windows_.TickAll(input_.ConsumeIntegralInRange<int>(1, kMaxTicksPerAction));
        break;
      case 3:
        main->SendCommand(Pick(kCommands));
        break;
      case 4:
        main->Paste(Pick(kMainEdits), input_.ConsumeRandomLengthString(kMaxTypedBytes));
        break;
      case 5:
        main->ClickSpin(Pick(kMainSpins), input_.ConsumeBool() ? 1 : -1);
        break;
      case 6:
        ChooseListItem(*main, Pick(kMainLists));
        break;
      case 7:
        ActOnParameters();
        break;
      case 8:
        ActOnServiceDialog();
        break;
      default:
        main->Focus(ids::kDeviceList);
        break;
    }
  }

  // Dropping the list down refreshes it from the library; then pick an entry.
  void ChooseDevice(MemoryWindow& main) {
    if (!main.DropDown(ids::kDeviceList)) return;
    const int count = main.GetCount(ids::kDeviceList);
    if (count > 0) {
      main.Choose(ids::kDeviceList, input_.ConsumeIntegralInRange<int>(0, count - 1));
    } else {
      main.CloseUp(ids::kDeviceList);
    }
  }

  void ChooseListItem(MemoryWindow& window, int list) {
    if (!window.DropDown(list)) return;
    const int count = window.GetCount(list);
    if (count > 0) {
      window.Choose(list, input_.ConsumeIntegralInRange<int>(0, count - 1));
    } else {
      window.CloseUp(list);
    }
  }

  void ActOnParameters() {
    MemoryWindow* parameters = windows_.WindowOf(app_.parametersDialog);
    if (parameters == nullptr) return;
    switch (input_.ConsumeIntegralInRange<int>(0, 2)) {
      case 0:
        parameters->Click(Pick(kParameterButtons));
        break;
      case 1:
        parameters->Paste(Pick(kParameterEdits), input_.ConsumeRandomLengthString(kMaxTypedBytes));
        break;
      default:
        parameters->ClickSpin(Pick(kParameterSpins), input_.ConsumeIntegralInRange<int>(-150, 150));
        break;
    }
  }

  void ActOnServiceDialog() {
    if (MemoryWindow* patient = windows_.WindowOf(app_.patientDialog)) {
      switch (input_.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
          patient->Click(ids::kEraseSleepInductionButton);
          return;
        case 1:
          patient->Click(ids::kEraseLightTherapyButton);
          return;
        case 2:
          patient->PressEscape();
          return;
        default:
          break;
      }
    }
    if (MemoryWindow* test = windows_.WindowOf(app_.testDialog)) {
      if (input_.ConsumeBool()) {
        test->Click(ids::kTestButton);
      } else {
        test->PressEscape();
      }
    }
    if (MemoryWindow* parameters = windows_.WindowOf(app_.parametersDialog)) {
      if (input_.ConsumeBool()) parameters->PressEscape();
    }
  }

  void CheckConnection() {
    const ombrel::CHID_OmbrelDlg& main = *app_.mainDialog();
    FUZZ_CHECK(main.connected == 0 || main.connected == 1);
    if (main.connected != 0) FUZZ_CHECK(library_.IsOpened(main.deviceHandle));
  }

  void CheckPatientLists() {
    const ombrel::CHID_PatDlg& patient = app_.patientDialog;
    MemoryWindow* window = windows_.WindowOf(patient);
    if (window == nullptr) return;
    FUZZ_CHECK(window->GetCount(ids::kSleepInductionRecordList) == patient.sleepInductionListed);
    FUZZ_CHECK(window->GetCount(ids::kLightTherapyRecordList) == patient.lightTherapyListed);
  }

  FuzzedDataProvider& input_;
  ombrel::fuzz::ScriptedHidLibrary library_;
  // Every line is formatted, then dropped: a stream without a buffer.
  std::ostream discardedTrace_{nullptr};
  ombrel::device::TraceHidLibrary traced_{library_, discardedTrace_, [] { return 0; }};
  // Declared before the application: the dialogs' windows belong to it.
  MemoryWindowSystem windows_;
  ombrel::CHID_OmbrelApp app_{windows_};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Session session(input);
  session.Run();
  return 0;
}
