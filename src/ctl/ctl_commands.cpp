// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_commands.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

#include "ctl/attached_ombrels.h"
#include "ctl/command_plan.h"
#include "ctl/ctl_history_command.h"
#include "ctl/ctl_texts.h"
#include "ctl/device_plans.h"
#include "ctl/device_workers.h"
#include "ctl/exit_codes.h"
#include "ctl/json_envelope.h"
#include "ctl/measurement_plans.h"
#include "ctl/open_ombrel.h"
#include "ctl/serialised_hid_library.h"
#include "device/device_strings.h"

namespace ombrel::ctl {
namespace {

using nlohmann::json;

// Chooses a plan builder by the first word, and for measurements by the second word too. list and
// history are not known here, so callers route them before calling. A refusal carries its text in
// the plan's error. `err` goes only to the download and erase plans.
Plan MakePlan(const CtlArguments& arguments, const CtlEnvironment& environment, std::ostream& err) {
  if (arguments.words.empty())
    return Refuse(translate("ombrel::ctl", "no command given; see ombrelctl --help"));
  const std::string& command = arguments.words[0];
  if (command == "show") return ShowPlan(arguments);
  if (command == "set") return SetPlan(arguments, environment);
  if (command == "get") return GetPlan(arguments);
  if (command == "apply") return ApplyPlan(arguments, environment);
  if (command == "measurements") {
    // A missing second word gives "" and falls through to the refusal.
    const std::string action = arguments.words.size() > 1 ? arguments.words[1] : "";
    if (action == "download") return DownloadPlan(arguments, environment, err);
    if (action == "erase") return ErasePlan(arguments, environment, err);
    return Refuse(translate("ombrel::ctl", "measurements takes download or erase"));
  }
  if (command == "usage" || command == "battery") return ResetPlan(arguments);
  if (command == "selftest") return SelfTestPlan(arguments, environment);
  return Refuse(
      Fill(translate("ombrel::ctl", "unknown command %1; see ombrelctl --help"), {command}));
}

// Why no device was chosen, as its JSON error code.
std::string_view ChoiceErrorCode(const OmbrelChoice& choice) {
  // Reads the choice's exit code: the usage-error code is reported as several devices, and any
  // other code as no device.
  return choice.exitCode == kExitUsageError ? kErrorSeveralDevices : kErrorNoDevice;
}

// Writes nothing when SharedSerialWarning returns an empty text.
void WarnOfSharedSerials(const std::vector<AttachedOmbrel>& attached, std::ostream& err) {
  if (const std::string warning = SharedSerialWarning(attached); !warning.empty()) {
    err << kToolName << ": " << warning << "\n";
  }
}

// list takes no command options. With --json, a refused option still yields a JSON envelope, so
// stdout always holds one document.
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
    // --quiet silences the text lines but not the JSON document.
    for (const AttachedOmbrel& ombrel : attached) out << DeviceLine(ombrel) << "\n";
  }
  // No attached Ombrel still ends in success; the text ChooseOmbrels gives for an empty choice
  // goes to stderr unless --quiet is set.
  if (attached.empty() && !arguments.quiet) {
    err << kToolName << ": " << ChooseOmbrels(attached, std::nullopt, false).error << "\n";
  }
  return kExitSuccess;
}

void PrintError(std::ostream& err, const std::string& error) {
  err << kToolName << ": " << error << "\n";
}

// When the device cannot be opened, `denied` picks the access-denied error code over the general
// device error. The exit code is the device error either way.
DeviceOutcome RunOnDevice(const Plan& plan, device::HidLibrary& library,
                          const AttachedOmbrel& attached, std::ostream& live) {
  std::string openError;
  bool denied = false;
  if (auto ombrel = OpenOmbrel::Open(library, attached, &openError, &denied)) {
    return plan.run(*ombrel, live);
  }
  return Failed(kExitDeviceError, openError, denied ? kErrorAccessDenied : kErrorDeviceError);
}

using Finish = std::function<void(std::size_t, const DeviceOutcome&)>;

// --all: one worker per device, each result printed as it ends, then how
// many went well. The archive stays on this thread, one call at a time.
void RunInParallel(const CtlArguments& arguments, const CtlEnvironment& environment,
                   device::HidLibrary& library, const std::vector<AttachedOmbrel>& chosen,
                   bool labelled, std::ostream& out, std::ostream& err, const Finish& finish) {
  // Every worker is given this wrapper around `library`, never `library` itself.
  SerialisedHidLibrary serialised(library);
  DeviceWorkers workers;
  std::optional<RelayedArchive> relay;
  // Workers see the relay in place of the real sink; without a sink they get null as well.
  if (environment.archive != nullptr) relay.emplace(workers, *environment.archive);
  // A copy, so the caller's environment is left as it was.
  CtlEnvironment workerEnvironment = environment;
  workerEnvironment.archive = relay ? &*relay : nullptr;
  // Progress lines of several devices would overwrite each other.
  workerEnvironment.stderrIsTerminal = false;
  // One slot per device holds its plan, its captured live output, its notes for stderr and its
  // outcome. Nothing a worker writes goes straight to `out` or `err`.
  struct Slot {
    std::ostringstream live;
    std::ostringstream err;
    Plan plan;
    DeviceOutcome outcome;
  };
  std::vector<Slot> slots(chosen.size());
  // Each slot gets its own plan, built with the worker environment so it sees the relay and no
  // terminal; its notes go to the slot's buffer.
  for (Slot& slot : slots) slot.plan = MakePlan(arguments, workerEnvironment, slot.err);
  std::set<std::string> noted;  // a note every device would give is given once
  std::size_t ended = 0;
  std::vector<std::string> failed;
  // The first callback only fills slots[i].outcome. The second prints what device i left behind
  // and counts it, and it is the only code touching out, err, noted, ended and failed.
  workers.Run(
      chosen.size(),
      [&](std::size_t i) {
        slots[i].outcome = RunOnDevice(slots[i].plan, serialised, chosen[i], slots[i].live);
      },
      [&](std::size_t i) {
        // Notes are de-duplicated across all devices: when 16 devices give the same warning, it is
        // printed once.
        std::istringstream notes(slots[i].err.str());
        for (std::string line; std::getline(notes, line);) {
          if (noted.insert(line).second) err << line << "\n";
        }
        // Without labels the live output is dropped; finish still prints outcome.text in text
        // mode.
        if (labelled) out << "== " << DeviceLine(chosen[i]) << " ==\n";
        if (labelled) out << slots[i].live.str();
        finish(i, slots[i].outcome);
        ++ended;
        // `ended` counts in the order devices finish, so "[3/16]" means the third device to end,
        // not entry 3.
        const bool ok = slots[i].outcome.exitCode == kExitSuccess;
        if (!ok) failed.push_back(DeviceLine(chosen[i]));
        if (!arguments.quiet) {
          err << kToolName << ": "
              << Fill(ok ? translate("ombrel::ctl", "[%1/%2] %3: ok")
                         : translate("ombrel::ctl", "[%1/%2] %3: failed"),
                      {std::to_string(ended), std::to_string(chosen.size()), DeviceLine(chosen[i])})
              << "\n";
        }
      });
  if (arguments.quiet) return;
  err << kToolName << ": "
      << Fill(translate("ombrel::ctl", "%1 ok, %2 failed"),
              {std::to_string(chosen.size() - failed.size()), std::to_string(failed.size())});
  // Gives, for example, "14 ok, 2 failed: A; B", naming each failed device by its DeviceLine.
  for (std::size_t i = 0; i < failed.size(); ++i) err << (i == 0 ? ": " : "; ") << failed[i];
  err << "\n";
}

}  // namespace

// Two-space indent, non-ASCII characters written as they are (ensure_ascii false), and invalid
// UTF-8 replaced instead of throwing.
std::string JsonText(const json& document) {
  return document.dump(2, ' ', false, json::error_handler_t::replace);
}

// list and history are accepted here as they are. Other commands are planned with a default
// environment and a stream with no buffer, so the check writes nothing and reaches no archive.
std::string CheckCommand(const CtlArguments& arguments) {
  if (!arguments.words.empty() &&
      (arguments.words[0] == "list" || arguments.words[0] == "history")) {
    return "";
  }
  std::ostream discard(nullptr);
  return MakePlan(arguments, CtlEnvironment{}, discard).error;
}

// A device with an empty serial has a null identity; serial "ABC" gives "serial:ABC".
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
  // A copy, so that --format=json can switch on the JSON envelope.
  CtlArguments arguments = given;
  // Downloads in JSON form make the one JSON document of the run.
  if (const auto format = arguments.options.find("format");
      format != arguments.options.end() && format->second == "json") {
    arguments.json = true;
  }
  // Prints the error to stderr and, with --json, also an envelope with no devices and this error,
  // so even a failed run yields one JSON document.
  const auto runError = [&](std::string_view code, const std::string& message, int exitCode) {
    PrintError(err, message);
    if (arguments.json) {
      out << JsonText(
                 Envelope(environment.version, json::array(), nullptr, ErrorObject(code, message)))
          << "\n";
    }
    return exitCode;
  };
  // list and history bypass planning and device choice entirely.
  if (!arguments.words.empty() && arguments.words[0] == "list") {
    return ListCommand(arguments, environment, library, out, err);
  }
  if (!arguments.words.empty() && arguments.words[0] == "history") {
    if (environment.historyArchive == nullptr) {
      return runError(kErrorArchive, translate("ombrel::ctl", "history: this run has no archive"),
                      kExitDeviceError);
    }
    // Maps a device name, given as an entry or a path, to that attached Ombrel's serial; nullopt
    // when nothing attached matches.
    const archive::AttachedSerial attachedSerial =
        [&library](const std::string& device) -> std::optional<std::string> {
      const auto named = AttachedByEntryOrPath(ListAttachedOmbrels(library), device);
      if (!named) return std::nullopt;
      return named->serial;
    };
    return archive::RunCtlHistory(arguments, *environment.historyArchive, environment.toolPath,
                                  attachedSerial, environment.version, out, err);
  }
  // The plan is checked before any device is listed, so a usage error touches no device.
  const Plan plan = MakePlan(arguments, environment, err);
  if (!plan.error.empty()) return runError(kErrorUsage, plan.error, kExitUsageError);
  const std::vector<AttachedOmbrel> everyOmbrel = ListAttachedOmbrels(library);
  WarnOfSharedSerials(everyOmbrel, err);
  const OmbrelChoice choice = ChooseOmbrels(everyOmbrel, arguments.device, arguments.all);
  if (choice.chosen.empty())
    return runError(ChoiceErrorCode(choice), choice.error, choice.exitCode);
  const bool text = !arguments.json && !arguments.quiet;
  // Labels only in text mode, with --all, and when the plan asks for them.
  const bool labelled = text && arguments.all && plan.labelled;
  if (text) out << plan.preamble;
  int exitCode = kExitSuccess;
  std::vector<json> results(choice.chosen.size());
  // What one device's outcome adds to the run, as soon as it is known.
  const auto finish = [&](std::size_t index, const DeviceOutcome& outcome) {
    const AttachedOmbrel& attached = choice.chosen[index];
    if (text) out << outcome.text << std::flush;
    if (!outcome.error.empty()) {
      PrintError(err,
                 (arguments.all ? DeviceLine(attached) + ": " : std::string()) + outcome.error);
    }
    // The highest code wins: a failed check outweighs a device error, which outweighs success.
    exitCode = std::max(exitCode, outcome.exitCode);
    const bool failed = outcome.exitCode != kExitSuccess;
    // A device that failed before it answered has no result to give.
    json result = outcome.document;
    // A failed device with an empty document reports null as its result, not an empty object.
    if (failed && result.empty()) result = nullptr;
    results[index] = {
        {"device", DeviceDocument(attached)},
        {"result", result},
        {"error", failed ? ErrorObject(ErrorCodeOf(outcome), outcome.error) : json(nullptr)},
        {"exit_code", outcome.exitCode}};
  };
  // --all with a single match runs here like a plain run: it uses the plan built with the original
  // environment and writes live output straight to `out`.
  if (arguments.all && choice.chosen.size() > 1) {
    RunInParallel(arguments, environment, library, choice.chosen, labelled, out, err, finish);
  } else {
    for (std::size_t i = 0; i < choice.chosen.size(); ++i) {
      if (labelled) out << "== " << DeviceLine(choice.chosen[i]) << " ==\n";
      finish(i, RunOnDevice(plan, library, choice.chosen[i], out));
    }
  }
  // `results` is indexed in choice order, so the JSON lists devices in that order whatever order
  // they ended in.
  if (arguments.json) out << JsonText(Envelope(environment.version, json(results))) << "\n";
  return exitCode;
}

}  // namespace ombrel::ctl
