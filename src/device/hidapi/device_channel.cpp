// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/device_channel.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace ombrel::device {
namespace {

using Clock = DeviceWorker::Clock;

// Results of the worker's read loop: -1 when the transport failed, 0 when the loop ended by itself
// (enough reports, nothing within the time left, or a full inbox).
constexpr int kTransportFailure = -1;
constexpr int kReadFinished = 0;

// Milliseconds left until `deadline`, 0 once it passed: a read with 0
// still collects the reports the kernel already holds.
int MillisecondsUntil(Clock::time_point deadline) {
  using Rep = std::chrono::milliseconds::rep;
  // Rounding up means 0.3 ms left waits 1 ms instead of 0. The count is negative once the deadline
  // has passed.
  const Rep left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // A negative count becomes 0, and the count is capped at the int maximum before the narrowing
  // cast.
  return static_cast<int>(std::clamp<Rep>(left, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// The inbox is shared so the read task on the worker can keep it alive and fill it.
DeviceChannel::DeviceChannel(std::shared_ptr<HidTransport> transport, std::size_t inputBufferCount)
    : transport_(std::move(transport)), inbox_(std::make_shared<ReportInbox>(inputBufferCount)) {}

void DeviceChannel::SetTimeouts(std::chrono::milliseconds read, std::chrono::milliseconds write) {
  readTimeout_ = read;
  writeTimeout_ = write;
}

Clock::time_point DeviceChannel::ReadDeadline() const { return Clock::now() + readTimeout_; }

HidStatus DeviceChannel::Send(std::span<const std::uint8_t> report, SendCall call) {
  if (report.empty()) return kHidInvalidBuffer;
  // The task may still run after a timed-out Send has returned, so it owns a copy of the bytes
  // instead of the caller's span.
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(report.begin(), report.end());
  const std::optional<int> sent =
      worker_.Run([transport = transport_, bytes, call] { return ((*transport).*call)(*bytes); },
                  Clock::now() + writeTimeout_);
  // No value means the deadline passed before the worker answered.
  if (!sent) return kHidWriteTimedOut;
  // Only a full-length write succeeds. An 8-byte report with 7 bytes written, or -1, gives
  // kHidTransferFailed.
  return *sent == static_cast<int>(report.size()) ? kHidSuccess : kHidTransferFailed;
}

HidStatus DeviceChannel::SendOutputReport(std::span<const std::uint8_t> report) {
  return Send(report, &HidTransport::WriteOutputReport);
}

HidStatus DeviceChannel::SendFeatureReport(std::span<const std::uint8_t> report) {
  return Send(report, &HidTransport::SendFeatureReport);
}

HidStatus DeviceChannel::GetInputReport(std::span<std::uint8_t> report) {
  if (report.empty()) return kHidInvalidBuffer;
  // The copy carries the wanted ID in byte 0 to the transport.
  auto answer = std::make_shared<std::vector<std::uint8_t>>(report.begin(), report.end());
  const std::optional<int> received =
      worker_.Run([transport = transport_, answer] { return transport->GetInputReport(*answer); },
                  ReadDeadline());
  // A time-out, 0 or a negative count leaves the caller's report untouched.
  if (!received || *received <= 0) return kHidTransferFailed;
  std::copy(answer->begin(), answer->end(), report.begin());
  return kHidSuccess;
}

HidStatus DeviceChannel::ReadInputReports(std::span<std::uint8_t> buffer, std::size_t reportSize,
                                          std::uint32_t reportCount, std::uint32_t* bytesReturned) {
  if (bytesReturned == nullptr || reportSize == 0) return kHidInvalidBuffer;
  *bytesReturned = 0;
  // Whole reports only. For example, reportCount 32, a 100-byte buffer and 8-byte reports give 12,
  // less if the inbox holds fewer.
  const std::size_t wanted =
      std::min({std::size_t{reportCount}, buffer.size() / reportSize, inbox_->capacity()});
  if (wanted == 0) return kHidInvalidBuffer;

  std::optional<int> readResult;
  // When the inbox already holds enough reports, the worker is skipped entirely.
  if (inbox_->Count() < wanted) {
    const Clock::time_point deadline = ReadDeadline();
    readResult = worker_.Run(
        [transport = transport_, inbox = inbox_, wanted, reportSize, deadline] {
          while (inbox->Count() < wanted) {
            std::vector<std::uint8_t> report(reportSize);
            const int received = transport->ReadInputReport(report, MillisecondsUntil(deadline));
            if (received < 0) return kTransportFailure;
            if (received == 0) break;
            // A short report is trimmed to what arrived, and a longer answer is cut to reportSize.
            report.resize(std::min(static_cast<std::size_t>(received), reportSize));
            if (!inbox->Add(std::move(report))) break;
          }
          return kReadFinished;
        },
        deadline);
  }

  const std::size_t taken = inbox_->TakeInto(buffer, reportSize, wanted);
  // A failure is reported only when nothing was taken; otherwise the reports that came are handed
  // over.
  if (taken == 0 && readResult == kTransportFailure) return kHidTransferFailed;
  *bytesReturned = static_cast<std::uint32_t>(taken * reportSize);
  // Taking 5 of 12 wanted reports of 8 bytes gives 40 bytes and kHidReadTimedOut.
  return taken == wanted ? kHidSuccess : kHidReadTimedOut;
}

}  // namespace ombrel::device
