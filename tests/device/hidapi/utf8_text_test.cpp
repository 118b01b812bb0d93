// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrel::device {
namespace {

struct WideCase {
  std::string name;
  std::wstring wide;
  std::string utf8;
};

class WideToUtf8Test : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideToUtf8Test, EncodesEachCodePoint) {
  EXPECT_EQ(WideToUtf8(GetParam().wide), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WideToUtf8Test,
    ::testing::Values(
        WideCase{"Empty", L"", ""}, WideCase{"Ascii", L"Ombrel HID", "Ombrel HID"},
        WideCase{"TwoByte", L"R\u00e9veil", "R\xC3\xA9veil"},
        WideCase{"ThreeByte", L"\u20ac", "\xE2\x82\xAC"},
        WideCase{"FourByte", std::wstring(1, static_cast<wchar_t>(0x1F319)), "\xF0\x9F\x8C\x99"},
        WideCase{"LastCodePoint", std::wstring(1, static_cast<wchar_t>(0x10FFFF)),
                 "\xF4\x8F\xBF\xBF"},
        WideCase{"LoneSurrogateReplaced", std::wstring(1, static_cast<wchar_t>(0xD800)) + L"a",
                 "\xEF\xBF\xBD"
                 "a"},
        WideCase{"BeyondUnicodeReplaced", std::wstring(1, static_cast<wchar_t>(0x110000)),
                 "\xEF\xBF\xBD"},
        WideCase{"NegativeReplaced", std::wstring(1, static_cast<wchar_t>(-1)), "\xEF\xBF\xBD"}),
    [](const auto& row) { return row.param.name; });

struct CopyCase {
  std::string name;
  std::string text;
  std::size_t bufferSize;
  std::string expected;
};

class CopyTextToBufferTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTextToBufferTest, CutsAtCharacterBoundaryAndTerminates) {
  const CopyCase& c = GetParam();
  // One guard byte past the buffer the function is given must stay untouched.
  std::vector<char> storage(c.bufferSize + 1, '#');
  ASSERT_EQ(CopyTextToBuffer(c.text, std::span<char>(storage.data(), c.bufferSize)), kHidSuccess);
  EXPECT_EQ(std::string(storage.data()), c.expected);
  EXPECT_EQ(storage[c.bufferSize], '#');
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, CopyTextToBufferTest,
    ::testing::Values(CopyCase{"Fits", "/dev/hidraw0", 260, "/dev/hidraw0"},
                      CopyCase{"ExactFit", "abc", 4, "abc"},
                      CopyCase{"CutAscii", "abcdef", 4, "abc"},
                      CopyCase{"OnlyRoomForNul", "abc", 1, ""},
                      CopyCase{"NeverSplitsTwoByte", "R\xC3\xA9veil", 3, "R"},
                      CopyCase{"KeepsWholeTwoByte", "R\xC3\xA9veil", 4, "R\xC3\xA9"},
                      CopyCase{"NeverSplitsFourByte", "a\xF0\x9F\x8C\x99", 5, "a"}),
    [](const auto& row) { return row.param.name; });

TEST(CopyTextToBuffer, EmptyBufferIsAnError) {
  EXPECT_EQ(CopyTextToBuffer("abc", {}), kHidInvalidBuffer);
}

}  // namespace
}  // namespace ombrel::device
