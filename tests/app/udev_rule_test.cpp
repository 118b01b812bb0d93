// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/udev_rule.h"

#include <gtest/gtest.h>

#include <sstream>

#include "device/hid_constants.h"

namespace ombrel::app {
namespace {

// The lines udev reads, without comments.
std::vector<std::string> RuleLines(const std::string& text) {
  // Keeps every non-empty line that does not start with '#', in order. getline drops the newlines,
  // so a trailing newline adds no empty entry.
  std::vector<std::string> rules;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && !line.starts_with('#')) rules.push_back(line);
  }
  return rules;
}

TEST(UdevRule, GrantsTheSeatUserTheOmbrelsHidrawNodes) {
  const std::string text = UdevRuleText(device::kOmbrelVendorId, device::kOmbrelProductId);
  // The text must end in a newline so that its last rule is a complete line.
  EXPECT_TRUE(text.ends_with('\n'));
  // Exactly two rules are expected. One matches on the attribute ids, the other on the HID kernel
  // name on bus 0003, and both add the uaccess tag.
  EXPECT_EQ(RuleLines(text),
            (std::vector<std::string>{
                "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"10c4\", ATTRS{idProduct}==\"aa02\", "
                "TAG+=\"uaccess\"",
                "SUBSYSTEM==\"hidraw\", KERNELS==\"0003:10C4:AA02.*\", TAG+=\"uaccess\""}));
}

TEST(UdevRule, SaysWhereItGoesAndHowUdevTakesItUp) {
  const std::string text = UdevRuleText(device::kOmbrelVendorId, device::kOmbrelProductId);
  // The comment text must name the install path and the reload command; if either is missing, the
  // whole text is printed.
  EXPECT_NE(text.find("/etc/udev/rules.d/70-ombrel.rules"), std::string::npos) << text;
  EXPECT_NE(text.find("sudo udevadm control --reload-rules && sudo udevadm trigger"),
            std::string::npos)
      << text;
}

// One id with the two spellings expected for it: lower-case in the ATTRS values and upper-case
// inside the KERNELS name.
struct IdText {
  std::uint16_t id;
  const char* sysfsText;
  const char* kernelText;
};

class SysfsIdTexts : public ::testing::TestWithParam<IdText> {};

// sysfs writes four lower-case digits and the kernel's HID names four
// upper-case ones; any other spelling never matches.
TEST_P(SysfsIdTexts, MatchWhatSysfsAndTheKernelWrite) {
  // Vendor and product get the same id, so each spelling is looked for twice in the attribute rule
  // and twice in the kernel name.
  const auto rules = RuleLines(UdevRuleText(GetParam().id, GetParam().id));
  ASSERT_EQ(rules.size(), 2u);
  const std::string quoted = std::string("==\"") + GetParam().sysfsText + "\"";
  EXPECT_NE(rules[0].find("ATTRS{idVendor}" + quoted), std::string::npos) << rules[0];
  EXPECT_NE(rules[0].find("ATTRS{idProduct}" + quoted), std::string::npos) << rules[0];
  // For example, id 0x00AB gives KERNELS=="0003:00AB:00AB.*".
  const std::string kernelName = std::string("KERNELS==\"0003:") + GetParam().kernelText + ":" +
                                 GetParam().kernelText + ".*\"";
  EXPECT_NE(rules[1].find(kernelName), std::string::npos) << rules[1];
}

// The cases cover zero, leading zeros, a value with letters, the maximum and the real id, so both
// the four-digit padding and the letter case are checked.
INSTANTIATE_TEST_SUITE_P(UdevRule, SysfsIdTexts,
                         ::testing::Values(IdText{0x0000, "0000", "0000"},
                                         IdText{0x0001, "0001", "0001"},
                                         IdText{0x00AB, "00ab", "00AB"},
                                         IdText{0xFFFF, "ffff", "FFFF"},
                                         IdText{0x10C4, "10c4", "10C4"}));

}  // namespace
}  // namespace ombrel::app
