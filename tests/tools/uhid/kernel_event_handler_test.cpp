// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/kernel_event_handler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "device/virtual/monotonic_clock.h"
#include "kernel_events.h"

namespace ombrel::uhid {
namespace {

using testing::GetReportRequest;
using testing::kWholeEvent;
using testing::OutputEvent;
using testing::ReplyBytes;
using testing::SetReportRequest;
using Bytes = std::vector<std::uint8_t>;

// Feeds uhid kernel events to KernelEventHandler and checks the reply it returns and the
// VirtualOmbrel state it leaves. GET_REPORT and SET_REPORT get a reply that carries the request id
// and an errno in err. UHID_OUTPUT, events with no request, events shorter than their type needs,
// and any event while the handler is silent get no reply. The fixture's firmware starts from
// BenchState with its clock stopped. Get reads an input report back through the same handler, so
// each write can be checked by reading.
constexpr std::uint32_t kRequestId = 4711;

// Each field has its own value, so every byte of a report can be traced to its source. For
// example, the clock report 0x08 reads {0x08, 5, 6, 7, 1, 2, 3, 24}, which is second through year.
// The century is left out of that report.
device::VirtualOmbrelState BenchState() {
  device::VirtualOmbrelState state;
  state.clock = {.second = 5,
                 .minute = 6,
                 .hour = 7,
                 .weekday = 1,
                 .day = 2,
                 .month = 3,
                 .year = 24,
                 .century = 0};
  state.alarm = {.byte1 = 9,
                 .minute = 55,
                 .hour = 23,
                 .byte4 = 1,
                 .byte5 = 1,
                 .flags = 0x80,
                 .dawnEnabled = 1};
  state.batteryConnectionCount = 12;
  state.batteryFullChargeCount = 5;
  state.usage = {30, 4, 2, 15, 1, 3};
  // There are two sleep induction records and one light therapy record. These list lengths are the
  // 2 and 1 that the status report carries.
  state.sleepInductionRecords = {{2250, 317, 5, 1800}, {2305, 324, 13, 1200}};
  state.lightTherapyRecords = {{730, 324, 13, 900}};
  return state;
}

class KernelEventHandlerTest : public ::testing::Test {
 protected:
  // length defaults to the whole event. ShortEventTest passes less, to cut the event at a chosen
  // byte.
  std::optional<uhid_event> Handle(const uhid_event& event, std::size_t length = kWholeEvent) {
    return handler.Handle(event, length);
  }
  // The input report as a GET_REPORT of the kernel brings it back.
  Bytes Get(std::uint8_t reportId) {
    // A missing reply or a non-zero err gives empty Bytes, which can never equal a real report
    // that starts with its ID.
    const auto reply = Handle(GetReportRequest(kRequestId, reportId, UHID_INPUT_REPORT));
    return reply && reply->u.get_report_reply.err == 0 ? ReplyBytes(*reply) : Bytes{};
  }

  device::ManualMonotonicClock clock;
  // clockRunning is false, so the clock report keeps its value between reads. The refusal tests
  // rely on that when they compare the report before and after.
  device::VirtualOmbrel firmware{clock.Source(), BenchState(),
                                 device::VirtualOmbrelBehaviour{.clockRunning = false}};
  KernelEventHandler handler{firmware};
};

// ------------------------------------------------------------- GET_REPORT

struct InputCase {
  std::string name;
  std::uint8_t reportId;
  Bytes expected;  // the ID first, as the kernel hands it to hidraw
};

class InputReportTest : public KernelEventHandlerTest,
                        public ::testing::WithParamInterface<InputCase> {};

// The reply echoes the request id, reports err 0, and carries the report ID followed by the
// firmware's bytes.
TEST_P(InputReportTest, AnswersWithTheIdAndTheFirmwaresBytes) {
  const auto reply = Handle(GetReportRequest(kRequestId, GetParam().reportId, UHID_INPUT_REPORT));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->type, std::uint32_t{UHID_GET_REPORT_REPLY});
  EXPECT_EQ(reply->u.get_report_reply.id, kRequestId);
  EXPECT_EQ(reply->u.get_report_reply.err, 0);
  EXPECT_EQ(ReplyBytes(*reply), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Reports, InputReportTest,
                         ::testing::Values(InputCase{"Clock", 0x08, {0x08, 5, 6, 7, 1, 2, 3, 24}},
                                           InputCase{
                                               "Alarm", 0x0A, {0x0A, 9, 55, 23, 1, 1, 0x80, 1}},
                                           // The record counts are the lengths of the two lists.
                                           InputCase{"Status", 0x0C, {0x0C, 12, 5, 0, 2, 1, 0, 0}},
                                           InputCase{"Usage", 0x0E, {0x0E, 30, 4, 2, 15, 1, 3, 0}}),
                         [](const auto& row) { return row.param.name; });

struct RefusedGetCase {
  std::string name;
  std::uint8_t reportId;
  std::uint8_t type;
};

class RefusedGetTest : public KernelEventHandlerTest,
                       public ::testing::WithParamInterface<RefusedGetCase> {};

// A refusal, not silence: the kernel would otherwise wait seconds for nothing.
TEST_P(RefusedGetTest, AnswersWithAnError) {
  // Every refused read still gets a reply with the same id, but with err EIO and size 0.
  const auto reply = Handle(GetReportRequest(kRequestId, GetParam().reportId, GetParam().type));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->u.get_report_reply.id, kRequestId);
  EXPECT_EQ(reply->u.get_report_reply.err, EIO);
  EXPECT_EQ(reply->u.get_report_reply.size, 0);
}

// The refused reads are output IDs read as input, ID 0, the record report 0x0F, an unknown ID, the
// output type, an unknown feature, and an unknown report type 7.
INSTANTIATE_TEST_SUITE_P(
    Requests, RefusedGetTest,
    ::testing::Values(RefusedGetCase{"OutputIdAsInput", 0x01, UHID_INPUT_REPORT},
                      RefusedGetCase{"UnnumberedInput", 0x00, UHID_INPUT_REPORT},
                      // The records travel on the interrupt pipe only.
                      RefusedGetCase{"RecordReportAsInput", 0x0F, UHID_INPUT_REPORT},
                      RefusedGetCase{"UnknownInput", 0x12, UHID_INPUT_REPORT},
                      RefusedGetCase{"OutputReport", 0x01, UHID_OUTPUT_REPORT},
                      RefusedGetCase{"UnknownFeature", 0x05, UHID_FEATURE_REPORT},
                      RefusedGetCase{"UnknownReportType", 0x08, 7}),
    [](const auto& row) { return row.param.name; });

// ------------------------------------------------------------- SET_REPORT

struct WriteCase {
  std::string name;
  Bytes output;    // report N as hidraw passes it
  Bytes readBack;  // input report N + 7 afterwards
};

class OutputReportTest : public KernelEventHandlerTest,
                         public ::testing::WithParamInterface<WriteCase> {};

TEST_P(OutputReportTest, SetReportReachesTheFirmware) {
  const Bytes& output = GetParam().output;
  // The report ID passed is the data's own first byte, so the ID and the data agree, as the kernel
  // sends them.
  const auto reply = Handle(SetReportRequest(kRequestId, output[0], UHID_OUTPUT_REPORT, output));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->type, std::uint32_t{UHID_SET_REPORT_REPLY});
  EXPECT_EQ(reply->u.set_report_reply.id, kRequestId);
  EXPECT_EQ(reply->u.set_report_reply.err, 0);
  // The read-back ID is the output ID plus 7. For example, 0x01 reads back as 0x08, 0x02 as 0x09,
  // 0x05 as 0x0C, 0x06 as 0x0D and 0x07 as 0x0E.
  EXPECT_EQ(Get(GetParam().readBack[0]), GetParam().readBack);
}

// hidraw's write() comes as UHID_OUTPUT, which has no reply.
TEST_P(OutputReportTest, InterruptOutputReachesTheFirmware) {
  // This path has no reply, yet it changes the firmware exactly as SET_REPORT does.
  EXPECT_FALSE(Handle(OutputEvent(GetParam().output)));
  EXPECT_EQ(Get(GetParam().readBack[0]), GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, OutputReportTest,
    ::testing::Values(
        WriteCase{"Clock", {0x01, 56, 34, 12, 4, 27, 11, 25}, {0x08, 56, 34, 12, 4, 27, 11, 25}},
        WriteCase{"Century", {0x02, 1, 0, 0, 0, 0, 0, 0}, {0x09, 1, 0, 0, 0, 0, 0, 0}},
        WriteCase{"LedTest",
                  {0x06, 0, 1, 0x12, 0x34, 0x56, 0x78, 0},
                  {0x0D, 0, 1, 0x12, 0x34, 0x56, 0x78, 0}},
        // The counts the tool echoes are not taken: the lists give them.
        WriteCase{"Status", {0x05, 200, 99, 0, 9, 9, 0, 0}, {0x0C, 200, 99, 0, 2, 1, 0, 0}},
        WriteCase{"UsageReset",
                  {0x07, device::kUsageResetConfirmation, 0, 0, 0, 0, 0, 0},
                  {0x0E, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& row) { return row.param.name; });

// Feature 0x11 with the sleep-records command leaves two interrupt reports pending, matching the
// two sleep records. A later GET_REPORT of feature 0x11 returns the command bytes exactly as they
// were set.
TEST_F(KernelEventHandlerTest, MeasurementCommandQueuesTheListAndReadsBackAsSet) {
  const Bytes command{0x11, device::kSendSleepInductionRecords, 0, 0, 0, 0, 0, 0};
  const auto reply = Handle(SetReportRequest(kRequestId, 0x11, UHID_FEATURE_REPORT, command));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->u.set_report_reply.err, 0);
  EXPECT_EQ(firmware.PendingInterruptReports(), 2u);

  const auto feature = Handle(GetReportRequest(kRequestId, 0x11, UHID_FEATURE_REPORT));
  ASSERT_TRUE(feature);
  EXPECT_EQ(feature->u.get_report_reply.err, 0);
  EXPECT_EQ(ReplyBytes(*feature), command);
}

struct RefusedSetCase {
  std::string name;
  std::uint8_t reportId;
  std::uint8_t type;
  Bytes report;
};

class RefusedSetTest : public KernelEventHandlerTest,
                       public ::testing::WithParamInterface<RefusedSetCase> {};

TEST_P(RefusedSetTest, AnswersWithAnErrorAndChangesNothing) {
  // The clock is read before and after. Together with an empty queue of interrupt reports, this
  // shows that a refused write changes nothing.
  const Bytes clockBefore = Get(0x08);
  const auto reply =
      Handle(SetReportRequest(kRequestId, GetParam().reportId, GetParam().type, GetParam().report));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->u.set_report_reply.id, kRequestId);
  EXPECT_EQ(reply->u.set_report_reply.err, EIO);
  EXPECT_EQ(Get(0x08), clockBefore);
  EXPECT_EQ(firmware.PendingInterruptReports(), 0u);
}

// The refused writes are empty data, an ID that differs from the data's first byte, an input ID
// used as output, an output ID used as a feature, and the input report type.
INSTANTIATE_TEST_SUITE_P(
    Requests, RefusedSetTest,
    ::testing::Values(
        RefusedSetCase{"Empty", 0x01, UHID_OUTPUT_REPORT, {}},
        RefusedSetCase{"IdDiffersFromData", 0x02, UHID_OUTPUT_REPORT, {0x01, 1, 2, 3, 4, 5, 6, 7}},
        RefusedSetCase{"InputIdAsOutput", 0x08, UHID_OUTPUT_REPORT, {0x08, 1, 2, 3, 4, 5, 6, 7}},
        RefusedSetCase{"OutputIdAsFeature", 0x01, UHID_FEATURE_REPORT, {0x01, 1, 0, 0, 0, 0, 0, 0}},
        RefusedSetCase{"InputReport", 0x11, UHID_INPUT_REPORT, {0x11, 1, 0, 0, 0, 0, 0, 0}}),
    [](const auto& row) { return row.param.name; });

// A size past the message's data is the kernel's or a fuzzer's mistake; the
// report is read no further than the message holds.
TEST_F(KernelEventHandlerTest, OversizedReportIsBoundedToTheMessage) {
  uhid_event event = SetReportRequest(kRequestId, 0x02, UHID_OUTPUT_REPORT, {0x02, 1});
  // The claimed size is 0xFFFF, but only the message's data is read. The write still succeeds, and
  // the century report reads back 1 followed by zeros.
  event.u.set_report.size = 0xFFFF;
  const auto reply = Handle(event);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->u.set_report_reply.err, 0);
  EXPECT_EQ(Get(0x09), (Bytes{0x09, 1, 0, 0, 0, 0, 0, 0}));

  uhid_event output = OutputEvent({0x02, 3});
  output.u.output.size = 0xFFFF;
  EXPECT_FALSE(Handle(output));
  EXPECT_EQ(Get(0x09), (Bytes{0x09, 3, 0, 0, 0, 0, 0, 0}));
}

TEST_F(KernelEventHandlerTest, InterruptOutputOfAnotherKindIsDropped) {
  const Bytes clockBefore = Get(0x08);
  // Output events are dropped, without a reply and without effect, in three cases: the feature
  // type, an input report ID, or no data.
  EXPECT_FALSE(Handle(OutputEvent({0x01, 1, 1, 1, 1, 1, 1, 1}, UHID_FEATURE_REPORT)));
  EXPECT_FALSE(Handle(OutputEvent({0x08, 1, 1, 1, 1, 1, 1, 1})));
  EXPECT_FALSE(Handle(OutputEvent({})));
  EXPECT_EQ(Get(0x08), clockBefore);
}

// ------------------------------------------------------ malformed, silent

struct ShortCase {
  std::string name;
  uhid_event event;
  std::size_t length;
};

class ShortEventTest : public KernelEventHandlerTest,
                       public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortEventTest, IsIgnored) {
  const Bytes clockBefore = Get(0x08);
  EXPECT_FALSE(Handle(GetParam().event, GetParam().length));
  EXPECT_EQ(Get(0x08), clockBefore);
}

// Every uhid event starts with its 4-byte type. Each cut case below is one byte short of the type
// plus the request struct it needs.
constexpr std::size_t kTypeBytes = sizeof(std::uint32_t);

INSTANTIATE_TEST_SUITE_P(
    Events, ShortEventTest,
    ::testing::Values(
        ShortCase{"Nothing", GetReportRequest(1, 0x08, UHID_INPUT_REPORT), 0},
        ShortCase{"HalfAType", GetReportRequest(1, 0x08, UHID_INPUT_REPORT), kTypeBytes - 1},
        ShortCase{"GetReportCut", GetReportRequest(1, 0x08, UHID_INPUT_REPORT),
                  kTypeBytes + sizeof(uhid_get_report_req) - 1},
        ShortCase{"SetReportCut",
                  SetReportRequest(1, 0x01, UHID_OUTPUT_REPORT, {0x01, 9, 9, 9, 9, 9, 9, 9}),
                  kTypeBytes + sizeof(uhid_set_report_req) - 1},
        ShortCase{"OutputCut", OutputEvent({0x01, 9, 9, 9, 9, 9, 9, 9}),
                  kTypeBytes + sizeof(uhid_output_req) - 1}),
    [](const auto& row) { return row.param.name; });

TEST_F(KernelEventHandlerTest, EventsWithoutRequestNeedNoAnswer) {
  for (const std::uint32_t type :
       {std::uint32_t{UHID_START}, std::uint32_t{UHID_STOP}, std::uint32_t{UHID_OPEN},
        std::uint32_t{UHID_CLOSE}, std::uint32_t{999}}) {
    // A zeroed event with only its type set. 999 is a type the handler does not know, and it is
    // passed over like the known ones.
    uhid_event event{};
    event.type = type;
    EXPECT_FALSE(Handle(event)) << "event type " << type;
  }
}

TEST_F(KernelEventHandlerTest, SilentDeviceTakesNothingAndAnswersNothing) {
  const Bytes clockBefore = Get(0x08);
  // While silent, reads, writes, outputs and feature commands get no reply and queue nothing. Once
  // the handler talks again, the clock reads as before, so the silenced writes were never applied.
  handler.SetSilent(true);
  EXPECT_FALSE(Handle(GetReportRequest(kRequestId, 0x08, UHID_INPUT_REPORT)));
  EXPECT_FALSE(
      Handle(SetReportRequest(kRequestId, 0x01, UHID_OUTPUT_REPORT, {0x01, 1, 1, 1, 1, 1, 1, 1})));
  EXPECT_FALSE(Handle(OutputEvent({0x01, 2, 2, 2, 2, 2, 2, 2})));
  EXPECT_FALSE(Handle(SetReportRequest(kRequestId, 0x11, UHID_FEATURE_REPORT,
                                       {0x11, device::kSendLightTherapyRecords})));
  EXPECT_EQ(firmware.PendingInterruptReports(), 0u);

  handler.SetSilent(false);
  EXPECT_EQ(Get(0x08), clockBefore);
}

}  // namespace
}  // namespace ombrel::uhid
