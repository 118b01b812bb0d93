// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/sudo_user.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace ombrel::uhid {
namespace {

// Used as both uid and gid in the real drop below. It is not 0, so the final check can tell a
// dropped process from root.
constexpr uid_t kNobody = 65534;

// One row per sudo environment. A nullptr uid or gid stands for an unset variable, and the two
// flags state what SudoUserFrom must give.
struct SudoVariables {
  const char* name;
  const char* uid;
  const char* gid;
  bool givesUser;
  bool isError;
};

class SudoVariablesTest : public ::testing::TestWithParam<SudoVariables> {};

// The user and the error are checked independently, so a row that gives neither (not run through
// sudo) is told apart from one that gives an error. The error text is printed when a check fails.
TEST_P(SudoVariablesTest, NameTheUserOrSayWhyNot) {
  const SudoUserResult result = SudoUserFrom(GetParam().uid, GetParam().gid);
  EXPECT_EQ(result.user.has_value(), GetParam().givesUser);
  EXPECT_EQ(!result.error.empty(), GetParam().isError) << result.error;
  if (result.user) {
    // Only the "Both" row yields a user, so these are its two strings parsed.
    EXPECT_EQ(result.user->uid, 1000u);
    EXPECT_EQ(result.user->gid, 1001u);
  }
}

// Each row's name becomes the test's suffix, so names must be unique identifiers. The rows reject
// a half-set pair, an empty value, trailing text, a leading sign and a value too large for the
// type.
INSTANTIATE_TEST_SUITE_P(
    UhidBridge, SudoVariablesTest,
    ::testing::Values(SudoVariables{"Both", "1000", "1001", true, false},
                      SudoVariables{"NotThroughSudo", nullptr, nullptr, false, false},
                      SudoVariables{"OnlyTheUser", "1000", nullptr, false, true},
                      SudoVariables{"OnlyTheGroup", nullptr, "1001", false, true},
                      SudoVariables{"Empty", "", "1001", false, true},
                      SudoVariables{"NotANumber", "1000x", "1001", false, true},
                      SudoVariables{"Negative", "-1", "1001", false, true},
                      SudoVariables{"Signed", "+1000", "1001", false, true},
                      SudoVariables{"TooLarge", "99999999999999999999", "1001", false, true}),
    [](const auto& row) { return std::string(row.param.name); });

// Records the calls; `failing` names the one that fails.
struct RecordedIdentity {
  // Each call is recorded as "<name> <id>" in call order, whether it succeeds or fails.
  std::vector<std::string> calls;
  // Compared exactly against "setgroups", "setgid" or "setuid". When it is empty, no call is made
  // to fail.
  std::string failing;
  // Starts at 0, so by default the code under test sees itself running as root.
  uid_t effective = 0;

  // The lambdas capture `this`, so the returned IdentityCalls must not outlive this
  // RecordedIdentity.
  IdentityCalls Calls() {
    const auto call = [this](std::string what, unsigned id) {
      calls.push_back(what + " " + std::to_string(id));
      if (what == failing) return -1;
      if (what == "setuid") {
        // Once the effective id is no longer 0, a setuid back to 0 fails. A correct drop's final
        // probe therefore gets -1.
        if (effective != 0 && id == 0) return -1;  // as the kernel refuses
        effective = id;
      }
      return 0;
    };
    // Given in positional order: set groups, set group, set user, then the effective-uid query.
    return {[call](gid_t gid) { return call("setgroups", gid); },
            [call](gid_t gid) { return call("setgid", gid); },
            [call](uid_t uid) { return call("setuid", uid); }, [this] { return effective; }};
  }
};

// Traced: setgroups 1001, then setgid 1001, then setuid 1000 moves effective to 1000; the probe
// setuid 0 then returns -1, which DropRootFor must treat as success and return "".
TEST(DropRoot, GroupsThenGroupThenUserAndRootCannotComeBack) {
  RecordedIdentity identity;
  EXPECT_EQ(DropRootFor({1000, 1001}, identity.Calls()), "");
  EXPECT_EQ(identity.calls,
            (std::vector<std::string>{"setgroups 1001", "setgid 1001", "setuid 1000", "setuid 0"}));
}

TEST(DropRoot, StopsAtTheFirstCallThatFails) {
  // For each call, the error must name it and nothing may follow it. When "setuid" fails, the last
  // record is "setuid 1000" and no probe is made.
  for (const std::string failing : {"setgroups", "setgid", "setuid"}) {
    RecordedIdentity identity;
    identity.failing = failing;
    EXPECT_NE(DropRootFor({1000, 1001}, identity.Calls()).find(failing), std::string::npos);
    ASSERT_FALSE(identity.calls.empty()) << failing;
    EXPECT_EQ(identity.calls.back().substr(0, failing.size()), failing);
  }
}

// The replaced setUser always succeeds, so the probe's setuid 0 brings effective back to 0 and
// DropRootFor must report an error.
TEST(DropRoot, ARootThatComesBackIsAFailure) {
  RecordedIdentity identity;
  IdentityCalls calls = identity.Calls();
  calls.setUser = [&identity](uid_t uid) {
    identity.effective = uid;  // a setuid that still lets root back in
    return 0;
  };
  EXPECT_FALSE(DropRootFor({1000, 1001}, calls).empty());
}

// A process that already runs as uid 1000 makes no call and reports no error.
TEST(DropRoot, NotRootNothingToDo) {
  RecordedIdentity identity;
  identity.effective = 1000;
  EXPECT_EQ(DropRootFor({1000, 1001}, identity.Calls()), "");
  EXPECT_TRUE(identity.calls.empty());
}

// The real calls, in a child so the test keeps its root.
TEST(DropRoot, OnTheSystemTheProcessBecomesTheUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give it up";
  // The drop cannot be undone, so it runs in a forked child and the test process keeps root for
  // later tests.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Exit codes: 2 means DropRootFor reported an error, 3 means the ids read back are wrong, 0
    // means the drop succeeded. _exit skips the parent's atexit handlers and stdio flushing in the
    // child.
    if (!DropRootFor({kNobody, kNobody}).empty()) _exit(2);
    uid_t real = 0, effective = 0, saved = 0;
    gid_t realGroup = 0, effectiveGroup = 0, savedGroup = 0;
    // Real, effective and saved ids are all checked, because a saved id of 0 would let the process
    // become root again.
    getresuid(&real, &effective, &saved);
    getresgid(&realGroup, &effectiveGroup, &savedGroup);
    gid_t groups[8];
    // Exactly one supplementary group, kNobody, must remain.
    const int groupCount = getgroups(8, groups);
    const bool dropped = real == kNobody && effective == kNobody && saved == kNobody &&
                         realGroup == kNobody && effectiveGroup == kNobody &&
                         savedGroup == kNobody && groupCount == 1 && groups[0] == kNobody;
    _exit(dropped ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Passes only if the child exited normally with status 0. The raw status is printed otherwise.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace ombrel::uhid
