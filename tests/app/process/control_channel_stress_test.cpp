// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel under a careless or hostile local client: a flood of
// connects against a device that cannot be opened, then clients that hold
// every place and say nothing. The tool must stay up, keep its memory, and
// serve its owner once the silent ones have been let go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/process/ombrel_process.h"
#include "support/scratch_directory.h"

namespace ombrel::app {
namespace {

namespace fs = std::filesystem;

constexpr int kConnectFlood = 5000;
constexpr std::size_t kIdleClients = 8;
constexpr char kIdleSeconds[] = "4";

class ControlChannelStress : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch_.made()); }

  std::string SocketPath() const { return scratch_.Path("control"); }

  // A client the tool has taken in: it answered a first question.
  std::unique_ptr<ControlClient> AdmittedClient() {
    for (int attempt = 0; attempt < 100; ++attempt) {
      auto client = std::make_unique<ControlClient>(SocketPath(), std::chrono::seconds(2));
      if (client->connected() && client->Ask("dialogs\n").starts_with("ok")) return client;
      usleep(50'000);
    }
    return nullptr;
  }

  tests::ScratchDirectory scratch_{"ombrel-stress"};
};

TEST_F(ControlChannelStress, AConnectFloodAndSilentClientsLeaveTheOwnerServed) {
  OmbrelProcess ombrel({"--simulate", "--control=" + SocketPath()},
                       {{"OMBREL_CONTROL_IDLE_SECONDS", kIdleSeconds}});
  {
    ControlClient flood(SocketPath());
    ASSERT_TRUE(flood.connected()) << ombrel.Stderr();
    std::string shown;
    for (int attempt = 0; attempt < 500 && shown != "ok [102]"; ++attempt) {
      shown = flood.Ask("dialogs\n");
      usleep(20'000);
    }
    ASSERT_EQ(shown, "ok [102]");
    ASSERT_EQ(flood.Ask("fault 1 open\n"), "ok");

    std::string burst;
    for (int i = 0; i < kConnectFlood; ++i) burst += "connect\n";
    ASSERT_TRUE(flood.Send(burst));
    int accepted = 0;
    int busy = 0;
    for (int i = 0; i < kConnectFlood; ++i) {
      const std::string answer = flood.ReadLine();
      accepted += answer == "ok";
      busy += answer == "error busy";
      if (answer == "<none>") break;
    }
    // The first attempt fails and its message box waits for the user; no
    // other may open another box inside that one's event loop.
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(busy, kConnectFlood - 1);
    ASSERT_EQ(flood.Ask("dialogs\n"), "ok [102]") << "the tool did not survive the flood";
  }

  std::vector<std::unique_ptr<ControlClient>> silent;
  for (std::size_t i = 0; i < kIdleClients; ++i) {
    silent.push_back(AdmittedClient());
    ASSERT_TRUE(silent.back()) << "client " << i << " was never let in";
  }
  {
    ControlClient locked(SocketPath(), std::chrono::seconds(2));
    EXPECT_EQ(locked.ReadLine(std::chrono::seconds(2)), "error too many connections");
  }
  // Each silent client is let go once it has said nothing for the time-out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (auto& client : silent) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    EXPECT_EQ(client->ReadLine(left), "<none>");
  }
  EXPECT_LT(std::chrono::steady_clock::now(), deadline) << "the silent clients were kept";

  auto owner = AdmittedClient();
  ASSERT_TRUE(owner) << ombrel.Stderr();
  EXPECT_EQ(owner->Ask("connect\n"), "error busy") << "the failure message is still up";
  EXPECT_EQ(owner->Ask("quit\n"), "ok");
  EXPECT_EQ(ombrel.WaitForExit(), 0) << ombrel.Stderr();
}

}  // namespace
}  // namespace ombrel::app
