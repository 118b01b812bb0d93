// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/control_executor.h"

#include "app/core/control_answer.h"
#include "app/core/main_dialog_driver.h"
#include "ui/dialog_template.h"

namespace ombrel::app {
namespace {

constexpr char kLineTooLong[] = "line too long";
constexpr char kNotSimulating[] = "not simulating";
constexpr char kNoSuchDevice[] = "no such device";
constexpr char kAlreadyPlugged[] = "already plugged";
constexpr char kAlreadyUnplugged[] = "already unplugged";
constexpr char kListFull[] = "list full";
constexpr char kMainNotShown[] = "main dialog not shown";
constexpr char kNoSuchEntry[] = "no such entry";
constexpr char kDialogNotShown[] = "dialog not shown";
constexpr char kWidgetNotShown[] = "widget not shown";
constexpr char kBusy[] = "busy";

// Every dialog of the tool, the main dialog first.
constexpr int kDialogTemplateIds[] = {ui::kMainDialogId, ui::kAboutDialogId, ui::kTestDialogId,
                                      ui::kParametersDialogId, ui::kPatientDialogId};

}  // namespace

// An overlong line is refused before parsing, since its text was dropped. Otherwise the parse
// gives either an error, answered with its own reason, or a command, which std::visit hands to the
// operator() overload for its type.
std::string ControlExecutor::Execute(const ReceivedLine& line) {
  if (line.tooLong) return ErrorAnswer(kLineTooLong);
  const ParsedControlLine parsed = ParseControlLine(line.text);
  if (const auto* error = std::get_if<ControlError>(&parsed)) return ErrorAnswer(error->reason);
  return std::visit(*this, std::get<ControlCommand>(parsed));
}

// A position counts from 1. With paths {a, b}, position 2 picks b and position 3 answers "no such
// device". A path selector is accepted only when Firmware knows it.
bool ControlExecutor::ResolveDevice(const DeviceSelector& selector, std::string* path,
                                    std::string* answer) {
  if (virtualLibrary_ == nullptr) {
    *answer = ErrorAnswer(kNotSimulating);
    return false;
  }
  if (selector.position) {
    const auto paths = virtualLibrary_->DevicePaths();
    if (*selector.position > paths.size()) {
      *answer = ErrorAnswer(kNoSuchDevice);
      return false;
    }
    *path = paths[*selector.position - 1];
    return true;
  }
  if (virtualLibrary_->Firmware(selector.path) == nullptr) {
    *answer = ErrorAnswer(kNoSuchDevice);
    return false;
  }
  *path = selector.path;
  return true;
}

device::DeviceFaults* ControlExecutor::FaultsOf(const DeviceSelector& selector,
                                                std::string* answer) {
  std::string path;
  // ResolveDevice has already refused when there is no virtual library, so virtualLibrary_ is only
  // dereferenced in simulation.
  if (!ResolveDevice(selector, &path, answer)) return nullptr;
  return virtualLibrary_->Faults(path);
}

CHID_OmbrelDlg* ControlExecutor::ShownMainDialog() const {
  CHID_OmbrelDlg* main = app_.mainDialog();
  // A dialog object may exist without its window. Only one that has a window counts as shown.
  return main != nullptr && main->GetSafeWindow() != nullptr ? main : nullptr;
}

std::string ControlExecutor::PostToMainDialog(std::function<void(CHID_OmbrelDlg& main)> action) {
  // This refuses rather than queues. A second action while one waits, or any action while a modal
  // window is up, is answered "busy" at once.
  if (mainDialogActionWaiting_ || host_.ModalWindowShown()) return ErrorAnswer(kBusy);
  mainDialogActionWaiting_ = true;
  // The flag clears when the posted action runs, even if the action is then dropped, so the next
  // command can post again. Both checks are repeated because a modal window may have opened, or
  // the main dialog closed, between posting and running.
  host_.Post([this, action = std::move(action)] {
    mainDialogActionWaiting_ = false;
    if (host_.ModalWindowShown()) return;
    if (CHID_OmbrelDlg* main = ShownMainDialog()) action(*main);
  });
  // Here "ok" only means the action was queued. The client is not told if it is later dropped.
  return OkAnswer();
}

std::string ControlExecutor::operator()(const PlugCommand& command) {
  std::string path;
  std::string answer;
  if (!ResolveDevice(command.device, &path, &answer)) return answer;
  // The arrival or removal notice reaches the main dialog before this returns.
  if (command.plug) {
    // Plug and Unplug report false when the device is already in the asked state, and the answer
    // names that state.
    return virtualLibrary_->Plug(path) ? OkAnswer() : ErrorAnswer(kAlreadyPlugged);
  }
  return virtualLibrary_->Unplug(path) ? OkAnswer() : ErrorAnswer(kAlreadyUnplugged);
}

std::string ControlExecutor::operator()(const FailCallsCommand& command) {
  std::string answer;
  device::DeviceFaults* faults = FaultsOf(command.device, &answer);
  if (faults == nullptr) return answer;
  if (command.calls) {
    faults->FailNext(command.point, *command.calls, command.status, command.reportId);
  } else {
    faults->FailAlways(command.point, command.status, command.reportId);
  }
  return OkAnswer();
}

std::string ControlExecutor::operator()(const ClearFaultsCommand& command) {
  std::string answer;
  device::DeviceFaults* faults = FaultsOf(command.device, &answer);
  if (faults == nullptr) return answer;
  faults->Clear();
  return OkAnswer();
}

std::string ControlExecutor::operator()(const LoseReportsCommand& command) {
  std::string answer;
  device::DeviceFaults* faults = FaultsOf(command.device, &answer);
  if (faults == nullptr) return answer;
  faults->LoseInterruptReports(command.count);
  return OkAnswer();
}

std::string ControlExecutor::operator()(const ForeignReportCommand& command) {
  std::string answer;
  device::DeviceFaults* faults = FaultsOf(command.device, &answer);
  if (faults == nullptr) return answer;
  faults->InjectInterruptReport(command.report);
  return OkAnswer();
}

std::string ControlExecutor::operator()(const AddMeasurementCommand& command) {
  std::string path;
  std::string answer;
  if (!ResolveDevice(command.device, &path, &answer)) return answer;
  // There is no null check: ResolveDevice returned either a path Firmware already accepted or one
  // listed by DevicePaths.
  device::VirtualOmbrel& firmware = *virtualLibrary_->Firmware(path);
  const device::VirtualOmbrelState& state = firmware.State();
  // SetMeasurements takes both lists at once. So both are copied from the state, one is extended,
  // and both are written back, the other unchanged.
  auto sleepInduction = state.sleepInductionRecords;
  auto lightTherapy = state.lightTherapyRecords;
  // Any report id other than the sleep-induction one adds to the light-therapy list.
  auto& list =
      command.reportId == device::kReportSleepInductionRecord ? sleepInduction : lightTherapy;
  // With 255 records already in the chosen list, a further add answers "list full" and the
  // firmware is left untouched.
  if (list.size() >= kMaxMeasurementsPerList) return ErrorAnswer(kListFull);
  list.push_back(command.record);
  firmware.SetMeasurements(std::move(sleepInduction), std::move(lightTherapy));
  return OkAnswer();
}

std::string ControlExecutor::operator()(const MenuCommand& command) {
  // The check is made now so the client learns at once. PostToMainDialog checks again when the
  // action's turn comes.
  if (ShownMainDialog() == nullptr) return ErrorAnswer(kMainNotShown);
  return PostToMainDialog(
      [id = command.command](CHID_OmbrelDlg& main) { SendMenuCommand(main, id); });
}

std::string ControlExecutor::operator()(const ConnectCommand& command) {
  CHID_OmbrelDlg* main = ShownMainDialog();
  if (main == nullptr) return ErrorAnswer(kMainNotShown);
  // The entry is checked against the list as it stands now; the list may change before the posted
  // connect runs.
  if (command.entry > DeviceListEntryCount(*main)) return ErrorAnswer(kNoSuchEntry);
  return PostToMainDialog(
      [entry = command.entry](CHID_OmbrelDlg& shown) { ConnectToListEntry(shown, entry); });
}

std::string ControlExecutor::operator()(const ControlQuery& query) {
  // Queries read the window directly instead of posting, so the answer carries the state as it is
  // when the line is handled.
  const ui::Window* window = host_.FindShownWindow(query.templateId);
  if (window == nullptr) return ErrorAnswer(kDialogNotShown);
  ControlState state;
  state.templateId = query.templateId;
  state.controlId = query.controlId;
  state.text = window->GetText(query.controlId);
  state.enabled = window->IsEnabled(query.controlId);
  state.checked = window->GetCheck(query.controlId);
  state.screenRect = window->GetWindowRect(query.controlId);
  return OkAnswer(ControlStateJson(state));
}

std::string ControlExecutor::operator()(const WidgetQuery& query) {
  const auto state = host_.FindNamedWidget(query.name);
  if (!state) return ErrorAnswer(kWidgetNotShown);
  return OkAnswer(NamedWidgetJson(*state));
}

std::string ControlExecutor::operator()(const DialogsQuery& /*query*/) {
  std::vector<int> shown;
  // Templates are checked in kDialogTemplateIds order, so a shown main dialog always comes first
  // in the list.
  for (const int templateId : kDialogTemplateIds) {
    if (host_.FindShownWindow(templateId) != nullptr) shown.push_back(templateId);
  }
  return OkAnswer(DialogListJson(shown));
}

std::string ControlExecutor::operator()(const DevicesQuery& /*query*/) {
  if (virtualLibrary_ == nullptr) return ErrorAnswer(kNotSimulating);
  return OkAnswer(DevicePathsJson(virtualLibrary_->DevicePaths()));
}

std::string ControlExecutor::operator()(const QuitCommand& /*command*/) {
  // Quit is posted so this call returns its "ok" answer before the dialogs start ending.
  host_.Post([this] { host_.Quit(); });
  return OkAnswer();
}

}  // namespace ombrel::app
