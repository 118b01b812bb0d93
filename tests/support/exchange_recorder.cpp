// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/exchange_recorder.h"

#include <algorithm>
#include <cstdio>

#include "device/hid_constants.h"

namespace ombrel::testing {

std::string ExchangeRecorder::Sequence() const {
  std::string sequence;
  for (const auto& exchange : exchanges) {
    const char kind = exchange.kind == Exchange::Kind::Output    ? 'W'
                      : exchange.kind == Exchange::Kind::Feature ? 'F'
                                                                 : 'R';
    char item[8];
    std::snprintf(item, sizeof item, "%c%02X", kind, static_cast<unsigned>(exchange.id()));
    if (!sequence.empty()) sequence += ' ';
    sequence += item;
  }
  return sequence;
}

std::vector<Exchange> ExchangeRecorder::Sent() const {
  std::vector<Exchange> sent;
  for (const auto& exchange : exchanges) {
    if (exchange.kind != Exchange::Kind::Input) sent.push_back(exchange);
  }
  return sent;
}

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

device::HidStatus ExchangeRecorder::GetHidLibraryVersion(device::HidLibraryVersion* version) {
  if (versionStatus) return *versionStatus;
  return inner().GetHidLibraryVersion(version);
}

device::HidStatus ExchangeRecorder::SetOutputReport_Interrupt(
    device::HidDevice device, std::span<const std::uint8_t> report) {
  const auto status = inner().SetOutputReport_Interrupt(device, report);
  exchanges.push_back({Exchange::Kind::Output, {report.begin(), report.end()}, status});
  return status;
}

device::HidStatus ExchangeRecorder::SetFeatureReport_Control(device::HidDevice device,
                                                             std::span<const std::uint8_t> report) {
  const auto status = inner().SetFeatureReport_Control(device, report);
  exchanges.push_back({Exchange::Kind::Feature, {report.begin(), report.end()}, status});
  return status;
}

device::HidStatus ExchangeRecorder::GetInputReport_Control(device::HidDevice device,
                                                           std::span<std::uint8_t> report) {
  const std::uint8_t wanted = report.empty() ? 0 : report[0];
  const auto status = inner().GetInputReport_Control(device, report);
  if (status == device::kHidSuccess && alterInputReport) alterInputReport(report);
  if (status != device::kHidSuccess && report.size() > 1) {
    std::fill(report.begin() + 1, report.end(), kLeftoverByte);
  }
  Exchange exchange{Exchange::Kind::Input, {report.begin(), report.end()}, status};
  if (!exchange.bytes.empty()) exchange.bytes[0] = wanted;
  exchanges.push_back(std::move(exchange));
  return status;
}

device::HidStatus ExchangeRecorder::GetInputReport_Interrupt(device::HidDevice device,
                                                             std::span<std::uint8_t> buffer,
                                                             std::uint32_t reportCount,
                                                             std::uint32_t* bytesReturned) {
  const auto status = inner().GetInputReport_Interrupt(device, buffer, reportCount, bytesReturned);
  interruptStatuses.push_back(status);
  const bool answered = status == device::kHidSuccess || status == device::kHidReadTimedOut;
  if (answered && claimedInterruptBytes) *bytesReturned = *claimedInterruptBytes;
  if (!answered && bytesReturned != nullptr && !buffer.empty()) {
    // Half a transfer: every slot a well-formed sleep-induction record, all of it counted.
    const std::size_t slot = buffer.size() / std::max<std::uint32_t>(reportCount, 1);
    std::fill(buffer.begin(), buffer.end(), kLeftoverByte);
    for (std::size_t at = 0; slot > 0 && at < buffer.size(); at += slot) {
      buffer[at] = device::kReportSleepInductionRecord;
    }
    *bytesReturned = static_cast<std::uint32_t>(buffer.size());
  }
  return status;
}

}  // namespace ombrel::testing
