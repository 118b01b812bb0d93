// SPDX-License-Identifier: GPL-3.0-or-later
// The answer lines of the control channel: "ok", "ok <detail>" or
// "error <reason>", each one line, the details as compact JSON.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/control_host.h"
#include "ui/window.h"

namespace ombrel::app {

// What `control <template> <id>` reports of one control.
struct ControlState {
  int templateId = 0;
  int controlId = 0;
  std::string text;
  bool enabled = false;
  int checked = 0;
  ui::Rect screenRect;  // pixels, screen coordinates
};

std::string OkAnswer();
std::string OkAnswer(std::string_view detail);
std::string ErrorAnswer(std::string_view reason);

// The texts come from the window and may hold any bytes (a device's product
// name): they are shown as device::DisplayText shows them, so controls, bidi
// overrides and bytes that are not UTF-8 become U+FFFD and the answer stays
// one line of valid JSON that reads as it is.
std::string ControlStateJson(const ControlState& state);
std::string NamedWidgetJson(const NamedWidgetState& state);
std::string DialogListJson(const std::vector<int>& templateIds);
std::string DevicePathsJson(const std::vector<std::string>& paths);

}  // namespace ombrel::app
