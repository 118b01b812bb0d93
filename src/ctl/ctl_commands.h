// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl's commands: a parsed command line checked into a plan before
// any device is touched, then run on each chosen Ombrel.
#pragma once

#include <functional>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "ctl/attached_ombrels.h"
#include "ctl/ctl_arguments.h"
#include "ctl/measurement_archive_sink.h"
#include "device/hid_library.h"
#include "core/local_time.h"

namespace ombrel::ctl {

struct CtlEnvironment {
  main_window::LocalClock clock = main_window::SystemLocalTime;  // what "now" is
  bool stderrIsTerminal = false;  // progress lines only then
  std::string version;  // the tool's, for the JSON documents
  MeasurementArchiveSink* archive = nullptr;  // none: lists are not archived
  // Runs `history ...` on the archive; none: the archive is not in this build.
  std::function<int(const CtlArguments&, std::ostream& out, std::ostream& err)> history;
};

// Checks the command's words and options without touching a device; an
// error text (a usage error) or empty.
std::string CheckCommand(const CtlArguments& arguments);

// Runs the command on the library's Ombrels; returns the exit code.
int RunCommand(const CtlArguments& arguments, device::HidLibrary& library, std::ostream& out,
               std::ostream& err, const CtlEnvironment& environment);

// A JSON document as text; bytes that are not UTF-8 become U+FFFD.
std::string JsonText(const nlohmann::json& document);

// The device as the JSON documents name it: entry, path, product, serial and
// the archive's identity (null while it needs the device's records).
nlohmann::json DeviceDocument(const AttachedOmbrel& ombrel);

}  // namespace ombrel::ctl
