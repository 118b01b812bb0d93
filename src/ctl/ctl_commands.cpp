// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_commands.h"

#include <algorithm>

#include "ctl/attached_ombrels.h"
#include "ctl/command_plan.h"
#include "ctl/device_plans.h"
#include "ctl/exit_codes.h"
#include "ctl/measurement_plans.h"
#include "ctl/open_ombrel.h"
#include "device/device_strings.h"

namespace ombrel::ctl {
namespace {

using nlohmann::json;

Plan MakePlan(const CtlArguments& arguments, const CtlEnvironment& environment, std::ostream& err) {
  if (arguments.words.empty()) return Refuse("no command given; see ombrelctl --help");
  const std::string& command = arguments.words[0];
  if (command == "show") return ShowPlan(arguments);
  if (command == "set") return SetPlan(arguments, environment);
  if (command == "measurements") {
    const std::string action = arguments.words.size() > 1 ? arguments.words[1] : "";
    if (action == "download") return DownloadPlan(arguments, environment, err);
    if (action == "erase") return ErasePlan(arguments, environment, err);
    return Refuse("measurements takes download or erase");
  }
  if (command == "usage" || command == "battery") return ResetPlan(arguments);
  if (command == "selftest") return SelfTestPlan(arguments, environment);
  return Refuse("unknown command " + command + "; see ombrelctl --help");
}

void WarnOfSharedSerials(const std::vector<AttachedOmbrel>& attached, std::ostream& err) {
  if (const std::string warning = SharedSerialWarning(attached); !warning.empty()) {
    err << kToolName << ": " << warning << "\n";
  }
}

json DeviceDocument(const AttachedOmbrel& ombrel) {
  return {{"entry", ombrel.entry},
          {"path", device::DisplayText(ombrel.path)},
          {"product", ombrel.product},
          {"serial", device::DisplayText(ombrel.serial)}};
}

int ListCommand(const CtlArguments& arguments, device::HidLibrary& library, std::ostream& out,
                std::ostream& err) {
  if (auto error = OnlyOptions(arguments, "list", {}); !error.empty()) {
    err << kToolName << ": " << error << "\n";
    return kExitUsageError;
  }
  const std::vector<AttachedOmbrel> attached = ListAttachedOmbrels(library);
  WarnOfSharedSerials(attached, err);
  if (arguments.json) {
    json devices = json::array();
    for (const AttachedOmbrel& ombrel : attached) devices.push_back(DeviceDocument(ombrel));
    out << JsonText({{"devices", devices}}) << "\n";
  } else if (!arguments.quiet) {
    for (const AttachedOmbrel& ombrel : attached) out << DeviceLine(ombrel) << "\n";
  }
  if (attached.empty() && !arguments.quiet) {
    err << kToolName << ": " << ChooseOmbrels(attached, std::nullopt, false).error << "\n";
  }
  return kExitSuccess;
}

void PrintError(std::ostream& err, const std::string& error) {
  err << kToolName << ": " << error << "\n";
}

}  // namespace

std::string JsonText(const json& document) {
  return document.dump(2, ' ', false, json::error_handler_t::replace);
}

std::string CheckCommand(const CtlArguments& arguments) {
  if (!arguments.words.empty() && (arguments.words[0] == "list" || arguments.words[0] == "history")) {
    return "";
  }
  std::ostream discard(nullptr);
  return MakePlan(arguments, CtlEnvironment{}, discard).error;
}

int RunCommand(const CtlArguments& given, device::HidLibrary& library, std::ostream& out,
               std::ostream& err, const CtlEnvironment& environment) {
  CtlArguments arguments = given;
  // Downloads in JSON form make the one JSON document of the run.
  if (const auto format = arguments.options.find("format");
      format != arguments.options.end() && format->second == "json") {
    arguments.json = true;
  }
  if (!arguments.words.empty() && arguments.words[0] == "list") {
    return ListCommand(arguments, library, out, err);
  }
  if (!arguments.words.empty() && arguments.words[0] == "history") {
    if (environment.history) return environment.history(arguments, out, err);
    PrintError(err, "history is not available yet: the archive it reads is not part of this build");
    return kExitDeviceError;
  }
  const Plan plan = MakePlan(arguments, environment, err);
  if (!plan.error.empty()) {
    PrintError(err, plan.error);
    return kExitUsageError;
  }
  const std::vector<AttachedOmbrel> everyOmbrel = ListAttachedOmbrels(library);
  WarnOfSharedSerials(everyOmbrel, err);
  const OmbrelChoice choice = ChooseOmbrels(everyOmbrel, arguments.device, arguments.all);
  if (choice.chosen.empty()) {
    PrintError(err, choice.error);
    if (arguments.json) out << JsonText({{"error", choice.error}}) << "\n";
    return choice.exitCode;
  }
  const bool text = !arguments.json && !arguments.quiet;
  if (text) out << plan.preamble;
  int exitCode = kExitSuccess;
  json results = json::array();
  json single;
  for (const AttachedOmbrel& attached : choice.chosen) {
    if (text && arguments.all && plan.labelled) out << "== " << DeviceLine(attached) << " ==\n";
    std::string openError;
    DeviceOutcome outcome;
    if (auto ombrel = OpenOmbrel::Open(library, attached, &openError)) {
      outcome = plan.run(*ombrel, out);
    } else {
      outcome = Failed(kExitDeviceError, openError);
    }
    if (text) out << outcome.text << std::flush;
    if (!outcome.error.empty()) {
      PrintError(err, (arguments.all ? DeviceLine(attached) + ": " : std::string()) + outcome.error);
    }
    // The highest code wins: a failed check outweighs a device error, which outweighs success.
    exitCode = std::max(exitCode, outcome.exitCode);
    json result = outcome.document;
    if (!outcome.error.empty()) result["error"] = outcome.error;
    result["exit_code"] = outcome.exitCode;
    if (arguments.all) {
      results.push_back({{"device", DeviceDocument(attached)}, {"result", result}});
    } else {
      result["device"] = DeviceDocument(attached);
      single = result;
    }
  }
  if (arguments.json) out << JsonText(arguments.all ? json{{"devices", results}} : single) << "\n";
  return exitCode;
}

}  // namespace ombrel::ctl
