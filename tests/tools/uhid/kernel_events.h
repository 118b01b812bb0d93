// SPDX-License-Identifier: GPL-3.0-or-later
// The events the kernel sends through /dev/uhid, built by hand for tests.
#pragma once

#include <linux/uhid.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ombrel::uhid::testing {

// The whole event, as the kernel's read hands it over.
inline constexpr std::size_t kWholeEvent = sizeof(uhid_event);

inline uhid_event GetReportRequest(std::uint32_t id, std::uint8_t reportId, std::uint8_t type) {
  uhid_event event{};
  event.type = UHID_GET_REPORT;
  event.u.get_report.id = id;
  event.u.get_report.rnum = reportId;
  event.u.get_report.rtype = type;
  return event;
}

// `report` holds the ID in byte 0, as hidraw passes it.
inline uhid_event SetReportRequest(std::uint32_t id, std::uint8_t reportId, std::uint8_t type,
                                   const std::vector<std::uint8_t>& report) {
  uhid_event event{};
  event.type = UHID_SET_REPORT;
  event.u.set_report.id = id;
  event.u.set_report.rnum = reportId;
  event.u.set_report.rtype = type;
  event.u.set_report.size = static_cast<std::uint16_t>(report.size());
  std::copy_n(report.begin(), std::min<std::size_t>(report.size(), UHID_DATA_MAX),
              event.u.set_report.data);
  return event;
}

inline uhid_event OutputEvent(const std::vector<std::uint8_t>& report,
                              std::uint8_t type = UHID_OUTPUT_REPORT) {
  uhid_event event{};
  event.type = UHID_OUTPUT;
  event.u.output.size = static_cast<std::uint16_t>(report.size());
  event.u.output.rtype = type;
  std::copy(report.begin(), report.end(), event.u.output.data);
  return event;
}

inline std::vector<std::uint8_t> ReplyBytes(const uhid_event& reply) {
  const uhid_get_report_reply_req& answer = reply.u.get_report_reply;
  return {answer.data, answer.data + std::min<std::size_t>(answer.size, UHID_DATA_MAX)};
}

}  // namespace ombrel::uhid::testing
