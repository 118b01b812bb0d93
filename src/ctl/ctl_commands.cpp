// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_commands.h"

#include <algorithm>

#include "ctl/attached_ombrels.h"
#include "ctl/command_plan.h"
#include "ctl/device_plans.h"
#include "ctl/exit_codes.h"
#include "ctl/json_envelope.h"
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
  if (command == "get") return GetPlan(arguments);
  if (command == "apply") return ApplyPlan(arguments, environment);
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

// Why no device was chosen, as its JSON error code.
std::string_view ChoiceErrorCode(const OmbrelChoice& choice) {
  return choice.exitCode == kExitUsageError ? kErrorSeveralDevices : kErrorNoDevice;
}

void WarnOfSharedSerials(const std::vector<AttachedOmbrel>& attached, std::ostream& err) {
  if (const std::string warning = SharedSerialWarning(attached); !warning.empty()) {
    err << kToolName << ": " << warning << "\n";
  }
}

int ListCommand(const CtlArguments& arguments, const CtlEnvironment& environment,
                device::HidLibrary& library, std::ostream& out, std::ostream& err) {
  if (auto error = OnlyOptions(arguments, "list", {}); !error.empty()) {
    err << kToolName << ": " << error << "\n";
    if (arguments.json) {
      out << JsonText(Envelope(environment.version, json::array(), nullptr,
                               ErrorObject(kErrorUsage, error)))
          << "\n";
    }
    return kExitUsageError;
  }
  const std::vector<AttachedOmbrel> attached = ListAttachedOmbrels(library);
  WarnOfSharedSerials(attached, err);
  if (arguments.json) {
    json devices = json::array();
    for (const AttachedOmbrel& ombrel : attached) {
      devices.push_back({{"device", DeviceDocument(ombrel)},
                         {"result", json::object()},
                         {"error", nullptr},
                         {"exit_code", kExitSuccess}});
    }
    out << JsonText(Envelope(environment.version, devices)) << "\n";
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

json DeviceDocument(const AttachedOmbrel& ombrel) {
  json identity = nullptr;
  if (!ombrel.serial.empty()) identity = "serial:" + ombrel.serial;
  return {{"entry", ombrel.entry},
          {"path", device::DisplayText(ombrel.path)},
          {"product", ombrel.product},
          {"serial", device::DisplayText(ombrel.serial)},
          {"identity", identity}};
}

int RunCommand(const CtlArguments& given, device::HidLibrary& library, std::ostream& out,
               std::ostream& err, const CtlEnvironment& environment) {
  CtlArguments arguments = given;
  // Downloads in JSON form make the one JSON document of the run.
  if (const auto format = arguments.options.find("format");
      format != arguments.options.end() && format->second == "json") {
    arguments.json = true;
  }
  const auto runError = [&](std::string_view code, const std::string& message, int exitCode) {
    PrintError(err, message);
    if (arguments.json) {
      out << JsonText(Envelope(environment.version, json::array(), nullptr,
                               ErrorObject(code, message)))
          << "\n";
    }
    return exitCode;
  };
  if (!arguments.words.empty() && arguments.words[0] == "list") {
    return ListCommand(arguments, environment, library, out, err);
  }
  if (!arguments.words.empty() && arguments.words[0] == "history") {
    if (environment.history) return environment.history(arguments, out, err);
    return runError(kErrorArchive,
                    "history is not available yet: the archive it reads is not part of this build",
                    kExitDeviceError);
  }
  const Plan plan = MakePlan(arguments, environment, err);
  if (!plan.error.empty()) return runError(kErrorUsage, plan.error, kExitUsageError);
  const std::vector<AttachedOmbrel> everyOmbrel = ListAttachedOmbrels(library);
  WarnOfSharedSerials(everyOmbrel, err);
  const OmbrelChoice choice = ChooseOmbrels(everyOmbrel, arguments.device, arguments.all);
  if (choice.chosen.empty()) return runError(ChoiceErrorCode(choice), choice.error, choice.exitCode);
  const bool text = !arguments.json && !arguments.quiet;
  if (text) out << plan.preamble;
  int exitCode = kExitSuccess;
  json results = json::array();
  for (const AttachedOmbrel& attached : choice.chosen) {
    if (text && arguments.all && plan.labelled) out << "== " << DeviceLine(attached) << " ==\n";
    std::string openError;
    bool denied = false;
    DeviceOutcome outcome;
    if (auto ombrel = OpenOmbrel::Open(library, attached, &openError, &denied)) {
      outcome = plan.run(*ombrel, out);
    } else {
      outcome = Failed(kExitDeviceError, openError, denied ? kErrorAccessDenied : kErrorDeviceError);
    }
    if (text) out << outcome.text << std::flush;
    if (!outcome.error.empty()) {
      PrintError(err, (arguments.all ? DeviceLine(attached) + ": " : std::string()) + outcome.error);
    }
    // The highest code wins: a failed check outweighs a device error, which outweighs success.
    exitCode = std::max(exitCode, outcome.exitCode);
    const bool failed = outcome.exitCode != kExitSuccess;
    // A device that failed before it answered has no result to give.
    json result = outcome.document;
    if (failed && result.empty()) result = nullptr;
    results.push_back({{"device", DeviceDocument(attached)},
                       {"result", result},
                       {"error", failed ? ErrorObject(ErrorCodeOf(outcome), outcome.error)
                                        : json(nullptr)},
                       {"exit_code", outcome.exitCode}});
  }
  if (arguments.json) out << JsonText(Envelope(environment.version, results)) << "\n";
  return exitCode;
}

}  // namespace ombrel::ctl
