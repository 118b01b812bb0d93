// SPDX-License-Identifier: GPL-3.0-or-later
// The report exchanges of one open device, each bounded by the time-outs
// the caller set: the blocking calls run on the device's worker, and every
// buffer they touch belongs to the request, not to the caller.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

#include "device/hid_library.h"
#include "device/hidapi/device_worker.h"
#include "device/hidapi/hid_transport.h"
#include "device/hidapi/report_inbox.h"

namespace ombrel::device {

class DeviceChannel {
 public:
  // Until SetTimeouts: long enough for any healthy device, short enough
  // that a silent one does not freeze the window.
  static constexpr std::chrono::milliseconds kDefaultReadTimeout{1000};
  static constexpr std::chrono::milliseconds kDefaultWriteTimeout{1000};

  // `inputBufferCount` is how many interrupt reports may wait unclaimed.
  DeviceChannel(std::shared_ptr<HidTransport> transport, std::size_t inputBufferCount);

  // `read` bounds input and interrupt reads, `write` output and feature reports.
  void SetTimeouts(std::chrono::milliseconds read, std::chrono::milliseconds write);

  // kHidWriteTimedOut when the report was not sent in time (a send already
  // under way may still complete later).
  HidStatus SendOutputReport(std::span<const std::uint8_t> report);
  HidStatus SendFeatureReport(std::span<const std::uint8_t> report);

  // Byte 0 of `report` holds the wanted ID; the report is copied in only
  // when it arrived in time (kHidTransferFailed otherwise).
  HidStatus GetInputReport(std::span<std::uint8_t> report);

  // Gathers up to `reportCount` reports of `reportSize` bytes within the
  // read time-out: kHidSuccess when all came, kHidReadTimedOut with what
  // came otherwise (also when the device failed after some reports, which
  // are handed over rather than dropped; the next read reports the failure).
  HidStatus ReadInputReports(std::span<std::uint8_t> buffer, std::size_t reportSize,
                             std::uint32_t reportCount, std::uint32_t* bytesReturned);

 private:
  using SendCall = int (HidTransport::*)(std::span<const std::uint8_t>);
  HidStatus Send(std::span<const std::uint8_t> report, SendCall call);
  DeviceWorker::Clock::time_point ReadDeadline() const;

  std::shared_ptr<HidTransport> transport_;
  std::shared_ptr<ReportInbox> inbox_;
  std::chrono::milliseconds readTimeout_ = kDefaultReadTimeout;
  std::chrono::milliseconds writeTimeout_ = kDefaultWriteTimeout;
  // Declared last so it stops before the channel lets go of the transport.
  DeviceWorker worker_;
};

}  // namespace ombrel::device
