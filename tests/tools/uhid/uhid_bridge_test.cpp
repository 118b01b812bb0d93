// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/uhid_bridge.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "device/measurement_reports.h"
#include "device/virtual/monotonic_clock.h"
#include "kernel_events.h"

namespace ombrel::uhid {
namespace {

using testing::GetReportRequest;
using testing::ReplyBytes;
using testing::SetReportRequest;

// Long enough for a thread on a loaded machine, short for a silent device.
constexpr int kAnswerWithinMs = 2000;
// How long a check that nothing arrives waits. It is much shorter than kAnswerWithinMs, so the
// negative checks stay quick.
constexpr int kSilenceMs = 150;
// The dash is not ASCII, so the create test also shows the name reaching the kernel end byte for
// byte.
constexpr char kProduct[] = "Ombrel – bench";

// The list the firmware holds; SendsTheAskedListAsInterruptReports expects exactly these two
// records back, in this order.
const std::vector<device::MeasurementRecord> kLightTherapy{{730, 324, 13, 900},
                                                           {745, 324, 14, 1200}};

// Default firmware state except for the light therapy list.
device::VirtualOmbrelState BridgeBenchState() {
  device::VirtualOmbrelState state;
  state.lightTherapyRecords = kLightTherapy;
  return state;
}

// The kernel's end of /dev/uhid: a socket pair keeps each message whole, as
// the character device does.
class UhidBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bridge's last message may meet a closed peer; that must not end the test.
    signal(SIGPIPE, SIG_IGN);
    // SOCK_SEQPACKET keeps message boundaries, so each read returns one whole uhid_event.
    // sockets_[0] is the bridge's end and sockets_[1] is the test's, playing the kernel.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets_), 0);
    bridge_ = std::make_unique<UhidBridge>(sockets_[0], firmware_, kProduct);
  }

  void TearDown() override {
    // The bridge is destroyed first, while both sockets are still open. An end a test has already
    // closed holds -1 and is skipped.
    bridge_.reset();
    for (const int socket : sockets_) {
      if (socket >= 0) close(socket);
    }
  }

  // Returns nullopt on a timeout, a poll error, a read error, or a read of 0 bytes once the
  // bridge's end is closed.
  std::optional<uhid_event> Receive(int withinMs = kAnswerWithinMs) {
    pollfd watched{sockets_[1], POLLIN, 0};
    if (poll(&watched, 1, withinMs) <= 0) return std::nullopt;
    uhid_event event{};
    if (read(sockets_[1], &event, sizeof event) <= 0) return std::nullopt;
    return event;
  }

  void Send(const uhid_event& event) {
    // An ASSERT in a void helper ends only the helper, so the calling test goes on after a short
    // write.
    ASSERT_EQ(write(sockets_[1], &event, sizeof event), static_cast<ssize_t>(sizeof event));
  }

  // Start must succeed, and its first message must be the device's creation, before any request is
  // sent.
  void StartPlugged(bool silent = false) {
    ASSERT_TRUE(bridge_->Start(silent).ok);
    const auto create = Receive();
    ASSERT_TRUE(create);
    ASSERT_EQ(create->type, std::uint32_t{UHID_CREATE2});
  }

  // Declared before firmware_, because firmware_'s initializer calls clock_.Source() and members
  // initialise in declaration order.
  device::ManualMonotonicClock clock_;
  // Records all due at once, so none waits on the clock.
  device::VirtualOmbrel firmware_{
      clock_.Source(), BridgeBenchState(),
      device::VirtualOmbrelBehaviour{.clockRunning = false, .recordIntervalMs = 0}};
  // -1 marks an end that is not open; TearDown closes only the others.
  int sockets_[2] = {-1, -1};
  // Declared after firmware_, so even without TearDown the bridge would be destroyed before the
  // firmware it serves.
  std::unique_ptr<UhidBridge> bridge_;
};

TEST_F(UhidBridgeTest, PlugsInOnStartAndRemovesTheDeviceOnStop) {
  ASSERT_TRUE(bridge_->Start(false).ok);
  const auto create = Receive();
  ASSERT_TRUE(create);
  EXPECT_EQ(create->type, std::uint32_t{UHID_CREATE2});
  EXPECT_STREQ(reinterpret_cast<const char*>(create->u.create2.name), kProduct);

  bridge_->Stop();
  const auto destroy = Receive();
  ASSERT_TRUE(destroy);
  EXPECT_EQ(destroy->type, std::uint32_t{UHID_DESTROY});
  // Once Stop has run, commands are refused.
  EXPECT_FALSE(bridge_->Execute(BridgeCommand::Talk).ok);
}

TEST_F(UhidBridgeTest, AnswersTheKernelsRequests) {
  StartPlugged();
  // 21 is an arbitrary request id; the reply must echo it so the kernel can match it to its
  // request.
  Send(GetReportRequest(21, device::kReportSettingsIn, UHID_INPUT_REPORT));
  const auto reply = Receive();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->type, std::uint32_t{UHID_GET_REPORT_REPLY});
  EXPECT_EQ(reply->u.get_report_reply.id, 21u);
  ASSERT_EQ(ReplyBytes(*reply).size(), device::kOmbrelReportSize);
  EXPECT_EQ(ReplyBytes(*reply)[0], device::kReportSettingsIn);
}

// A feature set report asks for the light therapy list. The bridge first acknowledges it with err
// 0, then sends one UHID_INPUT2 report per record.
TEST_F(UhidBridgeTest, SendsTheAskedListAsInterruptReports) {
  StartPlugged();
  Send(SetReportRequest(
      22, device::kReportMeasurementCommand, UHID_FEATURE_REPORT,
      {device::kReportMeasurementCommand, device::kSendLightTherapyRecords, 0, 0, 0, 0, 0, 0}));
  const auto reply = Receive();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->type, std::uint32_t{UHID_SET_REPORT_REPLY});
  EXPECT_EQ(reply->u.set_report_reply.err, 0);

  std::vector<device::MeasurementRecord> received;
  // Each Receive waits up to kAnswerWithinMs, so a missing record fails after that wait, naming
  // how many came.
  while (received.size() < kLightTherapy.size()) {
    const auto input = Receive();
    ASSERT_TRUE(input) << "after " << received.size() << " record(s)";
    ASSERT_EQ(input->type, std::uint32_t{UHID_INPUT2});
    // Only the first `size` bytes of the input2 buffer are the report.
    const std::span<const std::uint8_t> report(input->u.input2.data, input->u.input2.size);
    ASSERT_EQ(report[0], device::kReportLightTherapyRecord);
    device::MeasurementRecord record;
    ASSERT_TRUE(device::DecodeMeasurementRecord(report, &record));
    received.push_back(record);
  }
  EXPECT_EQ(received, kLightTherapy);
  // Checks that nothing follows the last record.
  EXPECT_FALSE(Receive(kSilenceMs)) << "more than the list";
}

// Request 31 is never answered. After Talk, the first reply received carries id 32, which shows
// that 31 is not answered late. After Silent, request 33 goes unanswered again.
TEST_F(UhidBridgeTest, SilentDeviceLeavesTheKernelWaitingUntilItTalks) {
  StartPlugged(/*silent=*/true);
  Send(GetReportRequest(31, device::kReportClockIn, UHID_INPUT_REPORT));
  EXPECT_FALSE(Receive(kSilenceMs));

  EXPECT_TRUE(bridge_->Execute(BridgeCommand::Talk).ok);
  Send(GetReportRequest(32, device::kReportClockIn, UHID_INPUT_REPORT));
  const auto reply = Receive();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->u.get_report_reply.id, 32u);

  EXPECT_TRUE(bridge_->Execute(BridgeCommand::Silent).ok);
  Send(GetReportRequest(33, device::kReportClockIn, UHID_INPUT_REPORT));
  EXPECT_FALSE(Receive(kSilenceMs));
}

// Plug and Unplug must alternate: a second Plug or a second Unplug is refused, and only a valid
// one sends UHID_CREATE2 or UHID_DESTROY.
TEST_F(UhidBridgeTest, UnplugAndPlugComeInTurn) {
  StartPlugged();
  EXPECT_FALSE(bridge_->Execute(BridgeCommand::Plug).ok) << "plugged twice";

  EXPECT_TRUE(bridge_->Execute(BridgeCommand::Unplug).ok);
  const auto destroy = Receive();
  ASSERT_TRUE(destroy);
  EXPECT_EQ(destroy->type, std::uint32_t{UHID_DESTROY});
  const BridgeResult again = bridge_->Execute(BridgeCommand::Unplug);
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.message, "not plugged");

  EXPECT_TRUE(bridge_->Execute(BridgeCommand::Plug).ok);
  const auto create = Receive();
  ASSERT_TRUE(create);
  EXPECT_EQ(create->type, std::uint32_t{UHID_CREATE2});
}

// Quit removes the device and refuses later commands; the final Stop shows that stopping after
// Quit is harmless.
TEST_F(UhidBridgeTest, QuitEndsTheServing) {
  StartPlugged();
  EXPECT_TRUE(bridge_->Execute(BridgeCommand::Quit).ok);
  const auto destroy = Receive();
  ASSERT_TRUE(destroy);
  EXPECT_EQ(destroy->type, std::uint32_t{UHID_DESTROY});
  EXPECT_FALSE(bridge_->Execute(BridgeCommand::Plug).ok);
  bridge_->Stop();
}

// When the kernel side goes away the bridge stops instead of spinning, and
// commands fail rather than wait for a thread that is gone.
TEST_F(UhidBridgeTest, StopsServingWhenTheDeviceCloses) {
  StartPlugged();
  close(sockets_[1]);
  // Marked closed so TearDown does not close it a second time.
  sockets_[1] = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  bool refused = false;
  // The bridge notices the close on its own thread, so Talk is retried every 10 ms for up to 2 s
  // until it is refused.
  while (!refused && std::chrono::steady_clock::now() < deadline) {
    refused = !bridge_->Execute(BridgeCommand::Talk).ok;
    if (!refused) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(refused);
}

// Without Start, Execute fails and still gives a reason.
TEST_F(UhidBridgeTest, CommandsBeforeStartAreRefused) {
  const BridgeResult result = bridge_->Execute(BridgeCommand::Silent);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.message.empty());
}

}  // namespace
}  // namespace ombrel::uhid
