// SPDX-License-Identifier: GPL-3.0-or-later
// The one JSON document every ombrelctl command writes with --json, one
// device or many, success or failure:
//   {"tool": "ombrelctl", "version": "5.4", "format": 1,
//    "devices": [{"device": {...}, "result": {...} | null, "error": null | ERROR,
//                 "exit_code": 0}],
//    "result": null | {...}, "error": null | ERROR}
// ERROR is {"code": CODE, "message": one line, "detail": the lines after it}.
// Header-only: the archive's history command writes it too.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "ctl/json_format.h"

namespace ombrel::ctl {

// The stable error codes, the same in every language.
inline constexpr std::string_view kErrorUsage = "usage";
inline constexpr std::string_view kErrorNoDevice = "no-device";
inline constexpr std::string_view kErrorSeveralDevices = "several-devices";
inline constexpr std::string_view kErrorAccessDenied = "access-denied";
inline constexpr std::string_view kErrorTimeout = "timeout";
inline constexpr std::string_view kErrorDeviceError = "device-error";
inline constexpr std::string_view kErrorReadBackMismatch = "read-back-mismatch";
inline constexpr std::string_view kErrorArchive = "archive";

// A message's first line is its message; what follows (a udev rule's
// commands, a list of devices) is its detail.
inline nlohmann::json ErrorObject(std::string_view code, std::string_view text) {
  constexpr std::string_view kPrefix = "ombrelctl: ";
  if (text.starts_with(kPrefix)) text.remove_prefix(kPrefix.size());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  const std::size_t newline = text.find('\n');
  nlohmann::json error = {{"code", code}, {"message", text.substr(0, newline)}, {"detail", ""}};
  if (newline != std::string_view::npos) error["detail"] = text.substr(newline + 1);
  return error;
}

inline nlohmann::json Envelope(std::string_view version, nlohmann::json devices = nlohmann::json::array(),
                               nlohmann::json result = nullptr, nlohmann::json error = nullptr) {
  return {{"tool", kJsonTool}, {"version", version},   {"format", kJsonFormat},
          {"devices", std::move(devices)}, {"result", std::move(result)}, {"error", std::move(error)}};
}

// The text of a document, with bytes that are not UTF-8 as U+FFFD.
inline std::string EnvelopeText(const nlohmann::json& document) {
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace ombrel::ctl
