// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/bridge_device.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrel::uhid {
namespace {

// Tests how the bridge builds its virtual device from a JSON scenario. BridgeDeviceFromScenario
// takes the scenario text and an optional product name. LoadBridgeDevice takes BridgeOptions,
// reads the file named by scenarioPath, and falls back to a built-in scenario when no path is
// given. Both return a BridgeDeviceResult that holds a device, or an empty device and a non-empty
// error. kTwoDevices lists two devices, so the tests can show that only the first is used. Its
// first device sets clockRunning and one record, so each of those fields can be seen to arrive.
constexpr std::string_view kTwoDevices = R"json({"devices": [
  {"product": "First", "clockRunning": false,
   "sleepInductionRecords": [{"hourMinute": 2250, "monthYear": 317, "day": 5,
                              "durationSeconds": 1800}]},
  {"product": "Second"}]})json";

TEST(BridgeDevice, IsTheScenariosFirstDevice) {
  // With nullopt, the product name comes from the scenario itself.
  const BridgeDeviceResult result = BridgeDeviceFromScenario(kTwoDevices, std::nullopt);
  ASSERT_TRUE(result.device) << result.error;
  EXPECT_EQ(result.device->descriptor.product, "First");
  EXPECT_FALSE(result.device->behaviour.clockRunning);
  EXPECT_EQ(result.device->state.sleepInductionRecords.size(), 1u);
}

TEST(BridgeDevice, TakesTheProductNameFromTheCommandLine) {
  // The name given here replaces the scenario's "First".
  const BridgeDeviceResult result = BridgeDeviceFromScenario(kTwoDevices, "Bench Ombrel");
  ASSERT_TRUE(result.device) << result.error;
  EXPECT_EQ(result.device->descriptor.product, "Bench Ombrel");
}

TEST(BridgeDevice, WithoutScenarioIsTheBuiltInOne) {
  const BridgeDeviceResult result = LoadBridgeDevice(BridgeOptions{});
  ASSERT_TRUE(result.device) << result.error;
  // Default options give no scenarioPath, so the built-in scenario is used, and it has at least
  // one sleep induction record.
  EXPECT_FALSE(result.device->state.sleepInductionRecords.empty());
}

struct RefusedScenario {
  std::string name;
  std::string json;
};

class RefusedScenarioTest : public ::testing::TestWithParam<RefusedScenario> {};

TEST_P(RefusedScenarioTest, GivesAReason) {
  const BridgeDeviceResult result = BridgeDeviceFromScenario(GetParam().json, std::nullopt);
  EXPECT_FALSE(result.device);
  EXPECT_FALSE(result.error.empty());
}

// The three refusals are an empty device list, text that is not JSON, and an unknown key. The
// misspelt "prodcut" is refused rather than skipped. The lambda turns each row's name into its
// test name.
INSTANTIATE_TEST_SUITE_P(Scenarios, RefusedScenarioTest,
                         ::testing::Values(RefusedScenario{"NoDevice", R"({"devices": []})"},
                                           RefusedScenario{"NotJson", "devices"},
                                           RefusedScenario{"MisspeltKey",
                                                           R"({"devices": [{"prodcut": "x"}]})"}),
                         [](const auto& row) { return row.param.name; });

TEST(BridgeDevice, MissingScenarioFileIsNamed) {
  BridgeOptions options;
  options.scenarioPath = "/nonexistent/bench.json";
  const BridgeDeviceResult result = LoadBridgeDevice(options);
  EXPECT_FALSE(result.device);
  // When the file cannot be opened, the error message names the path.
  EXPECT_NE(result.error.find("/nonexistent/bench.json"), std::string::npos);
}

// The bridge reads its scenario as root: a device node must not keep it
// reading for ever before it ever opens /dev/uhid.
TEST(BridgeDevice, AScenarioThatIsNoRegularFileIsRefusedAtOnce) {
  BridgeOptions options;
  // Reading /dev/zero never reaches an end. The file type is checked first, and the error names
  // both the path and the reason.
  options.scenarioPath = "/dev/zero";
  const BridgeDeviceResult result = LoadBridgeDevice(options);
  EXPECT_FALSE(result.device);
  EXPECT_NE(result.error.find("/dev/zero: not a regular file"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace ombrel::uhid
