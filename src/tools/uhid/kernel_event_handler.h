// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware's side of /dev/uhid: each event the kernel sends is handed to
// the virtual Ombrel and turned into the reply the kernel waits for. No I/O
// here, so every request and every malformed event can be tried in tests.
#pragma once

#include <linux/uhid.h>

#include <array>
#include <cstddef>
#include <optional>

#include "device/hid_constants.h"
#include "device/virtual/virtual_ombrel.h"

namespace ombrel::uhid {

class KernelEventHandler {
 public:
  explicit KernelEventHandler(device::VirtualOmbrel& firmware);

  // `event` as read, of which `length` bytes arrived. Returns the reply the
  // kernel waits for (GET_REPORT, SET_REPORT), nothing for events that need
  // none, for events cut short and while the device is silent.
  std::optional<uhid_event> Handle(const uhid_event& event, std::size_t length);

  // A silent device takes no report and answers no request, as a hung
  // firmware would: the kernel's requests then run into their time-outs.
  void SetSilent(bool silent) { silent_ = silent; }
  bool silent() const { return silent_; }

 private:
  uhid_event AnswerGetReport(const uhid_get_report_req& request);
  uhid_event AnswerSetReport(const uhid_set_report_req& request);
  void TakeOutput(const uhid_output_req& output);

  using ReportBytes = std::array<std::uint8_t, device::kOmbrelReportSize>;

  device::VirtualOmbrel& firmware_;
  // A feature report reads back as last set, as HID feature reports do.
  ReportBytes lastFeature_{device::kReportMeasurementCommand};
  bool silent_ = false;
};

}  // namespace ombrel::uhid
