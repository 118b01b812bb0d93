// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_strings.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrel::device {
namespace {

// Every character that DisplayText refuses becomes these three bytes.
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

struct ShownString {
  const char* name;
  std::string raw;
  std::string shown;
};

// Each row pairs a raw string with the text DisplayText must return for it.
class DisplayTexts : public ::testing::TestWithParam<ShownString> {};

TEST_P(DisplayTexts, ShowWhatCannotReorderOrBreakTheLine) {
  EXPECT_EQ(DisplayText(GetParam().raw), GetParam().shown);
}

// R keeps the expected strings short; each R stands for one replaced character.
const std::string R = kReplacement;

// The rows show that an incomplete sequence gives one replacement, as in "caf" + R, while each
// byte of a rejected complete sequence gives its own.
INSTANTIATE_TEST_SUITE_P(
    DeviceStrings, DisplayTexts,
    ::testing::Values(ShownString{"PlainAndAccentedStayAsTheyAre", "Ombrel Chambre 2 é€😀",
                                  "Ombrel Chambre 2 é€😀"},
                      ShownString{"LineBreaksAndTabs", "Ombrel\r\nFake line\t",
                                  "Ombrel" + R + R + "Fake line" + R},
                      ShownString{"NulAndDelete", std::string("a\0b\x7f", 4), "a" + R + "b" + R},
                      // Each side of the C0 and C1 ranges: U+001F and U+009F go,
                      // the space, U+007E and U+00A0 stay.
                      ShownString{"EdgesOfTheControlRanges", "a\x1F \x7E\xC2\x9F\xC2\xA0",
                                  "a" + R + " \x7E" + R + "\xC2\xA0"},
                      // U+0085 (next line) and U+009B (control sequence introducer)
                      ShownString{"C1Controls",
                                  "a\xC2\x85"
                                  "b\xC2\x9B",
                                  "a" + R + "b" + R},
                      // U+202E right-to-left override makes "lerbmO" read "Ombrel"
                      ShownString{"BidiOverride",
                                  "\xE2\x80\xAE"
                                  "lerbmO",
                                  R + "lerbmO"},
                      ShownString{
                          "BidiEmbeddingsAndIsolates",
                          "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x81\xA6\xE2\x81\xA7"
                          "\xE2\x81\xA8\xE2\x81\xA9",
                          R + R + R + R + R + R + R + R},
                      // U+2028 and U+2029 break the line in rich text as a line feed does
                      ShownString{"LineAndParagraphSeparators",
                                  "a\xE2\x80\xA8"
                                  "b\xE2\x80\xA9",
                                  "a" + R + "b" + R},
                      ShownString{"NeighboursOfTheBidiRangesStay",
                                  "\xE2\x80\xA9x\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
                                  R + "x\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
                      ShownString{"StrayContinuationBytes",
                                  "a\x80\xBF"
                                  "b",
                                  "a" + R + R + "b"},
                      ShownString{"CutSequenceAtTheEnd", "caf\xC3", "caf" + R},
                      ShownString{"CutSequenceBeforeAnotherCharacter", "\xE2\x82x", R + "x"},
                      ShownString{"OverlongSlash", "\xC0\xAF", R + R},
                      ShownString{"EncodedSurrogate", "\xED\xA0\x80", R + R + R},
                      ShownString{"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", R + R + R + R},
                      ShownString{"ImpossibleBytes", "\xFF\xFE", R + R}),
    [](const auto& row) { return std::string(row.param.name); });

// U+FFFD itself is kept, so text that has already been shown passes through a second time
// unchanged.
TEST(DeviceStrings, ShowingTwiceChangesNothingMore) {
  const std::string once = DisplayText(
      "\xE2\x80\xAE"
      "evil\n\xFF");
  EXPECT_EQ(DisplayText(once), once);
}

}  // namespace
}  // namespace ombrel::device
