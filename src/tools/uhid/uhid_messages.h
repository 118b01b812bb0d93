// SPDX-License-Identifier: GPL-3.0-or-later
// The messages the bridge writes to /dev/uhid, built as plain values so they
// can be checked without the kernel. Every message is a whole uhid_event,
// zeroed beyond its fields, as the kernel reads it.
#pragma once

#include <linux/uhid.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ombrel::uhid {

// uhid_create2_req::name holds this many bytes before its NUL.
inline constexpr std::size_t kMaxProductBytes = sizeof(uhid_create2_req::name) - 1;

// uhid_create2_req::uniq, which hidraw gives as the serial number, holds
// this many bytes before its NUL.
inline constexpr std::size_t kMaxSerialBytes = sizeof(uhid_create2_req::uniq) - 1;

// `product` cut to kMaxProductBytes, never inside a UTF-8 sequence.
std::string FitProductName(std::string_view product);

// UHID_CREATE2 for an Ombrel on the USB bus with this product name (cut as
// FitProductName does), report descriptor and serial number (cut to
// kMaxSerialBytes the same way; empty: none). Nothing when the descriptor
// is empty or longer than the kernel takes.
std::optional<uhid_event> CreateDeviceEvent(std::string_view product,
                                            std::span<const std::uint8_t> descriptor,
                                            std::string_view serial = {});

uhid_event DestroyDeviceEvent();

// UHID_INPUT2 carrying `report`, ID in byte 0. Nothing when it is empty or
// longer than a uhid message holds.
std::optional<uhid_event> InputReportEvent(std::span<const std::uint8_t> report);

// Replies to the kernel's requests; `error` is an errno value, 0 for success.
uhid_event GetReportReplyEvent(std::uint32_t requestId, std::uint16_t error,
                               std::span<const std::uint8_t> report);
uhid_event SetReportReplyEvent(std::uint32_t requestId, std::uint16_t error);

}  // namespace ombrel::uhid
