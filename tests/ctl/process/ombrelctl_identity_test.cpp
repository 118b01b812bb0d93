// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl files a device under the identity the patient dialog gives it,
// whichever lists a command downloads.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/process/ombrel_process.h"
#include "archive/measurement_archive.h"
#include "ctl/process/ctl_run.h"
#include "support/scratch_directory.h"

namespace ombrel::ctl {
namespace {

using nlohmann::json;

// Two sleep-induction records of the one device, used for every run of the first test.
const json kIdentitySleepRecords = json::parse(R"([
  {"hourMinute": 2250, "monthYear": 317, "day": 5, "durationSeconds": 1800},
  {"hourMinute": 2305, "monthYear": 317, "day": 6, "durationSeconds": 1200}])");
// Two light-therapy records, so a download of light alone still has records to file.
const json kIdentityLightRecords = json::parse(R"([
  {"hourMinute": 730, "monthYear": 317, "day": 6, "durationSeconds": 900},
  {"hourMinute": 745, "monthYear": 317, "day": 7, "durationSeconds": 1200}])");

// Builds a scenario of one device with the given serial and lists; passing an empty serial makes
// it the serial-less device both tests use.
json OneSerialLessOmbrel(const std::string& serial, const json& sleep, const json& light) {
  return {{"devices",
           {{{"serial", serial}, {"sleepInductionRecords", sleep}, {"lightTherapyRecords", light}}}}};
}

class OmbrelctlIdentityTest : public ::testing::Test {
 protected:
  // Writes the scenario anew, then runs the command on entry 1 against the fixture's archive, so
  // successive runs within a test add to the same archive.
  CtlRun Run(const json& scenario, std::vector<std::string> command) {
    const std::string path = scratch_.Path("scenario.json");
    std::ofstream(path) << scenario.dump();
    std::vector<std::string> arguments{"--simulate=" + path, "--device=1",
                                       "--archive=" + ArchivePath()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    app::OmbrelProcess process(arguments);
    return Finish(process);
  }
  std::string ArchivePath() const { return scratch_.Path("archive.sqlite"); }
  // The devices the archive holds uses or lists of.
  std::set<std::string> ArchivedDevices() const {
    archive::MeasurementArchive reader;
    std::set<std::string> devices;
    // An archive that cannot be opened, such as one never created, counts as holding no devices;
    // the test of a device without records relies on this.
    if (!reader.Open(ArchivePath(), archive::OpenMode::ReadOnly).ok()) return devices;
    // Devices are gathered both from stored uses and from the archive's device list, so a device
    // filed under a second identity in either place shows up as a second entry.
    for (const auto& use : reader.Uses().uses) devices.insert(use.deviceIdentity);
    for (const auto& device : reader.Devices().devices) devices.insert(device.identity);
    return devices;
  }

  tests::ScratchDirectory scratch_{"ombrelctl-identity"};
};

// Three downloads of the same device: both lists, light only, sleep only; all of them must land
// under one identity.
TEST_F(OmbrelctlIdentityTest, ASerialLessDeviceIsOneDeviceWhicheverListsAreDownloaded) {
  const json scenario = OneSerialLessOmbrel("", kIdentitySleepRecords, kIdentityLightRecords);
  ASSERT_EQ(Run(scenario, {"measurements", "download"}).exit, 0);
  ASSERT_EQ(Run(scenario, {"measurements", "download", "--list=light"}).exit, 0);
  ASSERT_EQ(Run(scenario, {"measurements", "download", "--list=sleep"}).exit, 0);
  const auto devices = ArchivedDevices();
  // A set holds each identity once, so a size of one means every run chose the same identity.
  ASSERT_EQ(devices.size(), 1u);
  // rfind with position 0 is a prefix test: without a serial, the identity must start with
  // "records:" and not "serial:".
  EXPECT_EQ(devices.begin()->rfind("records:", 0), 0u) << *devices.begin();
}

// Two empty lists: the download must still succeed, yet nothing about the device may reach the
// archive.
TEST_F(OmbrelctlIdentityTest, ASerialLessDeviceWithoutRecordsIsNotArchived) {
  const CtlRun run = Run(OneSerialLessOmbrel("", json::array(), json::array()), {"measurements", "download"});
  ASSERT_EQ(run.exit, 0) << run.err;
  // Passes both when the archive was never created and when it exists but holds nothing of this
  // device.
  EXPECT_TRUE(ArchivedDevices().empty());
}

}  // namespace
}  // namespace ombrel::ctl
