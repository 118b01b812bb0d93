// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/tool_session.h"

#include <filesystem>
#include <thread>

namespace ombrel::bench {
namespace {

// Used both for the control socket connection and for the later polling loop, so a start may take
// up to twice this.
constexpr auto kStartTimeout = std::chrono::seconds(60);
constexpr auto kAnswerTimeout = std::chrono::seconds(10);
constexpr auto kQuitTimeout = std::chrono::seconds(10);
// The pause between polls while waiting for the dialogs and the connection.
constexpr auto kStatePoll = std::chrono::milliseconds(50);
// The connect check box of the main dialog is checked while connected.
constexpr char kConnectBoxQuery[] = "control 102 1001";
// Looked for as a substring of the answer to kConnectBoxQuery.
constexpr char kCheckedAnswer[] = "\"checked\":1";

// The answer must begin with "ok [" (rfind at position 0 is a prefix test). Each ID is then
// searched for as text anywhere in the answer. An empty `shown` passes on the prefix alone.
bool ListsAll(const std::string& answer, const std::vector<int>& shown) {
  if (answer.rfind("ok [", 0) != 0) return false;
  for (const int id : shown) {
    if (answer.find(std::to_string(id)) == std::string::npos) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<ToolSession> ToolSession::Start(const Programs& programs,
                                                const std::string& socketName,
                                                const std::vector<std::string>& extra,
                                                const std::vector<int>& shown, std::string* error) {
  const std::string socket = (std::filesystem::path(programs.workDir) / socketName).string();
  // Its own archive in the work folder, not the user's, for the lists the
  // patient dialog downloads; emptied so that each run stores them anew.
  const std::filesystem::path archive =
      std::filesystem::path(programs.workDir) / (socketName + ".sqlite");
  // Removing an archive that does not exist is not an error.
  std::filesystem::remove(archive);
  std::vector<std::string> command{programs.tool, "--simulate", "--connect", "--control=" + socket,
                                   "--archive=" + archive.string()};
  // Extra arguments go after the fixed options.
  command.insert(command.end(), extra.begin(), extra.end());
  auto process = ChildProcess::Start(command, programs.logPath, error);
  if (!process) return nullptr;
  auto control = ControlClient::Connect(socket, kStartTimeout);
  if (!control) {
    *error = "the tool never served " + socket + " (see " + programs.logPath + ")";
    return nullptr;
  }
  // The constructor is private, so the session is built with new rather than make_unique.
  std::unique_ptr<ToolSession> session(new ToolSession(std::move(process), std::move(control)));
  if (!session->WaitUntilShownAndConnected(shown)) {
    *error = "the tool did not show its dialogs connected (see " + programs.logPath + ")";
    return nullptr;
  }
  return session;
}

// Each poll asks both questions. A missing answer ends the wait at once instead of retrying. It
// returns true only when one poll sees all the shown dialogs listed and the box checked.
bool ToolSession::WaitUntilShownAndConnected(const std::vector<int>& shown) {
  const auto deadline = SteadyClock::now() + kStartTimeout;
  while (SteadyClock::now() < deadline) {
    const auto dialogs = control_->Ask("dialogs", kAnswerTimeout);
    const auto connectBox = control_->Ask(kConnectBoxQuery, kAnswerTimeout);
    if (!dialogs || !connectBox) return false;
    if (ListsAll(*dialogs, shown) && connectBox->find(kCheckedAnswer) != std::string::npos) {
      return true;
    }
    std::this_thread::sleep_for(kStatePoll);
  }
  return false;
}

// The answer to "quit" is ignored. If the process has not exited within the quit timeout, Stop
// ends it instead and that end is returned.
ProcessEnd ToolSession::Quit() {
  control_->Ask("quit", kAnswerTimeout);
  if (auto end = process_->WaitForExit(kQuitTimeout)) return *end;
  return process_->Stop();
}

}  // namespace ombrel::bench
