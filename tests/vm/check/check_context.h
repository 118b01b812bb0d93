// SPDX-License-Identifier: GPL-3.0-or-later
// What the checks share: the bridge they drive, the device as the tool opens
// it, and the firmware model that says what the device should answer.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bridge_process.h"
#include "check_log.h"
#include "device/hid_constants.h"
#include "device/hidapi/hidapi_library.h"
#include "device/virtual/virtual_hid_library.h"
#include "mirrored_library.h"

namespace ombrel::vmcheck {

struct CheckOptions {
  std::string bridgePath;
  std::string scenarioPath;
  std::string ctlPath;  // empty: no ombrelctl in the machine
  std::optional<std::string> product;  // none: the scenario's
  // What a call may take beyond its time-out: a virtual machine without
  // acceleration schedules threads late.
  std::chrono::milliseconds slack{250};
};

using ReportBytes = std::array<std::uint8_t, device::kOmbrelReportSize>;

struct CheckContext {
  CheckOptions options;
  CheckLog log;
  BridgeProcess bridge;
  device::VirtualDeviceConfig config;
  std::unique_ptr<device::VirtualOmbrel> model;
  device::HidapiLibrary hidapi;
  std::unique_ptr<MirroredLibrary> library;
  device::HidDevice handle = nullptr;
  std::string path;

  const std::string& product() const { return config.descriptor.product; }
  // Sends a bridge command; a failure is logged under `check`.
  bool Command(const std::string& command, const std::string& check);
};

// Runs `attempt` until it succeeds, a few times at most: under emulation
// the first requests can miss the tool's 10 ms read time-out while the
// bridge's thread is paged in. The bytes are what such checks look at; the
// time-outs have checks of their own. The attempts used, 0 when none worked.
int TryRepeatedly(const std::function<bool()>& attempt);

// Input report `reportId` as the device answers it; nothing on a failed call.
std::optional<ReportBytes> ReadInputReport(CheckContext& context, std::uint8_t reportId);
// The same report as the model holds it.
ReportBytes ExpectedInputReport(CheckContext& context, std::uint8_t reportId);
// Compares the device's report with the model's under the name `check`.
void ExpectInputReport(CheckContext& context, std::uint8_t reportId, const std::string& check);

// "0x0b"
std::string ReportName(std::uint8_t reportId);

}  // namespace ombrel::vmcheck
