// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/trace/trace_hid_library.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "device/hid_constants.h"
#include "device/report_operations.h"
#include "device/virtual/virtual_hid_library.h"

namespace ombrel::device {
namespace {

// std::getline drops each '\n' and adds no empty last element after a trailing newline. So
// "a\nb\n" gives {"a", "b"}, one element per traced record.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Members are initialised in declaration order. The clock must come before inner and trace, which
// take its source, and inner and out before trace, which holds them. The clock starts at 1000, so
// every timeMs in these traces is 1000 plus whatever the test advances.
class TraceTest : public ::testing::Test {
 protected:
  // The device is added in the body, after trace exists. The later tests still expect the first
  // trace line to be the first call they make, so adding a device writes no trace line.
  TraceTest() {
    VirtualDeviceConfig config;
    config.descriptor.path = "/dev/hidraw-virtual-1";
    config.behaviour.clockRunning = false;
    config.state.lightTherapyRecords = {{730, 317, 6, 900}};
    config.behaviour.recordIntervalMs = 0;
    inner.AddDevice(std::move(config));
  }

  ManualMonotonicClock clock{1000};
  VirtualHidLibrary inner{clock.Source()};
  std::ostringstream out;
  TraceHidLibrary trace{inner, out, clock.Source()};
};

// Each report operation is traced as a buffer-length query followed by the report call, both at
// the same time. The two 5 ms advances give the 1000, 1005 and 1010 stamps. The record's LED
// values 0x1234, 0xAB and 0xCD show up as "1234abcd" in the written report, and "device":1 is the
// trace's own number for the handle, not the pointer.
TEST_F(TraceTest, AWriteAndItsReadBackShowTheBytesOnTheWire) {
  HidDevice handle = nullptr;
  ASSERT_EQ(trace.Open(&handle, 0, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount),
            kHidSuccess);
  DeviceRecord record;
  record.ledRgbMode = 1, record.ledRed = 0x1234, record.ledGreen = 0xAB, record.ledBlue = 0xCD;
  ReportOperations operations(trace, handle, record);
  clock.Advance(5);
  ASSERT_TRUE(operations.WriteLedTest());
  clock.Advance(5);
  ASSERT_TRUE(operations.ReadLedTest());

  EXPECT_EQ(Lines(out.str()),
            (std::vector<std::string>{
                R"({"timeMs":1000,"op":"Open","index":0,"vendorId":4292,"productId":43522,)"
                R"("inputBufferCount":512,"status":0,"device":1})",
                R"({"timeMs":1005,"op":"GetOutputReportBufferLength","device":1,"result":8})",
                R"({"timeMs":1005,"op":"SetOutputReport_Interrupt","device":1,)"
                R"("report":"0600011234abcd00","status":0})",
                R"({"timeMs":1010,"op":"GetInputReportBufferLength","device":1,"result":8})",
                R"({"timeMs":1010,"op":"GetInputReport_Control","device":1,)"
                R"("request":"0d00000000000000","status":0,"report":"0d00011234abcd00"})",
            }));
}

TEST_F(TraceTest, StringsStatusesAndInterruptReadsAreTraced) {
  std::vector<char> product(kProductBufferSize);
  ASSERT_EQ(trace.GetHidString(0, kOmbrelVendorId, kOmbrelProductId, kHidProductString, product),
            kHidSuccess);
  // A failed call is still traced. It gets its status but no "string" field, since nothing was
  // read.
  EXPECT_EQ(trace.GetHidString(3, kOmbrelVendorId, kOmbrelProductId, kHidPathString, product),
            kHidDeviceNotFound);
  HidDevice handle = nullptr;
  ASSERT_EQ(trace.Open(&handle, 0, kOmbrelVendorId, kOmbrelProductId, kInputBufferCount),
            kHidSuccess);
  const std::vector<std::uint8_t> command{0x11, 2, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(trace.SetFeatureReport_Control(handle, command), kHidSuccess);
  std::vector<std::uint8_t> buffer(16, 0);
  std::uint32_t bytes = 0;
  // Two reports are asked for in a 16-byte buffer and only 8 bytes come back. The trace still
  // records bytesReturned and the partial report next to the timed-out status.
  EXPECT_EQ(trace.GetInputReport_Interrupt(handle, buffer, 2, &bytes), kHidReadTimedOut);
  EXPECT_EQ(trace.Close(handle), kHidSuccess);
  // IsOpened after Close is traced under the same device number 1, with result false. So a closed
  // handle keeps its number.
  EXPECT_FALSE(trace.IsOpened(handle));

  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0],
            R"({"timeMs":1000,"op":"GetHidString","index":0,"vendorId":4292,"productId":43522,)"
            R"("type":6,"bufferSize":256,"status":0,"string":"Ombrel"})");
  EXPECT_EQ(lines[1],
            R"({"timeMs":1000,"op":"GetHidString","index":3,"vendorId":4292,"productId":43522,)"
            R"("type":3,"bufferSize":256,"status":1})");
  EXPECT_EQ(lines[4],
            R"({"timeMs":1000,"op":"GetInputReport_Interrupt","device":1,"bufferSize":16,)"
            R"("reportCount":2,"status":4,"bytesReturned":8,"report":"1002da013d060384"})");
  EXPECT_EQ(lines[5], R"({"timeMs":1000,"op":"Close","device":1,"status":0})");
  EXPECT_EQ(lines[6], R"({"timeMs":1000,"op":"IsOpened","device":1,"result":false})");
}

TEST_F(TraceTest, ForwardsAndTracesArrivalAndRemoval) {
  std::vector<std::string> heard;
  // The callback is registered on the trace, yet the events come from inner. This shows the trace
  // forwards them to subscribers in the order they happen: removal, then arrival.
  trace.Subscribe([&](DeviceEvent event, const std::string& deviceName) {
    heard.push_back((event == DeviceEvent::Arrival ? "+" : "-") + deviceName);
  });
  inner.Unplug("/dev/hidraw-virtual-1");
  inner.Plug("/dev/hidraw-virtual-1");

  EXPECT_EQ(heard, (std::vector<std::string>{"-/dev/hidraw-virtual-1", "+/dev/hidraw-virtual-1"}));
  // Only the first line is checked. It shows the removal traced under the event name
  // "RemoveComplete", not the enum's name.
  EXPECT_EQ(Lines(out.str()).at(0), R"({"timeMs":1000,"op":"DeviceEvent","event":"RemoveComplete",)"
                                    R"("deviceName":"/dev/hidraw-virtual-1"})");
}

// The odd device is added second, so it is index 1. The call still succeeds, and the trace writes
// the replacement character in place of the invalid byte, so the line stays valid UTF-8.
TEST_F(TraceTest, ABadByteInADeviceStringDoesNotStopTheTrace) {
  VirtualDeviceConfig odd;
  odd.descriptor.path = "/dev/hidraw-virtual-odd";
  odd.descriptor.product = "Ombrel\xFF";
  inner.AddDevice(std::move(odd));
  std::vector<char> product(kProductBufferSize);
  ASSERT_EQ(trace.GetHidString(1, kOmbrelVendorId, kOmbrelProductId, kHidProductString, product),
            kHidSuccess);
  EXPECT_NE(out.str().find("\"string\":\"Ombrel\xEF\xBF\xBD\""), std::string::npos)  // U+FFFD
      << out.str();
}

// This test has its own default-constructed clock, which reads 0. Open's return values are not
// checked; lines.at throws if a line is missing, and gtest reports that as a failure.
TEST(TraceHandles, NumbersHandlesInTheOrderOpenGaveThem) {
  ManualMonotonicClock clock;
  VirtualHidLibrary inner{clock.Source()};
  for (const char* path : {"/dev/a", "/dev/b"}) {
    VirtualDeviceConfig config;
    config.descriptor.path = path;
    inner.AddDevice(std::move(config));
  }
  std::ostringstream out;
  TraceHidLibrary trace(inner, out, clock.Source());
  HidDevice first = nullptr;
  HidDevice second = nullptr;
  trace.Open(&first, 0, kOmbrelVendorId, kOmbrelProductId, 1);
  trace.Open(&second, 1, kOmbrelVendorId, kOmbrelProductId, 1);
  trace.IsOpened(second);
  // A null handle is traced as device 0, a number no opened handle gets, since numbering starts at
  // 1.
  trace.IsOpened(nullptr);
  const auto lines = Lines(out.str());
  EXPECT_NE(lines.at(1).find(R"("device":2})"), std::string::npos);
  EXPECT_EQ(lines.at(2), R"({"timeMs":0,"op":"IsOpened","device":2,"result":true})");
  EXPECT_EQ(lines.at(3), R"({"timeMs":0,"op":"IsOpened","device":0,"result":false})");
}

}  // namespace
}  // namespace ombrel::device
