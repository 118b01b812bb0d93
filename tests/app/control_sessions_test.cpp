// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel's serving rules over an in-memory transport: one
// answer per line in order, a cap on clients, on unread answers and on
// silence, and commands that may run the event loop again.
#include "app/core/control_sessions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ombrel::app {
namespace {

using namespace std::chrono_literals;

// One client as the test sees it: what it sent, what reached it, whether
// the server let it go.
struct FakeClient {
  // Bytes the client has written and the server has not yet read; Receive takes all of them at
  // once and empties this.
  std::string toServer;
  std::string fromServer;
  std::size_t capacity = std::numeric_limits<std::size_t>::max();  // unread bytes the transport holds
  // Once set, Receive still hands over bytes already written but returns false, and Send returns
  // -1.
  bool gone = false;
  bool sendFails = false;  // still sending, but its side for answers is broken
  // Set only by the FakeConnection destructor, so it shows whether the sessions destroyed the
  // connection they owned.
  bool closed = false;
};

// Shares its FakeClient with the test, so the test still sees what happened after the sessions
// have dropped and destroyed the connection.
class FakeConnection final : public ControlConnection {
 public:
  explicit FakeConnection(std::shared_ptr<FakeClient> client) : client_(std::move(client)) {}
  ~FakeConnection() override { client_->closed = true; }

  // Appends rather than replaces, so bytes already in the caller's buffer stay in front of the new
  // ones.
  bool Receive(std::string* bytes) override {
    bytes->append(client_->toServer);
    client_->toServer.clear();
    return !client_->gone;
  }

  // Returns -1 when the client is gone or cannot receive. Otherwise it acts as a partial write
  // into a limited buffer and can return 0 when there is no room.
  long long Send(std::string_view bytes) override {
    if (client_->gone || client_->sendFails) return -1;
    // fromServer must never grow past capacity, or this subtraction wraps. Example: capacity 4,
    // nothing read yet, "ok a\n" offered: room 4, taken 4, and the "\n" stays with the sessions.
    const std::size_t room = client_->capacity - client_->fromServer.size();
    const std::size_t taken = std::min(room, bytes.size());
    client_->fromServer.append(bytes.substr(0, taken));
    return static_cast<long long>(taken);
  }

 private:
  std::shared_ptr<FakeClient> client_;
};

// Hands out queued clients in connect order, one per Accept. It returns nullptr once the queue is
// empty and never writes its bool out-parameter.
class FakeEndpoint final : public ControlEndpoint {
 public:
  explicit FakeEndpoint(std::deque<std::shared_ptr<FakeClient>>* waiting) : waiting_(waiting) {}

  std::unique_ptr<ControlConnection> Accept(bool*) override {
    if (waiting_->empty()) return nullptr;
    auto connection = std::make_unique<FakeConnection>(waiting_->front());
    waiting_->pop_front();
    return connection;
  }

 private:
  std::deque<std::shared_ptr<FakeClient>>* waiting_;
};

class ControlSessionsTest : public ::testing::Test {
 protected:
  // The client is only queued here; the sessions see it on a later Poll, when the endpoint's
  // Accept takes it.
  std::shared_ptr<FakeClient> Connect() {
    auto client = std::make_shared<FakeClient>();
    waiting_.push_back(client);
    return client;
  }

  // This is the handler the sessions call for each line. onLine_ runs before the answer is made,
  // so a hook can call Poll again from inside a command. The answer repeats the line's text so
  // tests can check the order.
  std::string Answer(const ReceivedLine& line) {
    if (onLine_) onLine_(line);
    return line.tooLong ? "error line too long" : "ok " + line.text;
  }

  // Declared before sessions_ so that it exists when sessions_ takes its address; members are
  // built in declaration order and destroyed in reverse.
  std::deque<std::shared_ptr<FakeClient>> waiting_;
  // A fake clock starting at zero that only the test moves; the sessions read it through the
  // lambda given below.
  ControlSessions::Clock::time_point now_{};
  std::function<void(const ReceivedLine&)> onLine_;
  // The 10s argument is the silence limit that the deadline tests below count against.
  ControlSessions sessions_{std::make_unique<FakeEndpoint>(&waiting_),
                            [this](const ReceivedLine& line) { return Answer(line); }, 10s,
                            [this] { return now_; }};
};

// The input holds a CRLF line, an empty line, a normal line, one line a byte over
// kMaxControlLineBytes and an unfinished "qu". The expected answers show four things: the "\r" is
// stripped, the empty line gets no answer, the long line is answered as too long, and "qu" waits
// for the next Poll.
TEST_F(ControlSessionsTest, AnswersEveryCompleteLineInOrder) {
  const auto client = Connect();
  client->toServer = "dialogs\r\n\nstate\n" + std::string(kMaxControlLineBytes + 1, 'x') + "\nqu";
  sessions_.Poll();
  EXPECT_EQ(client->fromServer, "ok dialogs\nok state\nerror line too long\n");
  client->toServer = "it\n";
  sessions_.Poll();
  EXPECT_EQ(client->fromServer, "ok dialogs\nok state\nerror line too long\nok quit\n");
}

TEST_F(ControlSessionsTest, TurnsAwayClientsPastTheCapAndAdmitsOnceOneLeaves) {
  std::vector<std::shared_ptr<FakeClient>> admitted;
  // Fills every place exactly, so the next client is the first one past the cap.
  for (std::size_t i = 0; i < kMaxControlConnections; ++i) admitted.push_back(Connect());
  const auto extra = Connect();
  sessions_.Poll();
  EXPECT_EQ(sessions_.ConnectionCount(), kMaxControlConnections);
  EXPECT_EQ(extra->fromServer, "error too many connections\n");
  EXPECT_TRUE(extra->closed);
  EXPECT_FALSE(admitted.front()->closed);

  // Receive now returns false, so the next Poll destroys that connection and frees its place.
  admitted.front()->gone = true;
  sessions_.Poll();
  EXPECT_TRUE(admitted.front()->closed);
  const auto next = Connect();
  // This Poll only admits the client; its line is sent afterwards to show it is served like any
  // other.
  sessions_.Poll();
  next->toServer = "state\n";
  sessions_.Poll();
  EXPECT_EQ(next->fromServer, "ok state\n");
}

TEST_F(ControlSessionsTest, KeepsAnswersForASlowReaderAndDropsOneThatReadsNothing) {
  const auto slow = Connect();
  const auto deaf = Connect();
  // 4 bytes of room: "ok a\nok b\n" arrives as "ok a". The remaining 6 bytes are kept and sent
  // once the capacity is raised.
  slow->capacity = 4;
  deaf->capacity = 0;
  slow->toServer = "a\nb\n";
  sessions_.Poll();
  EXPECT_EQ(slow->fromServer, "ok a");
  slow->capacity = 100;
  sessions_.Poll();
  EXPECT_EQ(slow->fromServer, "ok a\nok b\n");

  const std::string line(kMaxControlLineBytes, 'y');
  std::string flood;
  while (flood.size() <= kMaxPendingAnswerBytes) flood += line + "\n";
  // Each answer is "ok " plus its line, 3 bytes longer than the line it answers. Since the flood
  // already exceeds kMaxPendingAnswerBytes, the answers the deaf client never takes exceed it too.
  deaf->toServer = flood;
  sessions_.Poll();
  EXPECT_TRUE(deaf->closed);
  EXPECT_FALSE(slow->closed);
}

TEST_F(ControlSessionsTest, DropsAClientItCannotAnswerAndServesTheOthers) {
  const auto broken = Connect();
  const auto other = Connect();
  // Send returns -1 for this client; the test expects it dropped while the other, in the same
  // Poll, still gets its answer.
  broken->sendFails = true;
  broken->toServer = "state\n";
  other->toServer = "state\n";
  sessions_.Poll();
  EXPECT_TRUE(broken->closed);
  EXPECT_FALSE(other->closed);
  EXPECT_EQ(other->fromServer, "ok state\n");
}

TEST_F(ControlSessionsTest, SaysWhenTheFirstSilentClientFallsDue) {
  // With no client there is no deadline at all.
  EXPECT_EQ(sessions_.UntilIdleDeadline(), std::nullopt);
  const auto first = Connect();
  sessions_.Poll();
  now_ += 4s;
  const auto second = Connect();
  sessions_.Poll();
  // The first client was admitted at 0 s and the second at 4 s. The earliest is due at 0 + 10 = 10
  // s, which is 6 s from now.
  EXPECT_EQ(sessions_.UntilIdleDeadline(), std::chrono::milliseconds(6s));
  first->toServer = "state\n";  // heard again: the second is due first now
  sessions_.Poll();
  // Both clients were now last heard at 4 s, so the earliest deadline is 4 + 10 - 4 = 10 s away.
  EXPECT_EQ(sessions_.UntilIdleDeadline(), std::chrono::milliseconds(10s));
  now_ += 11s;
  // At 15 s both are overdue by 1 s; the wait is reported as 0, never as a negative time.
  EXPECT_EQ(sessions_.UntilIdleDeadline(), std::chrono::milliseconds(0));
  sessions_.Poll();
  EXPECT_TRUE(first->closed);
  EXPECT_TRUE(second->closed);
  EXPECT_EQ(sessions_.UntilIdleDeadline(), std::nullopt);
}

// Bytes that never end a line are no sign of use: eight clients trickling a
// byte every 2 s would otherwise hold every place for ever.
TEST_F(ControlSessionsTest, LetsTricklingClientsGoAndAdmitsTheUserAfterThem) {
  std::vector<std::shared_ptr<FakeClient>> trickling;
  for (std::size_t i = 0; i < kMaxControlConnections; ++i) trickling.push_back(Connect());
  sessions_.Poll();
  const auto user = Connect();
  sessions_.Poll();
  EXPECT_EQ(user->fromServer, "error too many connections\n");

  // Five rounds at 2, 4, 6, 8 and 10 s each bring one byte and no newline. At 10 s every client
  // has been silent for 10 s since it was admitted, and all are let go together.
  for (int second = 2; second <= 10; second += 2) {
    now_ += 2s;
    for (const auto& client : trickling) client->toServer = "s";
    sessions_.Poll();
  }
  for (const auto& client : trickling) EXPECT_TRUE(client->closed);
  EXPECT_EQ(sessions_.ConnectionCount(), 0u);

  const auto again = Connect();
  sessions_.Poll();
  again->toServer = "state\n";
  sessions_.Poll();
  EXPECT_EQ(again->fromServer, "ok state\n");
}

// A command line completed late still counts from its end, and the deadline
// the event loop waits for follows the last line, not the last byte.
TEST_F(ControlSessionsTest, CountsSilenceFromTheLastCompleteLine) {
  const auto client = Connect();
  sessions_.Poll();
  now_ += 6s;
  client->toServer = "sta";
  sessions_.Poll();
  // Admitted at 0 s, now 6 s: the partial "sta" moved nothing, so 4 s remain.
  EXPECT_EQ(sessions_.UntilIdleDeadline(), std::chrono::milliseconds(4s));
  now_ += 3s;
  client->toServer = "te\n";
  sessions_.Poll();
  EXPECT_EQ(client->fromServer, "ok state\n");
  // The line completed at 9 s, so the clock restarts there: 10 s remain.
  EXPECT_EQ(sessions_.UntilIdleDeadline(), std::chrono::milliseconds(10s));
  now_ += 9s;
  client->toServer = "x";
  sessions_.Poll();
  EXPECT_FALSE(client->closed);
  // At 19 s, exactly 10 s after the last line, the client is dropped; the limit is reached when
  // the silence equals it, not only when it exceeds it.
  now_ += 1s;
  client->toServer = "y";
  sessions_.Poll();
  EXPECT_TRUE(client->closed);
}

TEST_F(ControlSessionsTest, LetsASilentClientGoButNotOneWhoseCommandRuns) {
  const auto silent = Connect();
  const auto busy = Connect();
  sessions_.Poll();
  now_ += 9s;
  busy->toServer = "wait\n";
  // The command shows a message box: its event loop keeps serving, and the
  // time it takes is no silence of the client's.
  onLine_ = [&](const ReceivedLine& line) {
    if (line.text != "wait") return;
    now_ += 30s;
    sessions_.Poll();
  };
  sessions_.Poll();
  EXPECT_TRUE(silent->closed);
  EXPECT_FALSE(busy->closed);
  EXPECT_EQ(busy->fromServer, "ok wait\n");

  // Counted from the command's end at 39 s: 48 s keeps the client and 49 s drops it.
  now_ += 9s;
  sessions_.Poll();
  EXPECT_FALSE(busy->closed);
  now_ += 1s;
  sessions_.Poll();
  EXPECT_TRUE(busy->closed);
}

TEST_F(ControlSessionsTest, ServesOthersWhileACommandRunsButNotItsOwnNextLine) {
  const auto first = Connect();
  const auto second = Connect();
  sessions_.Poll();
  first->toServer = "wait\n";
  std::vector<std::string> seen;
  // The nested Poll answers second's "state" but leaves first's "after" alone. That line is read
  // only by the outer Poll once "wait" has been answered, which gives the seen order wait, state,
  // after.
  onLine_ = [&](const ReceivedLine& line) {
    seen.push_back(line.text);
    if (line.text != "wait") return;
    first->toServer = "after\n";
    second->toServer = "state\n";
    sessions_.Poll();
  };
  sessions_.Poll();
  EXPECT_EQ(second->fromServer, "ok state\n");
  EXPECT_EQ(first->fromServer, "ok wait\n");
  sessions_.Poll();
  EXPECT_EQ(first->fromServer, "ok wait\nok after\n");
  EXPECT_EQ(seen, (std::vector<std::string>{"wait", "state", "after"}));
}

}  // namespace
}  // namespace ombrel::app
