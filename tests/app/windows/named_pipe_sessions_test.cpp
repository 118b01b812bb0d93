// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel served over the real named pipe: lines and answers
// both ways, and the cap on clients.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/control_endpoint.h"
#include "app/core/control_sessions.h"
#include "app/windows/pipe_client.h"
#include "platform/windows_api.h"

namespace ombrel::app {
namespace {

// Asserts the whole buffer went out in one write. An ASSERT inside a void helper ends only the
// helper, not the test.
void Write(HANDLE client, const std::string& bytes) {
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(client, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  ASSERT_EQ(written, bytes.size());
}

// Polls the server until `expected` bytes reached the client (or a second passed).
std::string ReadWhilePolling(ControlSessions& sessions, HANDLE client, std::size_t expected) {
  // Each round lets the server poll once, then reads only what PeekNamedPipe reports as waiting,
  // so ReadFile never blocks. With nothing waiting it sleeps 10 ms, for at most 100 rounds.
  std::string received;
  for (int attempt = 0; attempt < 100 && received.size() < expected; ++attempt) {
    sessions.Poll();
    DWORD available = 0;
    if (PeekNamedPipe(client, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
      std::string chunk(available, '\0');
      DWORD read = 0;
      if (ReadFile(client, chunk.data(), available, &read, nullptr)) received.append(chunk, 0, read);
    } else {
      Sleep(10);
    }
  }
  return received;
}

TEST(NamedPipeSessions, AnswersEachClientsLinesAndTurnsAwayClientsPastTheCap) {
  const std::string name = pipe_test::UniquePipeName("sessions");
  std::string error;
  std::unique_ptr<ControlEndpoint> endpoint = ListenForControl(name, &error);
  ASSERT_TRUE(endpoint) << error;
  // Too-long lines are answered with an error, and other lines are echoed after "ok". Each answer
  // reaches the client followed by a newline.
  ControlSessions sessions(std::move(endpoint), [](const ReceivedLine& line) {
    return line.tooLong ? std::string("error line too long") : "ok " + line.text;
  });

  std::vector<HANDLE> clients;
  // Fills the cap, polling after each connect so the server takes in one client before the next
  // one arrives.
  for (std::size_t i = 0; i < kMaxControlConnections; ++i) {
    clients.push_back(pipe_test::ConnectToPipe(name));
    ASSERT_NE(clients.back(), INVALID_HANDLE_VALUE) << GetLastError();
    sessions.Poll();
  }
  ASSERT_EQ(sessions.ConnectionCount(), kMaxControlConnections);

  // The CRLF line is answered without its CR, and the line one byte over the limit gets the
  // too-long answer, in that order.
  Write(clients[0], "dialogs\r\n" + std::string(kMaxControlLineBytes + 1, 'x') + "\n");
  Write(clients[1], "state\n");
  const std::string first = "ok dialogs\nerror line too long\n";
  EXPECT_EQ(ReadWhilePolling(sessions, clients[0], first.size()), first);
  // 9 is the length of "ok state\n".
  EXPECT_EQ(ReadWhilePolling(sessions, clients[1], 9), "ok state\n");

  const HANDLE extra = pipe_test::ConnectToPipe(name);
  ASSERT_NE(extra, INVALID_HANDLE_VALUE) << GetLastError();
  const std::string refusal = "error too many connections\n";
  // A client past the cap is answered with the refusal, and the connection count stays at the cap.
  EXPECT_EQ(ReadWhilePolling(sessions, extra, refusal.size()), refusal);
  EXPECT_EQ(sessions.ConnectionCount(), kMaxControlConnections);

  CloseHandle(extra);
  for (const HANDLE client : clients) CloseHandle(client);
  // A single poll notices every closed client, so the count drops to zero.
  sessions.Poll();
  EXPECT_EQ(sessions.ConnectionCount(), 0u);
}

}  // namespace
}  // namespace ombrel::app
