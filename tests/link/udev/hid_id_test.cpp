// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/udev/hid_id.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrel::link {
namespace {

// Each row gives a HID_ID text, what ParseHidId must return for it (nullopt when malformed), and
// whether IsOmbrelHidId accepts it.
struct HidIdCase {
  std::string name;
  std::string text;
  std::optional<HidId> parsed;
  bool ombrel;
};

class HidIdTest : public ::testing::TestWithParam<HidIdCase> {};

TEST_P(HidIdTest, ParsesAndMatches) {
  EXPECT_EQ(ParseHidId(GetParam().text), GetParam().parsed);
  // Parsing and matching are checked apart: the OtherBus row parses with bus 5 and still matches,
  // so the match rests on vendor and product only.
  EXPECT_EQ(IsOmbrelHidId(GetParam().text), GetParam().ombrel);
}

// Bus numbers as the first hex field of the text carries them.
constexpr std::uint32_t kUsbBus = 3;
constexpr std::uint32_t kBluetoothBus = 5;

// TooManyDigits fails with nine vendor digits, while VendorBeyondSixteenBits parses its eight
// digits to 0x110C4 yet does not match; the TrailingNewline row shows the text must arrive already
// stripped.
INSTANTIATE_TEST_SUITE_P(
    Properties, HidIdTest,
    ::testing::Values(
        HidIdCase{"OmbrelOnUsb", "0003:000010C4:0000AA02", HidId{kUsbBus, 0x10C4, 0xAA02}, true},
        HidIdCase{"LowerCaseHex", "0003:000010c4:0000aa02", HidId{kUsbBus, 0x10C4, 0xAA02}, true},
        HidIdCase{"OtherBus", "0005:000010C4:0000AA02", HidId{kBluetoothBus, 0x10C4, 0xAA02}, true},
        HidIdCase{"OtherProductOfVendor", "0003:000010C4:0000EA60", HidId{kUsbBus, 0x10C4, 0xEA60},
                  false},
        HidIdCase{"OtherVendor", "0003:0000046D:0000AA02", HidId{kUsbBus, 0x046D, 0xAA02}, false},
        HidIdCase{"VendorBeyondSixteenBits", "0003:000110C4:0000AA02",
                  HidId{kUsbBus, 0x110C4, 0xAA02}, false},
        HidIdCase{"Empty", "", std::nullopt, false},
        HidIdCase{"TwoFields", "0003:000010C4", std::nullopt, false},
        HidIdCase{"FourFields", "0003:000010C4:0000AA02:0000", std::nullopt, false},
        HidIdCase{"EmptyField", "0003::0000AA02", std::nullopt, false},
        HidIdCase{"TooManyDigits", "0003:0000010C4:0000AA02", std::nullopt, false},
        HidIdCase{"NotHex", "0003:000010G4:0000AA02", std::nullopt, false},
        HidIdCase{"Signed", "0003:-00010C4:0000AA02", std::nullopt, false},
        HidIdCase{"TrailingNewline", "0003:000010C4:0000AA02\n", std::nullopt, false}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace ombrel::link
