#include "app/core/udev_rule.h"

#include <gtest/gtest.h>

#include <sstream>

#include "device/hid_constants.h"

namespace ombrel::app {
namespace {

// The lines udev reads, without comments.
std::vector<std::string> RuleLines(const std::string& text) {
  std::vector<std::string> rules;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && !line.starts_with('#')) rules.push_back(line);
  }
  return rules;
}

TEST(UdevRule, GrantsTheSeatUserTheOmbrelsHidrawNodes) {
  const std::string text = UdevRuleText(device::kOmbrelVendorId, device::kOmbrelProductId);
  EXPECT_TRUE(text.ends_with('\n'));
  EXPECT_EQ(RuleLines(text),
            std::vector<std::string>{"SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"10c4\", "
                                     "ATTRS{idProduct}==\"aa02\", TAG+=\"uaccess\""});
}

struct IdText {
  std::uint16_t id;
  const char* text;
};

class SysfsIdTexts : public testing::TestWithParam<IdText> {};

// sysfs writes four lower-case digits; anything else never matches.
TEST_P(SysfsIdTexts, MatchWhatSysfsWrites) {
  const auto rules = RuleLines(UdevRuleText(GetParam().id, GetParam().id));
  ASSERT_EQ(rules.size(), 1u);
  const std::string quoted = std::string("==\"") + GetParam().text + "\"";
  EXPECT_NE(rules[0].find("ATTRS{idVendor}" + quoted), std::string::npos) << rules[0];
  EXPECT_NE(rules[0].find("ATTRS{idProduct}" + quoted), std::string::npos) << rules[0];
}

INSTANTIATE_TEST_SUITE_P(UdevRule, SysfsIdTexts,
                         testing::Values(IdText{0x0000, "0000"}, IdText{0x0001, "0001"},
                                         IdText{0x00AB, "00ab"}, IdText{0xFFFF, "ffff"},
                                         IdText{0x10C4, "10c4"}));

}  // namespace
}  // namespace ombrel::app
