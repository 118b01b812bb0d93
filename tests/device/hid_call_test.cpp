// SPDX-License-Identifier: GPL-3.0-or-later
// Every contract call through the wrapper base reaches the inner library
// with its arguments and brings the inner library's answer back, seen by
// both hooks; and the fake base answers as no device.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/no_device_hid_library.h"
#include "device/wrapping_hid_library.h"

namespace ombrel::device {
namespace {

// Checks, one table row per contract call, that a call made on a wrapper reaches the inner library
// exactly once with the caller's arguments, and that the inner library's answer comes back to the
// caller with both wrapper hooks seeing the operation. AnsweringLibrary copies each HidCall it is
// handed and then writes distinctive results into it. WatchingLibrary logs what its hooks see and
// can answer one operation itself. Each ContractCall row pairs a maker, which checks results, with
// a checker for the recorded arguments, and runs on a fresh inner and wrapper pair. Token turns a
// small number into an opaque HidDevice that these tests only compare.
HidDevice Token(std::uintptr_t number) { return reinterpret_cast<HidDevice>(number); }

// Two different tokens, so a check can tell the handle passed in apart from the handle Open writes
// back.
const HidDevice kHandle = Token(7);
const HidDevice kOpened = Token(9);
constexpr HidStatus kAnswer = 0x42;  // a status no call answers by chance
constexpr std::uint32_t kValue = 0x1234;
// Every field is set, so the whole-value comparison in the GetHidGuid row catches a GUID that was
// only partly passed back.
constexpr HidGuid kGuid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};

// Answers every call with results no default gives, and keeps the call.
class AnsweringLibrary final : public NoDeviceHidLibrary {
 public:
  // One entry per call that reached this library, in order; a row expects exactly one.
  std::vector<HidCall> calls;

 protected:
  // Writes results only into the outputs the call carries, skipping null pointers and empty spans,
  // so one override serves every operation; GetHidGuid, for example, gets only status, value and
  // guid.
  void Answer(HidCall& call) override {
    // Copied before the results are written, so the recorded call shows the arguments as they
    // arrived; its spans and pointers still refer to the caller's storage.
    calls.push_back(call);
    call.status = kAnswer;
    call.value = kValue;
    call.guid = kGuid;
    if (call.opened != nullptr) *call.opened = kOpened;
    if (call.version != nullptr) *call.version = {3, 4, false};
    if (call.bytesReturned != nullptr) *call.bytesReturned = 2;
    // One byte each is enough for the maker to see that the caller's own storage reached this
    // library.
    if (!call.text.empty()) call.text[0] = 'S';
    if (!call.buffer.empty()) call.buffer[0] = 0xAB;
  }
};

class WatchingLibrary final : public WrappingHidLibrary {
 public:
  using WrappingHidLibrary::WrappingHidLibrary;
  // Operations in the order each hook saw them; a single call must leave exactly one entry in
  // each.
  std::vector<HidOperation> before;
  std::vector<HidOperation> after;
  // The status as it stands when After runs, whether set by the inner library or by Before.
  std::vector<HidStatus> statusesAfter;
  // Answered here instead of by the inner library.
  std::optional<HidOperation> answerHere;

 protected:
  // Returning true lets the call go on to the inner library. For the answerHere operation it sets
  // kHidAccessDenied and returns false, which the later test expects to keep the inner library out
  // while After still runs.
  bool Before(HidCall& call) override {
    before.push_back(call.operation);
    // An empty optional equals no operation, so with answerHere unset every call passes through.
    if (answerHere != call.operation) return true;
    call.status = kHidAccessDenied;
    return false;
  }
  void After(HidCall& call) override {
    after.push_back(call.operation);
    statusesAfter.push_back(call.status);
  }
};

struct ContractCall {
  // Serves as the test name and must also equal OperationName of the operation.
  const char* name;
  HidOperation operation;
  // Makes the call and checks what came back from the library.
  std::function<void(HidLibrary&)> make;
  // Checks the arguments the inner library saw.
  std::function<void(const HidCall&)> arrived;
};

// Kept at namespace scope so the maker and checker lambdas, which share no captures, can compare
// addresses of the same storage; each test resets them first.
std::array<char, 8> callText{};
std::array<std::uint8_t, 16> callBuffer{};
const std::array<std::uint8_t, 3> kSent{0x03, 0x1E, 0x07};

// Built once, on first use, and returned by reference for ValuesIn.
const std::vector<ContractCall>& ContractCalls() {
  static const std::vector<ContractCall> calls{
      {"GetNumHidDevices", HidOperation::GetNumHidDevices,
       [](HidLibrary& l) { EXPECT_EQ(l.GetNumHidDevices(0x10C4, 0xAA02), kValue); },
       [](const HidCall& c) {
         EXPECT_EQ(c.vendorId, 0x10C4);
         EXPECT_EQ(c.productId, 0xAA02);
       }},
      {"GetHidString", HidOperation::GetHidString,
       [](HidLibrary& l) {
         EXPECT_EQ(l.GetHidString(2, 0x10C4, 0xAA02, kHidSerialString, callText), kAnswer);
         // 'S' is what Answer writes, so seeing it proves the inner library wrote into the
         // caller's array through the wrapper.
         EXPECT_EQ(callText[0], 'S');
       },
       [](const HidCall& c) {
         EXPECT_EQ(c.index, 2u);
         EXPECT_EQ(c.vendorId, 0x10C4);
         EXPECT_EQ(c.productId, 0xAA02);
         EXPECT_EQ(c.stringType, kHidSerialString);
         // Same address: the span passed through the wrapper points at callText itself.
         EXPECT_EQ(c.text.data(), callText.data());
       }},
      {"GetString", HidOperation::GetString,
       [](HidLibrary& l) { EXPECT_EQ(l.GetString(kHandle, kHidPathString, callText), kAnswer); },
       [](const HidCall& c) {
         EXPECT_EQ(c.device, kHandle);
         EXPECT_EQ(c.stringType, kHidPathString);
         EXPECT_EQ(c.text.size(), callText.size());
       }},
      {"Open", HidOperation::Open,
       [](HidLibrary& l) {
         HidDevice opened = nullptr;
         EXPECT_EQ(l.Open(&opened, 1, 0x10C4, 0xAA02, 512), kAnswer);
         // opened starts null, so kOpened shows that the out-pointer reached the inner library.
         EXPECT_EQ(opened, kOpened);
       },
       [](const HidCall& c) {
         EXPECT_EQ(c.index, 1u);
         EXPECT_EQ(c.productId, 0xAA02);
         EXPECT_EQ(c.inputBufferCount, 512u);
       }},
      {"SetTimeouts", HidOperation::SetTimeouts,
       [](HidLibrary& l) { l.SetTimeouts(kHandle, 10, 1000); },
       [](const HidCall& c) {
         EXPECT_EQ(c.device, kHandle);
         EXPECT_EQ(c.readTimeoutMs, 10u);
         EXPECT_EQ(c.writeTimeoutMs, 1000u);
       }},
      {"IsOpened", HidOperation::IsOpened, [](HidLibrary& l) { EXPECT_TRUE(l.IsOpened(kHandle)); },
       [](const HidCall& c) { EXPECT_EQ(c.device, kHandle); }},
      {"Close", HidOperation::Close, [](HidLibrary& l) { EXPECT_EQ(l.Close(kHandle), kAnswer); },
       [](const HidCall& c) { EXPECT_EQ(c.device, kHandle); }},
      {"GetHidGuid", HidOperation::GetHidGuid,
       [](HidLibrary& l) { EXPECT_EQ(l.GetHidGuid(), kGuid); }, [](const HidCall&) {}},
      {"GetHidLibraryVersion", HidOperation::GetHidLibraryVersion,
       [](HidLibrary& l) {
         // Answer fills in {3, 4, false}, which the next three checks expect.
         HidLibraryVersion version;
         EXPECT_EQ(l.GetHidLibraryVersion(&version), kAnswer);
         EXPECT_EQ(version.major, 3);
         EXPECT_EQ(version.minor, 4);
         EXPECT_FALSE(version.release);
       },
       [](const HidCall&) {}},
      {"GetOutputReportBufferLength", HidOperation::GetOutputReportBufferLength,
       [](HidLibrary& l) { EXPECT_EQ(l.GetOutputReportBufferLength(kHandle), kValue); },
       [](const HidCall& c) { EXPECT_EQ(c.device, kHandle); }},
      {"GetInputReportBufferLength", HidOperation::GetInputReportBufferLength,
       [](HidLibrary& l) { EXPECT_EQ(l.GetInputReportBufferLength(kHandle), kValue); },
       [](const HidCall& c) { EXPECT_EQ(c.device, kHandle); }},
      {"GetFeatureReportBufferLength", HidOperation::GetFeatureReportBufferLength,
       [](HidLibrary& l) { EXPECT_EQ(l.GetFeatureReportBufferLength(kHandle), kValue); },
       [](const HidCall& c) { EXPECT_EQ(c.device, kHandle); }},
      {"GetMaxReportRequest", HidOperation::GetMaxReportRequest,
       [](HidLibrary& l) { EXPECT_EQ(l.GetMaxReportRequest(kHandle), kValue); },
       [](const HidCall& c) { EXPECT_EQ(c.device, kHandle); }},
      {"SetOutputReport_Interrupt", HidOperation::SetOutputReport_Interrupt,
       [](HidLibrary& l) { EXPECT_EQ(l.SetOutputReport_Interrupt(kHandle, kSent), kAnswer); },
       [](const HidCall& c) {
         EXPECT_EQ(c.device, kHandle);
         // The span handed down points at kSent itself, with its full length.
         EXPECT_EQ(c.sent.data(), kSent.data());
         EXPECT_EQ(c.sent.size(), kSent.size());
       }},
      {"SetFeatureReport_Control", HidOperation::SetFeatureReport_Control,
       [](HidLibrary& l) { EXPECT_EQ(l.SetFeatureReport_Control(kHandle, kSent), kAnswer); },
       [](const HidCall& c) { EXPECT_EQ(c.sent.data(), kSent.data()); }},
      {"GetInputReport_Control", HidOperation::GetInputReport_Control,
       [](HidLibrary& l) {
         // Only the first 8 of the 16 bytes are passed, so the checker's size of 8 shows that the
         // span's length came through unchanged.
         EXPECT_EQ(l.GetInputReport_Control(kHandle, std::span(callBuffer).first(8)), kAnswer);
         EXPECT_EQ(callBuffer[0], 0xAB);
       },
       [](const HidCall& c) {
         EXPECT_EQ(c.buffer.data(), callBuffer.data());
         EXPECT_EQ(c.buffer.size(), 8u);
       }},
      {"GetInputReport_Interrupt", HidOperation::GetInputReport_Interrupt,
       [](HidLibrary& l) {
         std::uint32_t bytes = 0;
         // Answer sets the returned byte count to 2, independent of the requested count of 2.
         EXPECT_EQ(l.GetInputReport_Interrupt(kHandle, callBuffer, 2, &bytes), kAnswer);
         EXPECT_EQ(bytes, 2u);
       },
       [](const HidCall& c) {
         EXPECT_EQ(c.buffer.size(), callBuffer.size());
         EXPECT_EQ(c.reportCount, 2u);
         EXPECT_NE(c.bytesReturned, nullptr);
       }},
  };
  return calls;
}

// A new fixture is made per row, so the call record and both hook logs start empty.
class ContractCallTest : public ::testing::TestWithParam<ContractCall> {
 protected:
  AnsweringLibrary inner;
  // Declared after inner, so inner exists when the wrapper is built around it and is destroyed
  // after it.
  WatchingLibrary wrapper{inner};
};

TEST_P(ContractCallTest, PassesThroughTheWrapperBetweenBothHooks) {
  const ContractCall& call = GetParam();
  // Earlier rows left 'S' and 0xAB behind; without the reset, a later row's checks could pass on
  // stale bytes.
  callText = {};
  callBuffer = {};
  call.make(wrapper);
  // ASSERT stops here, so calls[0] is never read from an empty record.
  ASSERT_EQ(inner.calls.size(), 1u);
  EXPECT_EQ(inner.calls[0].operation, call.operation);
  call.arrived(inner.calls[0]);
  EXPECT_EQ(wrapper.before, std::vector<HidOperation>{call.operation});
  EXPECT_EQ(wrapper.after, std::vector<HidOperation>{call.operation});
  // The name check ties the operation's printed name to the row and to the generated test name.
  EXPECT_STREQ(OperationName(call.operation), call.name);
}

// Each row's name becomes the test suffix, so names must be distinct and valid as test names.
INSTANTIATE_TEST_SUITE_P(EveryCall, ContractCallTest, ::testing::ValuesIn(ContractCalls()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WrappingHidLibraryTest, ABeforeHookThatAnswersKeepsTheCallFromTheInnerLibrary) {
  AnsweringLibrary inner;
  WatchingLibrary wrapper{inner};
  wrapper.answerHere = HidOperation::GetHidLibraryVersion;
  // Starts at {1, 2, true}, so any write by the inner library would show; major staying 1 proves
  // none happened.
  HidLibraryVersion version{1, 2, true};
  EXPECT_EQ(wrapper.GetHidLibraryVersion(&version), kHidAccessDenied);
  EXPECT_TRUE(inner.calls.empty());
  EXPECT_EQ(version.major, 1);
  EXPECT_EQ(wrapper.after, std::vector<HidOperation>{HidOperation::GetHidLibraryVersion});
  // After still ran and saw the status that Before set.
  EXPECT_EQ(wrapper.statusesAfter, std::vector<HidStatus>{kHidAccessDenied});
  // Only that call: the next one reaches the inner library again.
  EXPECT_EQ(wrapper.Close(kHandle), kAnswer);
  // That one recorded call is the Close, not the version query.
  EXPECT_EQ(inner.calls.size(), 1u);
}

// The stand-in base before any stand-in fills an answer in.
class NoDevice final : public NoDeviceHidLibrary {};

// NoDevice overrides nothing, so every answer here is the base default: zero for counts and
// lengths, kHidDeviceNotFound for statuses, false for IsOpened, and kHidInterfaceClass for the
// GUID.
TEST(NoDeviceHidLibraryTest, AnswersAsALibraryWithNoDevice) {
  NoDevice library;
  HidDevice opened = nullptr;
  std::uint32_t bytes = 0;
  HidLibraryVersion version;
  EXPECT_EQ(library.GetNumHidDevices(0x10C4, 0xAA02), 0u);
  EXPECT_EQ(library.GetHidString(0, 0x10C4, 0xAA02, kHidProductString, callText), kHidDeviceNotFound);
  EXPECT_EQ(library.GetString(kHandle, kHidSerialString, callText), kHidDeviceNotFound);
  EXPECT_EQ(library.Open(&opened, 0, 0x10C4, 0xAA02, 512), kHidDeviceNotFound);
  // A failed Open leaves the out-handle untouched at null.
  EXPECT_EQ(opened, nullptr);
  EXPECT_FALSE(library.IsOpened(kHandle));
  EXPECT_EQ(library.Close(kHandle), kHidDeviceNotFound);
  EXPECT_EQ(library.GetHidGuid(), kHidInterfaceClass);
  EXPECT_EQ(library.GetHidLibraryVersion(&version), kHidDeviceNotFound);
  EXPECT_EQ(library.GetOutputReportBufferLength(kHandle), 0u);
  EXPECT_EQ(library.GetInputReportBufferLength(kHandle), 0u);
  EXPECT_EQ(library.GetFeatureReportBufferLength(kHandle), 0u);
  EXPECT_EQ(library.GetMaxReportRequest(kHandle), 0u);
  EXPECT_EQ(library.SetOutputReport_Interrupt(kHandle, kSent), kHidDeviceNotFound);
  EXPECT_EQ(library.SetFeatureReport_Control(kHandle, kSent), kHidDeviceNotFound);
  EXPECT_EQ(library.GetInputReport_Control(kHandle, callBuffer), kHidDeviceNotFound);
  EXPECT_EQ(library.GetInputReport_Interrupt(kHandle, callBuffer, 1, &bytes), kHidDeviceNotFound);
}

}  // namespace
}  // namespace ombrel::device
