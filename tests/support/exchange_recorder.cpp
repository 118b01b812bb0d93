// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/exchange_recorder.h"

#include <algorithm>
#include <cstdio>

#include "device/hid_constants.h"

namespace ombrel::testing {

// Builds the compact form that tests compare against, one item per exchange separated by single
// spaces: an output report with ID 1 gives "W01", and a read that asked for ID 8 gives "R08".
std::string ExchangeRecorder::Sequence() const {
  std::string sequence;
  for (const auto& exchange : exchanges) {
    const char kind = exchange.kind == Exchange::Kind::Output    ? 'W'
                      : exchange.kind == Exchange::Kind::Feature ? 'F'
                                                                 : 'R';
    // Three characters and the terminator fill four of the eight bytes, because an ID held in a
    // byte never needs more than two hex digits.
    char item[8];
    std::snprintf(item, sizeof item, "%c%02X", kind, static_cast<unsigned>(exchange.id()));
    if (!sequence.empty()) sequence += ' ';
    sequence += item;
  }
  return sequence;
}

// Every exchange except an input request is kept, so the writes keep their order relative to each
// other.
std::vector<Exchange> ExchangeRecorder::Sent() const {
  std::vector<Exchange> sent;
  for (const auto& exchange : exchanges) {
    if (exchange.kind != Exchange::Kind::Input) sent.push_back(exchange);
  }
  return sent;
}

// Filters Sent(), so an input request for the same ID never matches.
std::vector<Exchange> ExchangeRecorder::SentWithId(std::uint8_t id) const {
  std::vector<Exchange> matching;
  for (const auto& exchange : Sent()) {
    if (exchange.id() == id) matching.push_back(exchange);
  }
  return matching;
}

std::vector<std::uint8_t> ExchangeRecorder::SentIds() const {
  std::vector<std::uint8_t> ids;
  for (const auto& exchange : Sent()) ids.push_back(exchange.id());
  return ids;
}

// A set versionStatus answers the version query with that status and returns false, so no version
// is given. For a control read, the requested ID is remembered from the first buffer byte before
// the device can overwrite it. An empty buffer is remembered as 0.
bool ExchangeRecorder::Before(device::HidCall& call) {
  using device::HidOperation;
  if (call.operation == HidOperation::GetHidLibraryVersion && versionStatus) {
    call.status = *versionStatus;
    return false;
  }
  if (call.operation == HidOperation::GetInputReport_Control) {
    wantedId_ = call.buffer.empty() ? 0 : call.buffer[0];
  }
  return true;
}

void ExchangeRecorder::After(device::HidCall& call) {
  using device::HidOperation;
  // Operations other than these four are passed through and not recorded.
  switch (call.operation) {
    case HidOperation::SetOutputReport_Interrupt:
      exchanges.push_back(
          {Exchange::Kind::Output, {call.sent.begin(), call.sent.end()}, call.status});
      return;
    case HidOperation::SetFeatureReport_Control:
      exchanges.push_back(
          {Exchange::Kind::Feature, {call.sent.begin(), call.sent.end()}, call.status});
      return;
    case HidOperation::GetInputReport_Control:
      ControlReadAnswered(call);
      return;
    case HidOperation::GetInputReport_Interrupt:
      InterruptReadAnswered(call);
      return;
    default:
      return;
  }
}

// Only a successful read goes to alterInputReport. A failed read gets bytes 1 onward overwritten
// with kLeftoverByte, so any use of them shows in the tool's output.
void ExchangeRecorder::ControlReadAnswered(device::HidCall& call) {
  const auto report = call.buffer;
  if (call.status == device::kHidSuccess && alterInputReport) alterInputReport(report);
  if (call.status != device::kHidSuccess && report.size() > 1) {
    std::fill(report.begin() + 1, report.end(), kLeftoverByte);
  }
  Exchange exchange{Exchange::Kind::Input, {report.begin(), report.end()}, call.status};
  // Byte 0 is recorded as the ID that was asked for, not what the buffer holds, so a failed "R08"
  // still reads as R08.
  if (!exchange.bytes.empty()) exchange.bytes[0] = wantedId_;
  exchanges.push_back(std::move(exchange));
}

// Every interrupt read logs its status, whatever happened. An answered read can have its byte
// count replaced by claimedInterruptBytes.
void ExchangeRecorder::InterruptReadAnswered(device::HidCall& call) {
  const auto buffer = call.buffer;
  interruptStatuses.push_back(call.status);
  if (call.Answered() && claimedInterruptBytes) *call.bytesReturned = *claimedInterruptBytes;
  // The buffer is split into reportCount equal slots, with a count of zero read as 1. For example,
  // 64 bytes and 2 reports give slots of 32, so bytes 0 and 32 get the record ID and the rest get
  // kLeftoverByte. If the buffer is shorter than reportCount, the slot size is 0 and only the
  // leftover bytes are written.
  if (!call.Answered() && call.bytesReturned != nullptr && !buffer.empty()) {
    // Half a transfer: every slot a well-formed sleep-induction record, all of it counted.
    const std::size_t slot = buffer.size() / std::max<std::uint32_t>(call.reportCount, 1);
    std::fill(buffer.begin(), buffer.end(), kLeftoverByte);
    for (std::size_t at = 0; slot > 0 && at < buffer.size(); at += slot) {
      buffer[at] = device::kReportSleepInductionRecord;
    }
    *call.bytesReturned = static_cast<std::uint32_t>(buffer.size());
  }
}

}  // namespace ombrel::testing
