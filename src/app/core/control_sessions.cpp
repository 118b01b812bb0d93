// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/control_sessions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace ombrel::app {
namespace {

// This carries its own line end because it is sent raw, outside the handler's answers, to a
// connection turned away.
constexpr std::string_view kTooManyConnections = "error too many connections\n";
constexpr char kIdleTimeoutVariable[] = "OMBREL_CONTROL_IDLE_SECONDS";
constexpr unsigned kLongestIdleSeconds = 24 * 60 * 60;

}  // namespace

// The variable must be whole decimal seconds from 1 to kLongestIdleSeconds. "30" gives 30 s, while
// unset, "", "0", "30s", "-5" or "90000" all give kDefaultControlIdleTimeout.
std::chrono::milliseconds ControlIdleTimeout() {
  const char* setting = std::getenv(kIdleTimeoutVariable);
  const std::string_view text = setting != nullptr ? setting : "";
  unsigned seconds = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || seconds == 0 ||
      seconds > kLongestIdleSeconds) {
    return kDefaultControlIdleTimeout;
  }
  return std::chrono::seconds(seconds);
}

ControlSessions::ControlSessions(std::unique_ptr<ControlEndpoint> endpoint, LineHandler handler,
                                 std::chrono::milliseconds idleTimeout, ClockFunction clock)
    : endpoint_(std::move(endpoint)),
      handler_(std::move(handler)),
      idleTimeout_(idleTimeout),
      clock_(std::move(clock)) {}

// Ids are copied first because Serve erases entries and a handler may run a nested Poll that
// changes connections_. Serve finds each session again by id.
void ControlSessions::Poll() {
  AcceptPending();
  std::vector<ConnectionId> ids;
  for (const auto& [id, session] : connections_) ids.push_back(id);
  for (const ConnectionId id : ids) Serve(id);
}

void ControlSessions::AcceptPending() {
  while (true) {
    bool failed = false;
    std::unique_ptr<ControlConnection> connection = endpoint_->Accept(&failed);
    if (connection == nullptr) return;
    // Past the limit, the connection gets the notice and is dropped as the loop goes round,
    // without taking a slot.
    if (connections_.size() >= kMaxControlConnections) {
      // A best-effort notice: the connection goes whether or not it is read.
      connection->Send(kTooManyConnections);
      continue;
    }
    auto session = std::make_unique<Session>();
    session->connection = std::move(connection);
    session->lastHeard = clock_();
    // Ids only grow and are never reused, so an id that has since been erased finds nothing.
    connections_[nextId_++] = std::move(session);
  }
}

void ControlSessions::Serve(ConnectionId id) {
  Session* session = Find(id);
  // A session whose command is running is skipped, so a nested Poll never reads from it or erases
  // it.
  if (session == nullptr || session->commandRunning) return;
  std::string received;
  // Bytes received along with the close are still cut into lines and handled before the session
  // goes.
  const bool open = session->connection->Receive(&received);
  const std::vector<ReceivedLine> lines = session->reader.Append(received);
  session->commandRunning = true;
  for (const ReceivedLine& line : lines) {
    // A nested Poll leaves this session alone while its command runs, so
    // the pointer stays good.
    session->unsent += handler_(line);
    session->unsent += '\n';
  }
  session->commandRunning = false;
  // Silence counts from the last complete line's end: bytes that never end
  // a line would let a trickling client hold its place for ever.
  const Clock::time_point now = clock_();
  if (!lines.empty()) session->lastHeard = now;
  // With a 60 s timeout and the last line ending at t=0, a Serve at t=60 s finds the session idle
  // and drops it.
  const bool idle = now - session->lastHeard >= idleTimeout_;
  // Flush is only tried for a session still open and not idle. A client that stops reading is
  // dropped once its unsent answers pass kMaxPendingAnswerBytes.
  if (!open || idle || !Flush(*session) || session->unsent.size() > kMaxPendingAnswerBytes) {
    connections_.erase(id);
  }
}

// Partial writes trim the front of unsent. A send of 0 leaves the rest for a later Poll, and only
// a gone client makes this return false.
bool ControlSessions::Flush(Session& session) {
  while (!session.unsent.empty()) {
    const long long sent = session.connection->Send(session.unsent);
    if (sent < 0) return false;
    if (sent == 0) break;
    session.unsent.erase(0, static_cast<std::size_t>(sent));
  }
  return true;
}

std::vector<ControlSessions::WatchedFd> ControlSessions::WatchFds() const {
  std::vector<WatchedFd> fds;
  if (endpoint_->WatchFd() >= 0) fds.push_back({endpoint_->WatchFd(), false});
  for (const auto& [id, session] : connections_) {
    const int fd = session->connection->WatchFd();
    // Each connection's descriptor is paired with whether its command is running; the endpoint's
    // is paired with false.
    if (fd >= 0) fds.push_back({fd, session->commandRunning});
  }
  return fds;
}

bool ControlSessions::HasUnsentAnswers() const {
  for (const auto& [id, session] : connections_) {
    if (!session->unsent.empty()) return true;
  }
  return false;
}

// Sessions with a running command are left out. If the earliest deadline is lastHeard plus a 60 s
// timeout and 10 s have passed, the result is 50000 ms. It is nullopt when no session counts.
std::optional<std::chrono::milliseconds> ControlSessions::UntilIdleDeadline() const {
  std::optional<Clock::time_point> earliest;
  for (const auto& [id, session] : connections_) {
    // A client whose command runs is not let go meanwhile.
    if (session->commandRunning) continue;
    const Clock::time_point deadline = session->lastHeard + idleTimeout_;
    if (!earliest || deadline < *earliest) earliest = deadline;
  }
  if (!earliest) return std::nullopt;
  // Rounding up means the wait never ends before the deadline, so 1.2 ms becomes 2 ms. A passed
  // deadline is clamped to 0.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*earliest - clock_());
  return std::max(wait, std::chrono::milliseconds{0});
}

ControlSessions::Session* ControlSessions::Find(ConnectionId id) {
  const auto found = connections_.find(id);
  return found == connections_.end() ? nullptr : found->second.get();
}

}  // namespace ombrel::app
