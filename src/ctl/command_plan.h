// SPDX-License-Identifier: GPL-3.0-or-later
// A command checked before any device is touched: what it does on one
// open Ombrel, and the small pieces every command's plan is made of.
#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ctl/ctl_arguments.h"
#include "ctl/exit_codes.h"
#include "ctl/open_ombrel.h"
#include "device/device_record_fields.h"

namespace ombrel::ctl {

inline constexpr std::string_view kToolName = "ombrelctl";

// What a command did on one device.
struct DeviceOutcome {
  int exitCode = kExitSuccess;
  nlohmann::json document = nlohmann::json::object();
  std::string text;
  std::string error;
  // The JSON error code; empty: the one the exit code stands for.
  std::string errorCode;
};

struct Plan {
  std::string error;  // a usage error: nothing runs
  bool labelled = true;  // text results get the device's label under --all
  std::string preamble;  // printed once before the devices
  std::function<DeviceOutcome(OpenOmbrel&, std::ostream& live)> run;
};

Plan Refuse(std::string error);
// An error text naming the first option outside `allowed`, or empty.
std::string OnlyOptions(const CtlArguments& arguments, std::string_view command,
                        std::initializer_list<std::string_view> allowed);
// An error text naming the first word beyond `expected`, or empty.
std::string ExtraWords(const CtlArguments& arguments, std::size_t expected,
                       std::string_view command);
DeviceOutcome Failed(int exitCode, std::string error, std::string_view errorCode = {});
// The JSON error code of an outcome that failed.
std::string_view ErrorCodeOf(const DeviceOutcome& outcome);
// The listed fields of `record` as `show` prints them, with their words.
nlohmann::json FieldsDocument(const device::DeviceRecord& record,
                              const std::vector<device::RecordField>& fields, bool withClock);
// Reads the whole state before a write; an error text when a group failed.
std::string ReadStateFirst(OpenOmbrel& ombrel);

}  // namespace ombrel::ctl
