// SPDX-License-Identifier: GPL-3.0-or-later
// The limits the README promises to clients and scenario authors, pinned to
// the numbers it gives: the other tests use the constants, which would
// follow a change the documentation does not.
#include <gtest/gtest.h>

#include <string>

#include "app/core/control_line_reader.h"
#include "app/core/control_sessions.h"
#include "device/virtual/scenario.h"
#include "device/virtual/virtual_hid_library.h"

namespace ombrel::app {
namespace {

// "Lines are at most 1024 bytes (a longer one is answered `error line too long`)".
TEST(DocumentedLimitsTest, AControlLineTakesTenTwentyFourBytes) {
  ControlLineReader reader;
  const std::string longest(1024, 'x');
  EXPECT_EQ(reader.Append(longest + "\n"), (std::vector<ReceivedLine>{{longest, false}}));
  EXPECT_EQ(reader.Append(longest + "x\r\n"), (std::vector<ReceivedLine>{{"", true}}));
}

// "Up to 8 clients may be connected at once" and "dropped once 64 KiB of them wait".
TEST(DocumentedLimitsTest, EightClientsAndSixtyFourKibibytesOfAnswers) {
  EXPECT_EQ(kMaxControlConnections, 8u);
  EXPECT_EQ(kMaxPendingAnswerBytes, 65536u);
}

// "a regular file of at most 16 MiB and describe at most 64 devices".
TEST(DocumentedLimitsTest, AScenarioOfSixteenMebibytesAndSixtyFourDevices) {
  EXPECT_EQ(device::kMaxScenarioFileBytes, 16u * 1024 * 1024);
  const auto devices = [](int count) {
    std::string json = R"({"devices": [)";
    for (int i = 0; i < count; ++i) json += i ? ",{}" : "{}";
    return json + "]}";
  };
  device::VirtualHidLibrary library;
  std::string error;
  EXPECT_FALSE(device::LoadScenario(devices(65), library, &error));
  EXPECT_TRUE(device::LoadScenario(devices(64), library, &error)) << error;
  EXPECT_EQ(library.DevicePaths().size(), 64u);
}

}  // namespace
}  // namespace ombrel::app
