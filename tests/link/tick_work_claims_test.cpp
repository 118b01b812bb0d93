// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' claims of how many ticks only count down (TicksUntilWork),
// checked tick by tick: before the claimed tick nothing observable happens
// (no report exchange, no window change, no message), and on it something
// does, so a claim is neither too long nor needlessly short.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "hardware_test/test_dialog.h"
#include "measurements/patient_dialog.h"
#include "support/app_fixture.h"
#include "ui/dialog_template.h"

namespace ombrel::testing {
namespace {

// Far enough past the clock poll's 40 ticks and the typing pause's 60.
constexpr int kHorizonTicks = 150;
// Successive claims checked from each starting state.
constexpr int kClaimsPerDialog = 3;

device::VirtualDeviceConfig OmbrelWithRecords() {
  device::VirtualDeviceConfig config = SaneOmbrel();
  // Slow enough that the transfer is still under way while it is checked.
  config.behaviour.recordIntervalMs = 200;
  config.state.sleepInductionRecords.assign(3, {2250, 317, 5, 1800});
  config.state.lightTherapyRecords.assign(2, {2310, 317, 6, 900});
  return config;
}

class TickWorkClaims : public AppFixture {
 public:
  // The cases reach their states through these.
  using AppFixture::Faults;
  using AppFixture::Main;
  using AppFixture::StartConnected;
  using AppFixture::StartWith;
  using AppFixture::Tick;

  CHID_PatDlg& patient() { return app.patientDialog; }
  CHID_TestDlg& test() { return app.testDialog; }
  MemoryWindow* Patient() { return Open(ids::kCmdPatient, patient()); }
  MemoryWindow* Test() { return Open(ids::kCmdTest, test()); }

  // Everything a tick could change that the user or the device would see.
  std::string Observable() {
    std::ostringstream seen;
    seen << "exchanges " << recorder.exchanges.size() << " messages "
         << windows.messageBoxes().size() << "\n";
    for (const ui::Dialog* dialog :
         std::vector<const ui::Dialog*>{&main(), &patient(), &test()}) {
      const MemoryWindow* window = windows.WindowOf(*dialog);
      if (window == nullptr) continue;
      seen << "window " << window->templateId() << " focus " << window->focus().value_or(-1)
           << "\n";
      const auto resource = ui::LoadDialogTemplate(window->templateId());
      for (const auto& control : resource->controls) {
        const ui::ControlId id = control.id;
        seen << id << " '" << window->GetText(id) << "' " << window->IsEnabled(id)
             << window->IsVisible(id) << window->GetCheck(id) << " sel " << window->GetCurSel(id)
             << " pos " << window->GetPos(id) << " image " << window->ShownImage(id).get();
        for (const auto& item : window->Items(id)) seen << " [" << item << "]";
        seen << "\n";
      }
    }
    return seen.str();
  }

  // The lines of `after` that differ from `before`, for a short message.
  static std::string Changes(const std::string& before, const std::string& after) {
    std::istringstream was(before);
    std::istringstream is(after);
    std::string changes;
    for (std::string old, now; std::getline(is, now);) {
      if (!std::getline(was, old)) old.clear();
      if (old != now) changes += "- " + old + "\n+ " + now + "\n";
    }
    return changes;
  }

  // Checks `kClaimsPerDialog` successive claims of `dialog` on `timerId`,
  // delivering that timer alone, the device's time moving with each tick.
  void CheckClaims(ui::Dialog& dialog, int timerId, const char* name) {
    for (int claim = 0; claim < kClaimsPerDialog; ++claim) {
      if (windows.WindowOf(dialog) == nullptr) return;
      const int ticks = dialog.TicksUntilWork(timerId);
      ASSERT_GE(ticks, 1) << name;
      const int silent = std::min(ticks - 1, kHorizonTicks);
      for (int tick = 1; tick <= silent; ++tick) {
        const std::string before = Observable();
        TickOnly(timerId);
        ASSERT_EQ(Changes(before, Observable()), "") << name << " claimed " << ticks
                                        << " ticks without work, but tick " << tick << " worked";
      }
      if (ticks > kHorizonTicks) return;  // nothing foreseen: checked far enough
      const std::string before = Observable();
      TickOnly(timerId);
      ASSERT_NE(Observable(), before) << name << " claimed work on tick " << ticks
                                      << ", which did nothing";
    }
  }

  void CheckAllClaims() {
    CheckClaims(main(), ids::kMainTimer, "main dialog");
    if (windows.WindowOf(patient()) != nullptr) {
      CheckClaims(patient(), ids::kPatientTimer, "patient dialog");
    }
    if (windows.WindowOf(test()) != nullptr) {
      CheckClaims(test(), ids::kTestTimer, "hardware-test dialog");
    }
  }

 private:
  void TickOnly(int timerId) {
    deviceClock.Advance(kTickMs);
    windows.Tick(timerId);
  }
};

struct ClaimCase {
  const char* name;
  std::function<void(TickWorkClaims&)> reach;
};

std::ostream& operator<<(std::ostream& out, const ClaimCase& c) { return out << c.name; }

// Each case reaches its state as the user does; the claims are checked from there.
const ClaimCase kCases[] = {
    {"DisconnectedIdle", [](TickWorkClaims& t) { t.StartWith(); }},
    {"ConnectedIdle", [](TickWorkClaims& t) { t.StartConnected(); }},
    {"ConnectedIdleBetweenPolls",
     [](TickWorkClaims& t) {
       t.StartConnected();
       t.Tick(17);
     }},
    {"KeystrokeInAnAlarmEdit",
     [](TickWorkClaims& t) {
       t.StartConnected();
       t.Tick(5);
       ASSERT_TRUE(t.Main().Type(ids::kAlarmHourEdit, "6"));
     }},
    {"KeystrokeInAClockEditWithTheFocusKept",
     [](TickWorkClaims& t) {
       t.StartConnected();
       ASSERT_TRUE(t.Main().Type(ids::kMinuteEdit, "4"));
     }},
    {"ClockEditFocusedLocksThePoll",
     [](TickWorkClaims& t) {
       t.StartConnected();
       ASSERT_TRUE(t.Main().Focus(ids::kHourEdit));
     }},
    {"SpinStepPendingWrite",
     [](TickWorkClaims& t) {
       t.StartConnected();
       ASSERT_TRUE(t.Main().ClickSpin(ids::kAlarmMinuteSpin, 1));
     }},
    {"SpinStepThenKeystrokeCountdowns",
     [](TickWorkClaims& t) {
       t.StartConnected();
       ASSERT_TRUE(t.Main().ClickSpin(ids::kAlarmMinuteSpin, 1));
       t.Tick(10);
       ASSERT_TRUE(t.Main().Type(ids::kSecondEdit, "7"));
       t.Tick(3);
     }},
    {"PatientDialogConnected",
     [](TickWorkClaims& t) {
       t.StartConnected();
       ASSERT_NE(t.Patient(), nullptr);
     }},
    {"PatientDialogDisconnected",
     [](TickWorkClaims& t) {
       t.StartWith();
       ASSERT_NE(t.Patient(), nullptr);
     }},
    {"TransferUnderWay",
     [](TickWorkClaims& t) {
       t.StartConnected(OmbrelWithRecords());
       ASSERT_NE(t.Patient(), nullptr);
       t.Tick(3);
       ASSERT_TRUE(t.patient().transferInProgress);
     }},
    {"TestDialogIdle",
     [](TickWorkClaims& t) {
       t.StartConnected();
       ASSERT_NE(t.Test(), nullptr);
     }},
    {"TestStepUnderWay",
     [](TickWorkClaims& t) {
       t.StartConnected();
       MemoryWindow* test = t.Test();
       ASSERT_NE(test, nullptr);
       ASSERT_TRUE(test->Click(ids::kTestButton));
       t.Tick(2);
       ASSERT_NE(t.test().step(), 0);
     }},
    {"TestStalledOnAFailedExchange",
     [](TickWorkClaims& t) {
       t.StartConnected();
       MemoryWindow* test = t.Test();
       ASSERT_NE(test, nullptr);
       // The clock's two reports and the first step command all fail.
       t.Faults().FailNext(device::FaultPoint::OutputReport, 3, device::kHidTransferFailed);
       ASSERT_TRUE(test->Click(ids::kTestButton));
       t.Tick(1);
       ASSERT_TRUE(t.test().busy());
     }},
};

class ClaimTest : public TickWorkClaims, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTest, SilentTicksDoNothingAndTheClaimedTickWorks) {
  GetParam().reach(*this);
  if (HasFatalFailure()) return;
  recorder.Clear();
  CheckAllClaims();
}

INSTANTIATE_TEST_SUITE_P(States, ClaimTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace ombrel::testing
