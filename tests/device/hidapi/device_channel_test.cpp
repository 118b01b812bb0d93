// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/device_channel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "device/hid_constants.h"
#include "device/hidapi/fake_transport.h"
#include "device/hidapi/gate.h"

namespace ombrel::device {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using testing::Eventually;
using testing::FakeTransport;
using testing::Gate;

// Tests DeviceChannel over a FakeTransport. Every call must return within its time-out even when
// the transport is stuck, an answer that arrives after its caller gave up must not reach a later
// caller, and transport results must map to the expected HidStatus codes. Each test gets one
// channel over a shared fake, with a Gate that scripted calls block on. TearDown opens the gate
// before it drops the channel. InterruptReadTest adds helpers that read into a buffer of whole
// report slots. kShortTimeout is the time-out the stuck tests set, and the deadline
// WithinShortTimeout checks.
constexpr auto kShortTimeout = 50ms;
// Scheduling on a shared machine is slow; the blocked calls never return on their own.
constexpr auto kLateness = 500ms;
// Taken from the device constants, so test buffers match the sizes the channel expects.
constexpr std::size_t kReportSize = kOmbrelReportSize;
constexpr std::size_t kInputBuffers = kInputBufferCount;

// Builds a report whose first byte is the id and whose other bytes are fill; size must be at least
// 1, since byte 0 is written unconditionally.
Bytes Report(std::uint8_t id, std::uint8_t fill, std::size_t size = kReportSize) {
  Bytes report(size, fill);
  report[0] = id;
  return report;
}

class DeviceChannelTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Free any call still blocked, so the worker never outlives the fixture's fakes.
    gate_->Open();
    channel_.reset();
  }

  // Runs `call`, checks it returned within the short time-out although the device is stuck.
  template <class Call>
  auto WithinShortTimeout(Call call) {
    const auto start = Clock::now();
    auto result = call();
    // Only an upper bound is checked: kShortTimeout plus kLateness for scheduling delay.
    EXPECT_LT(Clock::now() - start, kShortTimeout + kLateness);
    return result;
  }

  // The first GetInputReport blocks until the gate opens, then answers with
  // kLateFill; later ones answer at once with kFreshFill.
  void MakeFirstInputReportStuck() {
    // The counter and the flag are atomics because the test thread reads them while this call may
    // still be running elsewhere.
    transport_->onGetInputReport = [this](std::span<std::uint8_t> report) {
      // Post-increment: only the call that sees 0 is the stuck one.
      const bool first = inputReportCalls_++ == 0;
      if (first) gate_->Wait();
      // Filling starts after byte 0, so the report ID the caller put there survives.
      std::fill(report.begin() + 1, report.end(), first ? kLateFill : kFreshFill);
      // Set only after the fill, so once Eventually sees it, the late write has already happened.
      if (first) stuckCallReturned_ = true;
      return static_cast<int>(report.size());
    };
  }

  static constexpr std::uint8_t kLateFill = 0xEE;
  static constexpr std::uint8_t kFreshFill = 0x22;
  std::atomic<int> inputReportCalls_ = 0;
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
  std::atomic<bool> stuckCallReturned_ = false;
  std::shared_ptr<FakeTransport> transport_ = std::make_shared<FakeTransport>();
  std::unique_ptr<DeviceChannel> channel_ =
      std::make_unique<DeviceChannel>(transport_, kInputBuffers);
};

TEST_F(DeviceChannelTest, InputReportReturnsWithinTimeoutAndItsLateAnswerIsNotTaken) {
  // Read time-out short, write time-out 1 s; only the read is expected to give up.
  channel_->SetTimeouts(kShortTimeout, 1s);
  MakeFirstInputReportStuck();

  // kLateFill in this buffer afterwards would mean the abandoned call's answer reached the caller.
  Bytes abandoned = Report(kReportClockIn, 0);
  EXPECT_EQ(WithinShortTimeout([&] { return channel_->GetInputReport(abandoned); }),
            kHidTransferFailed);

  gate_->Open();
  // Waits until the stuck call has really finished, so its late answer is available before the
  // next request.
  ASSERT_TRUE(Eventually([&] { return stuckCallReturned_.load(); }));
  Bytes fresh = Report(kReportAlarmIn, 0);
  ASSERT_EQ(channel_->GetInputReport(fresh), kHidSuccess);
  // The second call's kFreshFill, not the stuck call's kLateFill.
  EXPECT_EQ(fresh, Report(kReportAlarmIn, kFreshFill));
  EXPECT_EQ(abandoned, Report(kReportClockIn, 0)) << "the late answer never reaches the caller";
}

TEST_F(DeviceChannelTest, ReportsQueuedBehindAStuckCallTimeOutAndAreNeverSent) {
  channel_->SetTimeouts(kShortTimeout, kShortTimeout);
  MakeFirstInputReportStuck();
  Bytes input = Report(kReportStatusIn, 0);
  EXPECT_EQ(WithinShortTimeout([&] { return channel_->GetInputReport(input); }),
            kHidTransferFailed);

  const Bytes usageReset = Report(kReportUsageResetOut, kUsageResetConfirmation);
  // Expected to time out with kHidWriteTimedOut because it waits behind the stuck read.
  EXPECT_EQ(WithinShortTimeout([&] { return channel_->SendOutputReport(usageReset); }),
            kHidWriteTimedOut);

  gate_->Open();
  const Bytes command = Report(kReportMeasurementCommand, kSendSleepInductionRecords);
  EXPECT_EQ(channel_->SendFeatureReport(command), kHidSuccess);
  // The timed-out output report never reached the transport, while the feature report sent after
  // the gate opened did.
  EXPECT_TRUE(transport_->OutputReports().empty());
  EXPECT_EQ(transport_->FeatureReports(), std::vector<Bytes>{command});
}

// The transport writes 0x99 into its span and then fails; the caller's buffer must still be
// unchanged.
TEST_F(DeviceChannelTest, InputReportFailureLeavesTheBufferAlone) {
  transport_->onGetInputReport = [](std::span<std::uint8_t> report) {
    report[1] = 0x99;
    return FakeTransport::kFailure;
  };
  Bytes report = Report(kReportClockIn, 0);
  EXPECT_EQ(channel_->GetInputReport(report), kHidTransferFailed);
  EXPECT_EQ(report, Report(kReportClockIn, 0));
  // An empty buffer is rejected with its own status.
  EXPECT_EQ(channel_->GetInputReport({}), kHidInvalidBuffer);
}

struct SendCase {
  const char* name;
  // A byte count, kFailure, or kAll to leave sendResult unset.
  int bytesMoved;  // what the transport answers; kAll: the whole report
  std::size_t reportSize;
  HidStatus expected;
};
// Negative and not -1, so it can never be confused with kFailure or a real count.
constexpr int kAll = -100;

class DeviceChannelSendTest : public ::testing::TestWithParam<SendCase> {};

TEST_P(DeviceChannelSendTest, StatusFollowsTheTransport) {
  const SendCase& c = GetParam();
  auto transport = std::make_shared<FakeTransport>();
  // Left unset, the fake reports the whole report as moved.
  if (c.bytesMoved != kAll) {
    transport->sendResult = [moved = c.bytesMoved](auto) { return moved; };
  }
  DeviceChannel channel(transport, kInputBuffers);
  // A size of 0 gives an empty buffer and bypasses Report, which would write byte 0.
  const Bytes output = c.reportSize == 0 ? Bytes{} : Report(kReportAlarmOut, 1, c.reportSize);
  const Bytes feature =
      c.reportSize == 0 ? Bytes{} : Report(kReportMeasurementCommand, 2, c.reportSize);
  EXPECT_EQ(channel.SendOutputReport(output), c.expected);
  EXPECT_EQ(channel.SendFeatureReport(feature), c.expected);
  // Only non-empty cases check the logs, since an empty report is rejected before any send is
  // expected.
  if (c.reportSize > 0) {
    EXPECT_EQ(transport->OutputReports(), std::vector<Bytes>{output});
    EXPECT_EQ(transport->FeatureReports(), std::vector<Bytes>{feature});
  }
}

// ShortWrite moves 3 bytes of a full report, which counts as kHidTransferFailed.
INSTANTIATE_TEST_SUITE_P(
    Sends, DeviceChannelSendTest,
    ::testing::Values(SendCase{"WholeReportSent", kAll, kReportSize, kHidSuccess},
                      SendCase{"TransportFailed", FakeTransport::kFailure, kReportSize,
                               kHidTransferFailed},
                      SendCase{"ShortWrite", 3, kReportSize, kHidTransferFailed},
                      SendCase{"EmptyReport", kAll, 0, kHidInvalidBuffer}),
    [](const auto& row) { return std::string(row.param.name); });

// Interrupt reads of up to `count` reports into a buffer for `capacity` reports.
class InterruptReadTest : public DeviceChannelTest {
 protected:
  // Clears the buffer and byte count on every call; capacity is counted in reports of kReportSize
  // bytes.
  HidStatus Read(std::uint32_t count, std::size_t capacity = kOmbrelMaxReportRequest) {
    buffer_.assign(capacity * kReportSize, 0);
    bytes_ = 0;
    return channel_->ReadInputReports(buffer_, kReportSize, count, &bytes_);
  }
  // Copies out the kReportSize bytes that start at index * kReportSize.
  Bytes Slot(std::size_t index) const {
    const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(index * kReportSize);
    return Bytes(begin, begin + static_cast<std::ptrdiff_t>(kReportSize));
  }

  Bytes buffer_;
  std::uint32_t bytes_ = 0;
};

TEST_F(InterruptReadTest, GathersTheRequestedCountAndKeepsTheRest) {
  const Bytes first = Report(kReportSleepInductionRecord, 1);
  const Bytes second = Report(kReportSleepInductionRecord, 2);
  const Bytes third = Report(kReportLightTherapyRecord, 3);
  // Three reports are queued; once the queue is empty the fake answers 0, meaning nothing arrived.
  transport_->QueueReads({{first}, {second}, {third}});

  ASSERT_EQ(Read(2), kHidSuccess);
  EXPECT_EQ(bytes_, 2 * kReportSize);
  EXPECT_EQ(Slot(0), first);
  EXPECT_EQ(Slot(1), second);

  // Only the third report is left: one slot filled, and the shortfall is reported as
  // kHidReadTimedOut.
  ASSERT_EQ(Read(2), kHidReadTimedOut);
  EXPECT_EQ(bytes_, kReportSize);
  EXPECT_EQ(Slot(0), third);

  EXPECT_EQ(Read(2), kHidReadTimedOut);
  EXPECT_EQ(bytes_, 0u);
}

TEST_F(InterruptReadTest, ShortReportFillsItsWholeSlot) {
  // A 3-byte report followed by a full one, read into a buffer pre-filled with 0xAA.
  transport_->QueueReads(
      {{Bytes{kReportLightTherapyRecord, 0x11, 0x22}}, {Report(kReportLightTherapyRecord, 5)}});
  buffer_.assign(2 * kReportSize, 0xAA);
  ASSERT_EQ(channel_->ReadInputReports(buffer_, kReportSize, 2, &bytes_), kHidSuccess);
  // The five bytes after the short report are zeroed, not left as 0xAA, and the next report still
  // starts at the second slot.
  EXPECT_EQ(Slot(0), (Bytes{kReportLightTherapyRecord, 0x11, 0x22, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Slot(1), Report(kReportLightTherapyRecord, 5));
}

TEST_F(InterruptReadTest, FailureIsReportedOnlyWhenNothingArrived) {
  // One report, then two failing reads.
  transport_->QueueReads({{Report(kReportSleepInductionRecord, 1)}, {{}, true}, {{}, true}});
  // A report is followed by a failure, so the first read hands over that one report with
  // kHidReadTimedOut.
  ASSERT_EQ(Read(3), kHidReadTimedOut) << "the report before the failure is handed over";
  EXPECT_EQ(bytes_, kReportSize);
  EXPECT_EQ(Slot(0), Report(kReportSleepInductionRecord, 1));

  // The failure comes first with nothing received, so the second read gives kHidTransferFailed and
  // 0 bytes.
  EXPECT_EQ(Read(3), kHidTransferFailed);
  EXPECT_EQ(bytes_, 0u);
}

TEST_F(InterruptReadTest, ReportsThatArriveAfterTheCallerGaveUpAreKept) {
  const Bytes late = Report(kReportLightTherapyRecord, 7);
  auto delivered = std::make_shared<std::atomic<bool>>(false);
  // Captures gate_ and delivered by shared pointer, so the lambda stays valid whatever thread runs
  // it and whenever it does.
  transport_->onReadInputReport = [gate = gate_, late, delivered](std::span<std::uint8_t> report,
                                                                  int) {
    // After the late report is delivered, every later read reports nothing.
    if (*delivered) return 0;
    gate->Wait();
    std::copy(late.begin(), late.end(), report.begin());
    *delivered = true;
    return static_cast<int>(late.size());
  };
  channel_->SetTimeouts(kShortTimeout, 1s);

  EXPECT_EQ(WithinShortTimeout([&] { return Read(1); }), kHidReadTimedOut);
  EXPECT_EQ(bytes_, 0u);

  gate_->Open();
  ASSERT_TRUE(Eventually([&] { return delivered->load(); }));
  // The report that came after the caller gave up is handed to the next read.
  ASSERT_EQ(Read(1), kHidSuccess);
  EXPECT_EQ(Slot(0), late);
}

TEST_F(InterruptReadTest, ReadWaitsWithTheReadTimeoutNotTheWriteTimeout) {
  constexpr auto kReadTimeout = 2000ms;
  auto passedTimeoutMs = std::make_shared<std::atomic<int>>(-1);
  transport_->onReadInputReport = [passedTimeoutMs](std::span<std::uint8_t>, int timeoutMs) {
    *passedTimeoutMs = timeoutMs;
    return 0;
  };
  // Read 2 s, write 5 s; the transport must receive the read time-out.
  channel_->SetTimeouts(kReadTimeout, 5s);
  EXPECT_EQ(Read(1), kHidReadTimedOut);
  // What is left of the read time-out when the worker starts: never more, and
  // less only by the time the hand-over to the worker took.
  EXPECT_GE(passedTimeoutMs->load(), (kReadTimeout - kLateness).count());
  EXPECT_LE(passedTimeoutMs->load(), kReadTimeout.count());
}

// Four bad argument sets: a null count pointer, zero reports, a zero report size, and a buffer one
// byte short of a report.
TEST_F(InterruptReadTest, UnusableArgumentsAreRejected) {
  transport_->QueueReads({{Report(kReportSleepInductionRecord, 1)}});
  Bytes buffer(kReportSize);
  std::uint32_t bytes = 0;
  EXPECT_EQ(channel_->ReadInputReports(buffer, kReportSize, 1, nullptr), kHidInvalidBuffer);
  EXPECT_EQ(channel_->ReadInputReports(buffer, kReportSize, 0, &bytes), kHidInvalidBuffer);
  EXPECT_EQ(channel_->ReadInputReports(buffer, 0, 1, &bytes), kHidInvalidBuffer);
  EXPECT_EQ(
      channel_->ReadInputReports(std::span(buffer).first(kReportSize - 1), kReportSize, 1, &bytes),
      kHidInvalidBuffer);
  // None of them consumed the waiting report.
  EXPECT_EQ(channel_->ReadInputReports(buffer, kReportSize, 1, &bytes), kHidSuccess);
  EXPECT_EQ(buffer, Report(kReportSleepInductionRecord, 1));
}

}  // namespace
}  // namespace ombrel::device
