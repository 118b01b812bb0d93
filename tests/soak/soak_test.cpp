// SPDX-License-Identifier: GPL-3.0-or-later
// The fault soak: seeded random walks over the whole application, with the
// invariants checked after every step. CI walks a few fixed seeds; set
// OMBREL_SOAK_SEED and OMBREL_SOAK_TICKS for a longer walk.
#include <gtest/gtest.h>

#include <iostream>
#include <ostream>

#include "soak/soak_settings.h"
#include "soak/soak_walk.h"

namespace ombrel::testing {

// Names the walk in the test's listing instead of its bytes.
void PrintTo(const SoakSettings& walk, std::ostream* out) {
  *out << "seed " << walk.seed << ", " << walk.ticks << " ticks";
}

namespace {

class FaultSoak : public ::testing::TestWithParam<SoakSettings> {};

TEST_P(FaultSoak, EveryStepKeepsTheInvariants) {
  const SoakResult result = RunSoak(GetParam());
  std::cout << Summary(result);

  EXPECT_TRUE(result.failure.empty()) << result.failure;
  EXPECT_EQ(result.counts.ticks, GetParam().ticks);
  // A walk that never reached a device or a test would check nothing.
  EXPECT_GT(result.counts.ticksConnected, result.counts.ticks / 10);
  EXPECT_GT(result.counts.ticksWithTestRunning, 0u);
  EXPECT_GT(result.counts.actionsTaken, 0u);
  EXPECT_GT(result.traffic.answeredReads, 0u);
  EXPECT_GT(result.traffic.failedReads, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FaultSoak, ::testing::ValuesIn(SoakWalksFromEnvironment()),
                         [](const ::testing::TestParamInfo<SoakSettings>& walk) {
                           return "seed" + std::to_string(walk.param.seed);
                         });

TEST(FaultSoakWalk, TheSameSeedWalksTheSameWay) {
  const SoakSettings settings{7, 1500};
  const SoakResult first = RunSoak(settings);
  const SoakResult second = RunSoak(settings);

  EXPECT_EQ(first.counts.steps, second.counts.steps);
  EXPECT_EQ(first.counts.actionsTaken, second.counts.actionsTaken);
  EXPECT_EQ(first.traffic.answeredReads, second.traffic.answeredReads);
  EXPECT_EQ(first.traffic.outputReports, second.traffic.outputReports);
  EXPECT_EQ(first.failure, second.failure);
}

TEST(SoakSettingsTest, FixedSeedsUnlessTheEnvironmentAsks) {
  const auto ci = SoakWalks(nullptr, nullptr);
  ASSERT_EQ(ci.size(), 3u);
  EXPECT_EQ(ci[0].seed, 1u);

  const auto asked = SoakWalks("42", "1000000");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].seed, 42u);
  EXPECT_EQ(asked[0].ticks, 1000000u);

  const auto longer = SoakWalks(nullptr, "50000");
  ASSERT_EQ(longer.size(), 3u);
  EXPECT_EQ(longer[2].ticks, 50000u);

  EXPECT_EQ(SoakWalks("x", "12y")[0].ticks, ci[0].ticks);
}

}  // namespace
}  // namespace ombrel::testing
