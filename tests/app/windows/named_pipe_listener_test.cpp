// SPDX-License-Identifier: GPL-3.0-or-later
// The control pipe: only this user, one listener per name, bytes both ways
// without waiting, and the channel's lines and limit over it.
#include "app/core/windows/named_pipe_listener.h"

#include <gtest/gtest.h>

#include "app/core/control_line_reader.h"
#include "app/windows/pipe_client.h"
#include "platform/windows_api.h"

#include <aclapi.h>
#include <sddl.h>

#include <string>
#include <vector>

namespace ombrel::app {
namespace {

// Each test gets a listener on a name unique to this process and moment. It is made in SetUp so
// that a failed Listen stops the test and shows its error.
class NamedPipeListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    listener_ = NamedPipeListener::Listen(name_, &error);
    ASSERT_TRUE(listener_) << error;
  }

  // Accept does not block, so a connection is polled for up to 100 times with 10 ms between tries,
  // about a second; null comes back if no client arrived.
  std::unique_ptr<NamedPipeConnection> AcceptOne() {
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (auto connection = listener_->Accept()) return connection;
      Sleep(10);
    }
    return nullptr;
  }

  std::string name_ = pipe_test::UniquePipeName("test");
  std::unique_ptr<NamedPipeListener> listener_;
};

TEST_F(NamedPipeListenerTest, SaysWhenNothingWaitsAndAcceptsTheSameUser) {
  // failed starts as true so the check shows Accept clears it: no client waiting is not a failure.
  bool failed = true;
  EXPECT_FALSE(listener_->Accept(&failed));
  EXPECT_FALSE(failed);
  HANDLE client = pipe_test::ConnectToPipe(name_);
  ASSERT_NE(client, INVALID_HANDLE_VALUE) << GetLastError();
  EXPECT_TRUE(AcceptOne());
  CloseHandle(client);
}

TEST_F(NamedPipeListenerTest, CarriesTheChannelsLinesBothWays) {
  HANDLE client = pipe_test::ConnectToPipe(name_);
  ASSERT_NE(client, INVALID_HANDLE_VALUE);
  auto connection = AcceptOne();
  ASSERT_TRUE(connection);

  // Three lines are sent: one ending in CRLF, one a byte past the limit, and one plain. The reader
  // must yield the text without its CR, an empty text flagged too long, and the last line.
  const std::string sent = "dialogs\r\n" + std::string(kMaxControlLineBytes + 1, 'x') + "\nquit\n";
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(client, sent.data(), static_cast<DWORD>(sent.size()), &written, nullptr));
  std::string received;
  // Receive appends whatever has arrived without waiting, so it is called until every byte is in
  // or about a second has passed.
  for (int attempt = 0; attempt < 100 && received.size() < sent.size(); ++attempt) {
    ASSERT_TRUE(connection->Receive(&received));
    if (received.size() < sent.size()) Sleep(10);
  }
  ControlLineReader reader;
  EXPECT_EQ(reader.Append(received),
            (std::vector<ReceivedLine>{{"dialogs", false}, {"", true}, {"quit", false}}));

  // Send returns the number of bytes written, nine here.
  EXPECT_EQ(connection->Send("ok [102]\n"), 9);
  char answer[16] = {};
  DWORD read = 0;
  ASSERT_TRUE(ReadFile(client, answer, sizeof answer, &read, nullptr));
  EXPECT_EQ(std::string(answer, read), "ok [102]\n");

  CloseHandle(client);
  std::string rest;
  // Once the client has closed, Receive returns false; this tells a closed peer apart from a peer
  // that simply has no data yet.
  EXPECT_FALSE(connection->Receive(&rest));
}

// wine creates a second first instance where Windows refuses it.
bool UnderWine() {
  // Wine is recognised by the export wine_get_version in ntdll; on Windows that lookup fails.
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

TEST_F(NamedPipeListenerTest, ANameInUseIsRefused) {
  if (UnderWine()) GTEST_SKIP() << "wine does not enforce FILE_FLAG_FIRST_PIPE_INSTANCE";
  std::string error;
  // A second listener on the name the fixture already holds must fail, with an error saying the
  // name is in use.
  EXPECT_FALSE(NamedPipeListener::Listen(name_, &error));
  EXPECT_NE(error.find("in use"), std::string::npos) << error;
}

TEST_F(NamedPipeListenerTest, OnlyTheCurrentUserIsAdmitted) {
  HANDLE client = pipe_test::ConnectToPipe(name_);
  ASSERT_NE(client, INVALID_HANDLE_VALUE);
  auto connection = AcceptOne();
  ASSERT_TRUE(connection);
  // The client handle's DACL is read. It must hold exactly one access-allowed entry, and that
  // entry must be for the SID of the user running the test.
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_EQ(GetSecurityInfo(client, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                            &dacl, nullptr, &descriptor),
            static_cast<DWORD>(ERROR_SUCCESS));
  ASSERT_NE(dacl, nullptr);
  EXPECT_EQ(dacl->AceCount, 1u);
  void* ace = nullptr;
  ASSERT_TRUE(GetAce(dacl, 0, &ace));
  const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
  EXPECT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);

  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  // A fixed 256-byte buffer receives the TOKEN_USER result, and size is updated to the bytes
  // actually used.
  unsigned char user[256];
  DWORD size = sizeof user;
  ASSERT_TRUE(GetTokenInformation(token, TokenUser, user, size, &size));
  CloseHandle(token);
  // SidStart is the first DWORD of the SID stored inline in the ACE, so its address is the address
  // of the SID.
  EXPECT_TRUE(EqualSid(const_cast<DWORD*>(&allowed->SidStart),
                       reinterpret_cast<TOKEN_USER*>(user)->User.Sid));
  // GetSecurityInfo allocates the descriptor and dacl points into it, so the descriptor is freed
  // only after the last use of dacl.
  LocalFree(descriptor);
  CloseHandle(client);
}

TEST(NamedPipeListener, RefusesNamesThatAreNoLocalPipe) {
  // Every name here must be refused with a non-empty error: an empty name, a bare name, the pipe
  // prefix with no name, a remote server, a file path, and a name ending in the byte 0xFF.
  for (const std::string& name : std::vector<std::string>{"", "ombrel", "\\\\.\\pipe\\", "\\\\server\\pipe\\ombrel",
                                 "C:\\temp\\ombrel.sock", std::string("\\\\.\\pipe\\a\xFF")}) {
    std::string error;
    EXPECT_FALSE(NamedPipeListener::Listen(name, &error)) << name;
    EXPECT_FALSE(error.empty());
  }
}

TEST(OwnerOnlyPipeSddl, NamesTheUserAloneAndBlocksInheritance) {
  // In SDDL, D:P marks the DACL protected, so no entries are inherited. The single ACE grants GA,
  // generic all, to the given SID only.
  EXPECT_EQ(OwnerOnlyPipeSddl("S-1-5-21-1-2-3-1001"), "D:P(A;;GA;;;S-1-5-21-1-2-3-1001)");
}

}  // namespace
}  // namespace ombrel::app
