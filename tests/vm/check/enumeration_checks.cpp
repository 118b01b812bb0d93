// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <array>
#include <string>
#include <thread>

#include "checks.h"
#include "device/hidapi/report_descriptor_sizes.h"
#include "device/hidapi/linux/sysfs_report_descriptor.h"

namespace ombrel::vmcheck {
namespace {

using device::kOmbrelProductId;
using device::kOmbrelVendorId;

// The kernel adds the device on a work queue after the bridge's create, so
// its node shows up a little later.
constexpr std::chrono::milliseconds kAppearWithin{5000};
// The pause between two counts while the node has not yet appeared.
constexpr std::chrono::milliseconds kRecountInterval{50};
// A listed path must begin with this prefix to count as a hidraw node.
constexpr std::string_view kHidrawPrefix = "/dev/hidraw";

// Counts again until at least one device with the IDs is listed or kAppearWithin has passed; the
// last count is returned, so it may be 0 or more than 1.
std::uint32_t CountWhenPresent(CheckContext& context) {
  const auto deadline = std::chrono::steady_clock::now() + kAppearWithin;
  for (;;) {
    const std::uint32_t count =
        context.library->GetNumHidDevices(kOmbrelVendorId, kOmbrelProductId);
    if (count > 0 || std::chrono::steady_clock::now() >= deadline) return count;
    std::this_thread::sleep_for(kRecountInterval);
  }
}

// Index 0, the first device listed with the IDs; nothing on a failed call. The string ends at the
// first NUL of the zero-filled buffer.
std::optional<std::string> ListedString(CheckContext& context, std::uint8_t type) {
  // The larger of the two string buffers the tool passes.
  std::array<char, device::kPathBufferSize> buffer{};
  if (context.library->GetHidString(0, kOmbrelVendorId, kOmbrelProductId, type, buffer) !=
      device::kHidSuccess) {
    return std::nullopt;
  }
  return std::string(buffer.data());
}

// The three buffer lengths of the open handle must each equal kOmbrelReportSize, shown as
// "output/input/feature", e.g. "64/64/64" for a report size of 64.
void CheckReportSizes(CheckContext& context) {
  const device::ReportSizes opened{context.library->GetOutputReportBufferLength(context.handle),
                                   context.library->GetInputReportBufferLength(context.handle),
                                   context.library->GetFeatureReportBufferLength(context.handle)};
  const device::ReportSizes ombrel{device::kOmbrelReportSize, device::kOmbrelReportSize,
                                   device::kOmbrelReportSize};
  const std::string shown = std::to_string(opened.output) + "/" + std::to_string(opened.input) +
                            "/" + std::to_string(opened.feature);
  context.log.Expect(opened == ombrel, "report sizes of the open device (output/input/feature)",
                     shown);
  // The sizes above fall back to 8 when sysfs is unreadable; this one cannot.
  const auto descriptor = device::ReadReportDescriptor(context.path);
  const device::ReportSizes parsed =
      descriptor ? device::ComputeReportSizes(*descriptor) : device::ReportSizes{};
  context.log.Expect(
      descriptor && parsed == ombrel, "report descriptor as the kernel holds it",
      descriptor ? std::to_string(descriptor->size()) + " bytes" : "unreadable in sysfs");
}

}  // namespace

// `when` is appended to each check name, so the run after arrival is logged as, say, "open after
// arrival". Only no device, a path that is no present hidraw node or a failed open stop the run;
// other mismatches are logged and it goes on.
bool CheckEnumeration(CheckContext& context, std::string_view when) {
  const auto named = [when](std::string_view check) {
    return std::string(check) + std::string(when);
  };
  const std::uint32_t count = CountWhenPresent(context);
  // Exactly one device is expected; with more, the run goes on with index 0.
  context.log.Expect(count == 1, named("enumeration by vendor and product ID"),
                     std::to_string(count) + " device(s) 10c4:aa02");
  if (count == 0) return false;

  const std::optional<std::string> product = ListedString(context, device::kHidProductString);
  context.log.Expect(product == context.product(), named("product string"),
                     product ? "\"" + *product + "\"" : "not given");
  // The bridge hands the serial to the kernel as uniq; hidraw gives it back.
  const std::string& given = context.config.descriptor.serial;
  const std::optional<std::string> serial = ListedString(context, device::kHidSerialString);
  // With no configured serial, the check passes only when none comes back; otherwise the two must
  // be equal.
  context.log.Expect(given.empty() ? !serial : serial == given, named("serial number"),
                     serial ? "\"" + *serial + "\"" : "not given");
  const std::optional<std::string> path = ListedString(context, device::kHidPathString);
  // access checks that the node exists now, not just that the name looks right.
  const bool isNode = path && path->starts_with(kHidrawPrefix) && access(path->c_str(), F_OK) == 0;
  context.log.Expect(isNode, named("device path"), path ? *path : "not given");
  if (!isNode) return false;
  // Stored only once checked, since the later checks and ombrelctl's --device use it.
  context.path = *path;

  const device::HidStatus opened = context.library->Open(
      &context.handle, 0, kOmbrelVendorId, kOmbrelProductId, device::kInputBufferCount);
  if (!context.log.Expect(opened == device::kHidSuccess, named("open"),
                          "status " + std::to_string(opened))) {
    return false;
  }
  // Set before any request, so the time-out checks measure against kReadTimeoutMs and
  // kWriteTimeoutMs.
  context.library->SetTimeouts(context.handle, device::kReadTimeoutMs, device::kWriteTimeoutMs);
  std::array<char, device::kPathBufferSize> openPath{};
  const device::HidStatus pathStatus =
      context.library->GetString(context.handle, device::kHidPathString, openPath);
  // The open handle must report the same path that the listing gave.
  context.log.Expect(pathStatus == device::kHidSuccess && context.path == openPath.data(),
                     named("path of the open device"), openPath.data());
  // The sizes are checked in the first run only, the one with an empty `when`.
  if (when.empty()) CheckReportSizes(context);
  return true;
}

}  // namespace ombrel::vmcheck
