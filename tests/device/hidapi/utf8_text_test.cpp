// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrel::device {
namespace {

// One case: the wide input and the UTF-8 it must turn into.
struct WideCase {
  std::string name;
  std::wstring wide;
  std::string utf8;
};

class WideToUtf8Test : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideToUtf8Test, EncodesEachCodePoint) {
  EXPECT_EQ(WideToUtf8(GetParam().wide), GetParam().utf8);
}

// The last row puts an unpaired surrogate in a wchar_t, where it becomes one replacement character
// and the following "a" is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, WideToUtf8Test,
    ::testing::Values(
        WideCase{"Empty", L"", ""}, WideCase{"Ascii", L"Ombrel HID", "Ombrel HID"},
        WideCase{"TwoByte", L"R\u00e9veil", "R\xC3\xA9veil"},
        WideCase{"ThreeByte", L"\u20ac", "\xE2\x82\xAC"},
        WideCase{"FourByte", L"\U0001F319", "\xF0\x9F\x8C\x99"},
        WideCase{"LastCodePoint", L"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        WideCase{"LoneSurrogateReplaced", std::wstring(1, static_cast<wchar_t>(0xD800)) + L"a",
                 "\xEF\xBF\xBD"
                 "a"}),
    [](const auto& row) { return row.param.name; });

// Only a 32-bit wchar_t holds values past Unicode.
TEST(WideToUtf8, ValuesBeyondUnicodeAreReplaced) {
  // The branch is picked at compile time. With a 16-bit wchar_t, 0x110000 would be cut down by the
  // cast and the check would test something else.
  if constexpr (sizeof(wchar_t) == 4) {
    EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
    // Casting -1 gives a value past Unicode whether wchar_t is signed or unsigned.
    EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(-1))), "\xEF\xBF\xBD");
  } else {
    GTEST_SKIP() << "wchar_t holds UTF-16 here";
  }
}

// The same texts through both widths of wchar_t: UTF-32 (Linux) and UTF-16
// (Windows), where a code point past U+FFFF takes a surrogate pair.
struct UnitsCase {
  // One text in three encodings, so the same row checks both the UTF-16 and the UTF-32 converter.
  std::string name;
  std::u16string utf16;
  std::u32string utf32;
  std::string utf8;
};

class UnitsToUtf8Test : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(UnitsToUtf8Test, Utf16) { EXPECT_EQ(Utf16ToUtf8(GetParam().utf16), GetParam().utf8); }

TEST_P(UnitsToUtf8Test, Utf32) { EXPECT_EQ(Utf32ToUtf8(GetParam().utf32), GetParam().utf8); }

INSTANTIATE_TEST_SUITE_P(
    Texts, UnitsToUtf8Test,
    ::testing::Values(
        UnitsCase{"Empty", u"", U"", ""},
        UnitsCase{"Accented", u"R\u00e9veil \u20ac", U"R\u00e9veil \u20ac",
                  "R\xC3\xA9veil \xE2\x82\xAC"},
        UnitsCase{"BeyondTheBasicPlane", u"a\U0001F319b", U"a\U0001F319b",
                  "a\xF0\x9F\x8C\x99"
                  "b"},
        UnitsCase{"LastCodePoint", u"\U0010FFFF", U"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        // Each side of every change of length: the shortest form only.
        UnitsCase{"LengthBoundaries", u"\u007F\u0080\u07FF\u0800\uFFFF\U00010000",
                  U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000",
                  "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80"}),
    [](const auto& row) { return row.param.name; });

// Units that are no text: each unpaired surrogate becomes one U+FFFD and the
// character after it is kept.
struct BrokenUtf16Case {
  std::string name;
  std::u16string utf16;
  std::string utf8;
};

class BrokenUtf16Test : public ::testing::TestWithParam<BrokenUtf16Case> {};

TEST_P(BrokenUtf16Test, ReplacesUnpairedSurrogates) {
  EXPECT_EQ(Utf16ToUtf8(GetParam().utf16), GetParam().utf8);
}

// In HighThenPair, the first high surrogate is followed by another high one, so it alone is
// replaced; the second pairs with the low surrogate into one four-byte character.
INSTANTIATE_TEST_SUITE_P(
    Units, BrokenUtf16Test,
    ::testing::Values(
        BrokenUtf16Case{"HighAtTheEnd", std::u16string(u"a") + char16_t{0xD83C},
                        "a\xEF\xBF\xBD"},
        BrokenUtf16Case{"HighBeforeAnother", std::u16string{char16_t{0xD83C}, u'x'},
                        "\xEF\xBF\xBDx"},
        BrokenUtf16Case{"LowAlone", std::u16string{char16_t{0xDF19}, u'x'}, "\xEF\xBF\xBDx"},
        BrokenUtf16Case{"HighThenPair",
                        std::u16string{char16_t{0xD83C}, char16_t{0xD83C}, char16_t{0xDF19}},
                        "\xEF\xBF\xBD\xF0\x9F\x8C\x99"}),
    [](const auto& row) { return row.param.name; });

// bufferSize is the length of the span passed in, and it counts the terminating NUL.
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
  // This reads up to the NUL the function must write. Without one, the read would run into the
  // guard byte.
  EXPECT_EQ(std::string(storage.data()), c.expected);
  EXPECT_EQ(storage[c.bufferSize], '#');
}

// A character that does not fit whole is dropped whole. "R" plus a two-byte character needs 4
// bytes with the NUL, so a 3-byte buffer keeps only "R".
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

// An empty span has no room for a NUL and is refused.
TEST(CopyTextToBuffer, EmptyBufferIsAnError) {
  EXPECT_EQ(CopyTextToBuffer("abc", {}), kHidInvalidBuffer);
}

}  // namespace
}  // namespace ombrel::device
