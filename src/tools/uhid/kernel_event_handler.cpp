// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/kernel_event_handler.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <span>

#include "tools/uhid/uhid_messages.h"

namespace ombrel::uhid {
namespace {

constexpr std::size_t kTypeBytes = sizeof(uhid_event::type);
constexpr std::uint16_t kSuccess = 0;
// What a device that stalls the control request makes the kernel report.
constexpr std::uint16_t kRefused = EIO;

// True when the event's payload `Request` arrived whole.
template <typename Request>
bool Arrived(std::size_t length) {
  return length >= kTypeBytes + sizeof(Request);
}

// The bytes of a report the kernel passed, its size bounded by the buffer.
std::span<const std::uint8_t> ReportOf(const std::uint8_t* data, std::uint16_t size) {
  return {data, std::min<std::size_t>(size, UHID_DATA_MAX)};
}

}  // namespace

KernelEventHandler::KernelEventHandler(device::VirtualOmbrel& firmware) : firmware_(firmware) {}

std::optional<uhid_event> KernelEventHandler::Handle(const uhid_event& event, std::size_t length) {
  if (length < kTypeBytes || silent_) return std::nullopt;
  switch (event.type) {
    case UHID_GET_REPORT:
      if (!Arrived<uhid_get_report_req>(length)) return std::nullopt;
      return AnswerGetReport(event.u.get_report);
    case UHID_SET_REPORT:
      if (!Arrived<uhid_set_report_req>(length)) return std::nullopt;
      return AnswerSetReport(event.u.set_report);
    case UHID_OUTPUT:
      if (Arrived<uhid_output_req>(length)) TakeOutput(event.u.output);
      return std::nullopt;
    default:
      return std::nullopt;  // start, stop, open, close: nothing to answer
  }
}

uhid_event KernelEventHandler::AnswerGetReport(const uhid_get_report_req& request) {
  ReportBytes report{request.rnum};
  switch (request.rtype) {
    case UHID_INPUT_REPORT:
      if (!firmware_.AnswerInputReport(report)) {
        return GetReportReplyEvent(request.id, kRefused, {});
      }
      return GetReportReplyEvent(request.id, kSuccess, report);
    case UHID_FEATURE_REPORT:
      if (request.rnum != device::kReportMeasurementCommand) {
        return GetReportReplyEvent(request.id, kRefused, {});
      }
      return GetReportReplyEvent(request.id, kSuccess, lastFeature_);
    default:
      return GetReportReplyEvent(request.id, kRefused, {});  // output reports cannot be read
  }
}

uhid_event KernelEventHandler::AnswerSetReport(const uhid_set_report_req& request) {
  const std::span<const std::uint8_t> report = ReportOf(request.data, request.size);
  // hidraw passes the report with its ID in byte 0; one naming another ID is refused.
  if (report.empty() || report.front() != request.rnum) {
    return SetReportReplyEvent(request.id, kRefused);
  }
  switch (request.rtype) {
    case UHID_OUTPUT_REPORT:
      return SetReportReplyEvent(request.id,
                                 firmware_.HandleOutputReport(report) ? kSuccess : kRefused);
    case UHID_FEATURE_REPORT:
      if (!firmware_.HandleFeatureReport(report)) return SetReportReplyEvent(request.id, kRefused);
      lastFeature_.fill(0);
      std::copy_n(report.begin(), std::min(report.size(), lastFeature_.size()),
                  lastFeature_.begin());
      return SetReportReplyEvent(request.id, kSuccess);
    default:
      return SetReportReplyEvent(request.id, kRefused);  // input reports cannot be set
  }
}

void KernelEventHandler::TakeOutput(const uhid_output_req& output) {
  const std::span<const std::uint8_t> report = ReportOf(output.data, output.size);
  if (report.empty()) return;
  // An interrupt transfer has no answer: a report the firmware does not know is dropped.
  if (output.rtype == UHID_OUTPUT_REPORT) firmware_.HandleOutputReport(report);
}

}  // namespace ombrel::uhid
