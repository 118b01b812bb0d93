// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/bridge_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrel::uhid {
namespace {

// Tests ParseBridgeOptions on argument lists. An accepted list gives BridgeOptions holding
// product, scenarioPath, startSilent and showHelp. A refused list gives no options and an error
// that must contain the row's text. In OptionsCase, the two flags default to false, so most rows
// leave them out.
struct OptionsCase {
  std::string name;
  std::vector<std::string_view> arguments;
  std::optional<std::string> product;
  std::optional<std::string> scenarioPath;
  bool startSilent = false;
  bool showHelp = false;
};

class AcceptedOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(AcceptedOptionsTest, GiveTheirMeaning) {
  const BridgeOptionsResult result = ParseBridgeOptions(GetParam().arguments);
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_EQ(result.options->product, GetParam().product);
  EXPECT_EQ(result.options->scenarioPath, GetParam().scenarioPath);
  EXPECT_EQ(result.options->startSilent, GetParam().startSilent);
  EXPECT_EQ(result.options->showHelp, GetParam().showHelp);
}

// 127 characters is the longest product accepted. kTooLongProduct, at 128, is refused with an
// error that mentions 127.
const std::string kLongestProduct(127, 'p');

INSTANTIATE_TEST_SUITE_P(
    CommandLines, AcceptedOptionsTest,
    ::testing::Values(
        OptionsCase{"None", {}, std::nullopt, std::nullopt},
        OptionsCase{"All",
                    {"--scenario", "bench.json", "--silent", "--product", "Ombrel – test"},
                    "Ombrel – test",
                    "bench.json",
                    true},
        OptionsCase{
            "LongestProduct", {"--product", kLongestProduct}, kLongestProduct, std::nullopt},
        OptionsCase{"Help", {"--help"}, std::nullopt, std::nullopt, false, true}),
    [](const auto& row) { return row.param.name; });

struct RefusedCase {
  std::string name;
  std::vector<std::string_view> arguments;
  std::string errorMentions;
};

class RefusedOptionsTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptionsTest, SayWhy) {
  const BridgeOptionsResult result = ParseBridgeOptions(GetParam().arguments);
  EXPECT_FALSE(result.options);
  EXPECT_NE(result.error.find(GetParam().errorMentions), std::string::npos) << result.error;
}

const std::string kTooLongProduct(128, 'p');

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RefusedOptionsTest,
    ::testing::Values(RefusedCase{"Unknown", {"--verbose"}, "--verbose"},
                      RefusedCase{"MissingValue", {"--product"}, "--product needs a value"},
                      RefusedCase{"EmptyValue", {"--scenario", ""}, "--scenario needs a value"},
                      RefusedCase{"Twice", {"--product", "a", "--product", "b"}, "twice"},
                      RefusedCase{"ProductTooLong", {"--product", kTooLongProduct}, "127"}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace ombrel::uhid
