// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/uhid_messages.h"

#include <linux/input.h>

#include <algorithm>

#include "device/hid_constants.h"

namespace ombrel::uhid {
namespace {

// Shown in sysfs as the device's physical path, so a person can tell the
// virtual Ombrel from a real one.
constexpr std::string_view kPhysicalPath = "ombrel-uhid";
// The device release, as a USB device would give it in bcdDevice.
constexpr std::uint32_t kDeviceRelease = 0x0100;

constexpr unsigned char kUtf8ContinuationMask = 0xC0;
constexpr unsigned char kUtf8Continuation = 0x80;

// A UTF-8 continuation byte has the form 10xxxxxx, so only its top two bits are kept and compared.
// For example, 0xA9 & 0xC0 gives 0x80, so it is a continuation byte, while 0xC3 & 0xC0 gives 0xC0,
// so it is a lead byte.
bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & kUtf8ContinuationMask) == kUtf8Continuation;
}

template <std::size_t N>
void CopyText(std::string_view text, std::uint8_t (&field)[N]) {
  // Writes at most N - 1 bytes and always writes a terminating NUL. The bytes past the NUL keep
  // their earlier value, which is zero because every event starts from EmptyEvent.
  const std::size_t length = std::min(text.size(), N - 1);
  std::copy_n(text.begin(), length, field);
  field[length] = 0;
}

uhid_event EmptyEvent(std::uint32_t type) {
  // Value-initialisation zeroes the whole event, union included, so any field a builder leaves
  // unset reaches the kernel as zero.
  uhid_event event{};
  event.type = type;
  return event;
}

// FitText keeps the whole text when it fits; otherwise it cuts at maxBytes.
std::string FitText(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  std::size_t length = maxBytes;
  // Back off to the lead byte, so the cut drops the whole character.
  while (length > 0 && IsContinuationByte(text[length])) --length;
  return std::string(text.substr(0, length));
}

}  // namespace

std::string FitProductName(std::string_view product) { return FitText(product, kMaxProductBytes); }

std::optional<uhid_event> CreateDeviceEvent(std::string_view product,
                                            std::span<const std::uint8_t> descriptor,
                                            std::string_view serial) {
  // The check against rd_data's size keeps the std::copy below inside the array.
  if (descriptor.empty() || descriptor.size() > sizeof(uhid_create2_req::rd_data))
    return std::nullopt;
  uhid_event event = EmptyEvent(UHID_CREATE2);
  uhid_create2_req& create = event.u.create2;
  // The name is already cut by FitProductName, so CopyText's own cut to N - 1 bytes never splits a
  // character here.
  CopyText(FitProductName(product), create.name);
  CopyText(kPhysicalPath, create.phys);
  CopyText(FitText(serial, kMaxSerialBytes), create.uniq);
  create.rd_size = static_cast<std::uint16_t>(descriptor.size());
  create.bus = BUS_USB;
  create.vendor = device::kOmbrelVendorId;
  create.product = device::kOmbrelProductId;
  create.version = kDeviceRelease;
  std::copy(descriptor.begin(), descriptor.end(), create.rd_data);
  return event;
}

uhid_event DestroyDeviceEvent() { return EmptyEvent(UHID_DESTROY); }

std::optional<uhid_event> InputReportEvent(std::span<const std::uint8_t> report) {
  if (report.empty() || report.size() > UHID_DATA_MAX) return std::nullopt;
  uhid_event event = EmptyEvent(UHID_INPUT2);
  event.u.input2.size = static_cast<std::uint16_t>(report.size());
  std::copy(report.begin(), report.end(), event.u.input2.data);
  return event;
}

uhid_event GetReportReplyEvent(std::uint32_t requestId, std::uint16_t error,
                               std::span<const std::uint8_t> report) {
  uhid_event event = EmptyEvent(UHID_GET_REPORT_REPLY);
  uhid_get_report_reply_req& reply = event.u.get_report_reply;
  reply.id = requestId;
  reply.err = error;
  // This reply clamps rather than refusing: a report longer than UHID_DATA_MAX is cut to that
  // length, and an empty span gives size 0.
  const std::size_t size = std::min<std::size_t>(report.size(), UHID_DATA_MAX);
  reply.size = static_cast<std::uint16_t>(size);
  std::copy_n(report.begin(), size, reply.data);
  return event;
}

uhid_event SetReportReplyEvent(std::uint32_t requestId, std::uint16_t error) {
  uhid_event event = EmptyEvent(UHID_SET_REPORT_REPLY);
  event.u.set_report_reply.id = requestId;
  event.u.set_report_reply.err = error;
  return event;
}

}  // namespace ombrel::uhid
