// SPDX-License-Identifier: GPL-3.0-or-later
// The patient workflow as random sequences of what users do: open the
// patient dialog, leave it mid-transfer, come back at once or later, erase,
// look at the history, unplug, go to the other device. The real dialogs run
// on the in-memory window system with the real archive in a scratch file;
// the test keeps its own model of each device's lists, and after every step
// checks what must hold whatever came before:
// - a dialog that has finished lists the device's lists from "1. " in order;
// - the archive holds each use once, under the device that recorded it;
// - nothing a dialog listed is missing from the archive;
// - every step ends within its bound.
// A failing seed is printed; add it to kFixedSeeds. OMBREL_WORKFLOW_FIRST_SEED
// and OMBREL_WORKFLOW_STEPS run other seeds, longer (the soak, docs/testing.md).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "archive/archive_writer.h"
#include "archive/measurement_archive.h"
#include "archive/patient_archive_writer.h"
#include "device/measurement_reports.h"
#include "core/measurement_line.h"
#include "measurements/patient_dialog.h"
#include "support/app_fixture.h"
#include "support/scratch_directory.h"

namespace ombrel::testing {
namespace {

// Seeds that once failed stay as fixed cases: these found a dialog reopened
// while the device still sent the records of the first request.
constexpr std::uint32_t kFixedSeeds[] = {11, 14, 21, 22, 26, 34, 42, 48};
constexpr int kDefaultSteps = 50;
// Bounds, in ticks of 10 ms: a transfer of two full lists at a record a
// millisecond, behind the tail of one cut short, with the quiet after it.
constexpr int kCompletionBound = 4000;
constexpr int kFullList = 255;

using Records = std::vector<device::MeasurementRecord>;
using RecordKey = std::tuple<int, int, int, int>;

RecordKey KeyOf(const device::MeasurementRecord& record) {
  return {record.hourMinute, record.monthYear, record.day, record.durationSeconds};
}

std::vector<std::string> LinesOf(const Records& records) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < records.size(); ++i) {
    lines.push_back(measurements::FormatMeasurementLine(static_cast<int>(i) + 1, records[i]));
  }
  return lines;
}

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text == nullptr ? fallback : std::atoi(text);
}

// One device as the test knows it: its lists and its pace.
struct DeviceModel {
  std::string path;
  std::string serial;
  std::uint32_t recordIntervalMs = 0;
  Records lists[2];  // sleep induction, light therapy
  bool plugged = true;
};

class PatientWorkflow : public AppFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.made());
    writer = std::make_unique<archive::ArchiveWriter>(ArchivePath());
    adapter = std::make_unique<archive::PatientArchiveWriter>(*writer);
    app.patientDialog.archive = adapter.get();
    // The history window as far as the bench has one: its own connection to
    // the archive, read and relabelled while the writer keeps storing.
    app.patientDialog.openHistory = [this](const std::string& identity) {
      archive::MeasurementArchive window;
      ASSERT_TRUE(window.Open(ArchivePath(), archive::OpenMode::ReadWrite).ok());
      ASSERT_TRUE(window.Uses().result.ok());
      if (!identity.empty()) {
        ASSERT_TRUE(window.SetPatientLabel(identity, "Bed " + identity).ok());
      }
    };
  }

  std::string ArchivePath() const { return (scratch.path() / "archive.sqlite").string(); }
  CHID_PatDlg& patient() { return app.patientDialog; }
  MemoryWindow* Patient() { return windows.WindowOf(patient()); }

  // A use no device has recorded before: its duration numbers it.
  device::MeasurementRecord NewUse(const DeviceModel& device) {
    const int n = ++usesRecorded;
    const device::MeasurementRecord record{
        static_cast<std::uint16_t>(100 * (n % 24) + n % 60), static_cast<std::uint16_t>(100 * (1 + n % 12) + 24),
        static_cast<std::uint8_t>(1 + n % 28), static_cast<std::uint16_t>(n)};
    recordedOn[KeyOf(record)] = &device - &devices[0];
    return record;
  }

  void Build(std::mt19937& random) {
    // The first device is fast, or has full lists; the second is slow.
    const std::uint32_t fastPaces[] = {0, 1, 30};
    const std::uint32_t slowPaces[] = {30, 100};
    for (int i = 0; i < 2; ++i) {
      DeviceModel& device = devices[i];
      device.path = i == 0 ? kBenchDevicePath : kSecondDevicePath;
      device.serial = i == 0 ? "WF-0001" : "WF-0002";
      const bool full = i == 0 && random() % 3 == 0;
      device.recordIntervalMs = full ? 1 : i == 0 ? fastPaces[random() % 3] : slowPaces[random() % 2];
      for (auto& list : device.lists) {
        const int size = full ? kFullList : static_cast<int>(random() % 7);
        for (int n = 0; n < size; ++n) list.push_back(NewUse(device));
      }
      device::VirtualDeviceConfig config = SaneOmbrel(device.path);
      config.descriptor.serial = device.serial;
      config.behaviour.recordIntervalMs = device.recordIntervalMs;
      config.state.sleepInductionRecords = device.lists[0];
      config.state.lightTherapyRecords = device.lists[1];
      ASSERT_TRUE(virtualLibrary.AddDevice(std::move(config)));
    }
    Start();
  }

  int ConnectedDevice() {
    if (main().connected == 0) return -1;
    std::string path;
    if (!main().GetSelectedDevicePath(&path)) return -1;
    return path == devices[0].path ? 0 : 1;
  }

  void Connect(int index) {
    for (std::size_t entry = 0; entry < main().deviceListEntryPaths.size(); ++entry) {
      if (main().deviceListEntryPaths[entry] == devices[index].path) {
        ASSERT_TRUE(Main().Choose(ids::kDeviceList, static_cast<int>(entry)));
        return;
      }
    }
  }

  // The dialog has asked for and listed everything the device holds.
  bool Finished() {
    const int index = ConnectedDevice();
    if (Patient() == nullptr || index < 0 || patient().transferInProgress) return false;
    const DeviceModel& device = devices[index];
    return patient().sleepInductionReceived == static_cast<int>(device.lists[0].size()) &&
           patient().lightTherapyReceived == static_cast<int>(device.lists[1].size()) &&
           patient().sleepInductionListed == patient().sleepInductionReceived &&
           patient().lightTherapyListed == patient().lightTherapyReceived;
  }

  void TickUntilFinished() {
    for (int tick = 0; !Finished(); ++tick) {
      ASSERT_LT(tick, kCompletionBound)
          << "the dialog never finished: " << patient().sleepInductionReceived << " / "
          << patient().lightTherapyReceived << " received of "
          << static_cast<int>(record().sleepInductionRecordCount) << " / "
          << static_cast<int>(record().lightTherapyRecordCount) << "; owed "
          << patient().Answer().stream.Owed() << (patient().transferInProgress ? ", transferring" : "")
          << "; listed " << patient().sleepInductionListed << " / " << patient().lightTherapyListed;
      Tick();
    }
  }

  void Step(std::mt19937& random, std::string& done) {
    const int connected = ConnectedDevice();
    const bool open = Patient() != nullptr;
    switch (random() % 11) {
      case 0:
      case 1:
        if (connected >= 0 && !open) {
          done = "open";
          ASSERT_NE(Open(ids::kCmdPatient, patient()), nullptr);
          Tick(static_cast<int>(random() % 40));
        }
        break;
      case 2:
        if (open) {
          done = "escape";
          ASSERT_TRUE(Patient()->PressEscape());
          // Reopened at once, half of the time.
          if (random() % 2 == 0) {
            ASSERT_NE(Open(ids::kCmdPatient, patient()), nullptr);
          }
        }
        break;
      case 3:
        done = "pause";
        Tick(static_cast<int>(1 + random() % 300));
        break;
      case 4:
      case 5:
        if (open) {
          done = "finish";
          TickUntilFinished();
        }
        break;
      case 6:
        if (open && Finished()) {
          const int list = static_cast<int>(random() % 3);  // 2: both
          done = "erase " + std::to_string(list);
          for (int one = 0; one < 2; ++one) {
            if (list != 2 && list != one) continue;
            ASSERT_TRUE(Patient()->Click(one == 0 ? ids::kEraseSleepInductionButton
                                                  : ids::kEraseLightTherapyButton));
            devices[connected].lists[one].clear();
          }
          // A poll comes before anything else can happen on the device.
          Tick();
        }
        break;
      case 7:
        if (connected >= 0) {
          DeviceModel& device = devices[connected];
          const int list = static_cast<int>(random() % 2);
          if (device.lists[list].size() < kFullList) {
            done = "new use " + std::to_string(list);
            device.lists[list].push_back(NewUse(device));
            Firmware(device.path.c_str()).SetMeasurements(device.lists[0], device.lists[1]);
          }
        }
        break;
      case 8:
        if (open) {
          done = "history";
          ASSERT_TRUE(Patient()->Click(ids::kHistoryButton));
        }
        break;
      case 9: {
        const int index = static_cast<int>(random() % 2);
        DeviceModel& device = devices[index];
        done = std::string(device.plugged ? "unplug " : "plug ") + std::to_string(index);
        ASSERT_TRUE(device.plugged ? virtualLibrary.Unplug(device.path)
                                   : virtualLibrary.Plug(device.path));
        device.plugged = !device.plugged;
        Tick();
        break;
      }
      case 10: {
        const int other = connected == 0 ? 1 : 0;
        if (devices[other].plugged) {
          done = "connect " + std::to_string(other);
          if (open) patient().EndDialog(ui::IDCANCEL);
          Connect(other);
        }
        break;
      }
    }
  }

  void CheckInvariants() {
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts()[0];
    const int index = ConnectedDevice();
    if (Finished()) {
      const DeviceModel& device = devices[index];
      ASSERT_EQ(Patient()->Items(ids::kSleepInductionRecordList), LinesOf(device.lists[0]));
      ASSERT_EQ(Patient()->Items(ids::kLightTherapyRecordList), LinesOf(device.lists[1]));
      for (const auto& list : device.lists) {
        for (const auto& record : list) listed.insert(KeyOf(record));
      }
    }
    ASSERT_TRUE(writer->WaitUntilIdle(std::chrono::seconds(10)));
    // The writer makes the file with the first list it stores.
    archive::UsesResult read;
    archive::MeasurementArchive reader;
    if (std::filesystem::exists(ArchivePath())) {
      ASSERT_TRUE(reader.Open(ArchivePath(), archive::OpenMode::ReadOnly).ok());
      read = reader.Uses();
      ASSERT_TRUE(read.result.ok()) << read.result.reason;
    }
    std::set<RecordKey> archived;
    for (const auto& use : read.uses) {
      const RecordKey key = KeyOf(use.record);
      ASSERT_TRUE(archived.insert(key).second)
          << "a use archived twice: duration " << use.record.durationSeconds << " under "
          << use.deviceIdentity;
      ASSERT_EQ(use.deviceIdentity, "serial:" + devices[recordedOn.at(key)].serial)
          << "a use under another device";
    }
    for (const RecordKey& key : listed) {
      ASSERT_TRUE(archived.contains(key))
          << "a listed use is missing: duration " << std::get<3>(key);
    }
  }

  void Walk(std::uint32_t seed, int steps) {
    std::mt19937 random(seed);
    Build(random);
    ASSERT_NO_FATAL_FAILURE(Connect(0));
    std::string trail;
    for (int step = 0; step < steps; ++step) {
      std::string done;
      ASSERT_NO_FATAL_FAILURE(Step(random, done)) << "seed " << seed << ", step " << step
                                                  << ", after:" << trail;
      if (!done.empty()) trail += " " + done + ";";
      // The steps that led here, the latest last.
      if (trail.size() > 600) trail = " ..." + trail.substr(trail.size() - 560);
      ASSERT_NO_FATAL_FAILURE(CheckInvariants()) << "seed " << seed << ", step " << step
                                                 << ", after:" << trail;
      if (HasFailure()) return;
    }
  }

  tests::ScratchDirectory scratch{"ombrel-patient-workflow"};
  std::unique_ptr<archive::ArchiveWriter> writer;
  std::unique_ptr<archive::PatientArchiveWriter> adapter;
  DeviceModel devices[2];
  int usesRecorded = 0;
  std::map<RecordKey, long> recordedOn;  // which device recorded each use
  std::set<RecordKey> listed;           // every use a finished dialog showed
};

class PatientWorkflowSeed : public PatientWorkflow,
                            public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(PatientWorkflowSeed, EveryStepKeepsTheListsAndTheArchiveTrue) {
  Walk(GetParam() + static_cast<std::uint32_t>(FromEnvironment("OMBREL_WORKFLOW_FIRST_SEED", 0)),
       FromEnvironment("OMBREL_WORKFLOW_STEPS", kDefaultSteps));
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, PatientWorkflowSeed, ::testing::ValuesIn(kFixedSeeds));

}  // namespace
}  // namespace ombrel::testing
