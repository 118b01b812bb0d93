// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ombrel::fields {
namespace {

// Arguments and result of StepWithWrap(position, delta, lower, upper).
struct StepCase {
  int position, delta, lower, upper, expected;
};

// Only a position at an end wraps to the other end; any other position steps plainly, as 2099 up
// gives 2100 and 65500 by 100 gives 65600 beyond the upper 65535.
TEST(FieldRules, StepWrapsAtBothEndsWithoutCarry) {
  const StepCase cases[] = {
      {59, +1, 0, 59, 0},         // minute up from 59
      {0, -1, 0, 59, 59},         // minute down from 00
      {23, +1, 0, 23, 0},         // hour up from 23
      {31, +1, 1, 31, 1},         // day up from 31
      {1, -1, 1, 31, 31},         // day down from 01
      {12, +1, 1, 12, 1},         // month up from 12
      {2399, +1, 2000, 2399, 2000},
      {2000, -1, 2000, 2399, 2399},
      {2099, +1, 2000, 2399, 2100},
      {30, +1, 0, 59, 31},
      {65500, +100, 0, 65535, 65600},  // not at an end: a plain step
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepWithWrap(c.position, c.delta, c.lower, c.upper), c.expected)
        << c.position << " by " << c.delta << " in " << c.lower << ".." << c.upper;
  }
}

// Blanks that end exactly where readable memory does: a parser that reads
// one byte past the text faults here in every build, not only under ASan.
class BlanksAtTheEndOfMemory {
 public:
  // On Unix two pages are mapped, the second is made unreadable and the text is placed so its last
  // blank is the last byte of the first page: for four blanks the text starts four bytes before
  // the guard page. Elsewhere a plain heap buffer holds it.
  explicit BlanksAtTheEndOfMemory(std::size_t count) : count_(count) {
#if defined(__unix__)
    page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* pages = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // A failed mapping leaves text_ null, so made() reports false and the test stops.
    if (pages == MAP_FAILED) return;
    pages_ = static_cast<char*>(pages);
    mprotect(pages_ + page_, page_, PROT_NONE);
    text_ = pages_ + page_ - count;
#else
    owned_ = std::make_unique<char[]>(count);
    text_ = owned_.get();
#endif
    std::memset(text_, ' ', count);
  }
  ~BlanksAtTheEndOfMemory() {
#if defined(__unix__)
    // Unmaps both pages only when the mapping succeeded.
    if (pages_ != nullptr) munmap(pages_, 2 * page_);
#endif
  }
  // Copies are deleted, since each copy would unmap the same pages.
  BlanksAtTheEndOfMemory(const BlanksAtTheEndOfMemory&) = delete;
  BlanksAtTheEndOfMemory& operator=(const BlanksAtTheEndOfMemory&) = delete;
  bool made() const { return text_ != nullptr; }
  std::string_view view() const { return {text_, count_}; }

 private:
  std::size_t count_;
  char* text_ = nullptr;
#if defined(__unix__)
  std::size_t page_ = 0;
  char* pages_ = nullptr;
#else
  std::unique_ptr<char[]> owned_;
#endif
};

// With one and with four blanks, the unsigned parse reads 0 and the typed parse bounds that 0 up
// to the day's lower bound 1.
TEST(FieldRules, AnAllBlankEntryReadsAsZeroWithinItsText) {
  for (const std::size_t blanks : {std::size_t{1}, std::size_t{4}}) {
    const BlanksAtTheEndOfMemory entry(blanks);
    ASSERT_TRUE(entry.made());
    EXPECT_EQ(ParseUnsignedDecimal(entry.view()), 0u) << blanks << " blanks";
    EXPECT_EQ(ParseTypedValue(entry.view(), 1, 31), 1) << blanks << " blanks";
  }
}

struct TypedCase {
  std::string text;
  int lower, upper, expected;
};

// Every result lies in lower..upper: text below the range, including partial years like "202",
// gives lower; "abc" reads as 0; a thirty-two digit number and 70000 give upper.
TEST(FieldRules, TypedTextIsBoundedToTheRange) {
  const TypedCase cases[] = {
      {"75", 0, 59, 59},
      {"0", 1, 31, 1},
      {"", 0, 23, 0},
      {"", 1, 31, 1},
      {"2", 2000, 2399, 2000},
      {"202", 2000, 2399, 2000},
      {"2024", 2000, 2399, 2024},
      {"2500", 2000, 2399, 2399},
      {"1999", 2000, 2399, 2000},
      {"abc", 0, 59, 0},
      // Longer than any integer type: bounded, never undefined.
      {"99999999999999999999999999999999", 0, 59, 59},
      {"70000", 0, 65535, 65535},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTypedValue(c.text, c.lower, c.upper), c.expected) << '"' << c.text << '"';
  }
}

// Surrounding blanks and a leading minus are accepted; empty text, blanks only, a trailing letter
// or a lone minus give no value.
TEST(FieldRules, ExchangeAcceptsOnlyIntegers) {
  EXPECT_EQ(ParseExchangedInteger("07"), 7);
  EXPECT_EQ(ParseExchangedInteger(" 12 "), 12);
  EXPECT_EQ(ParseExchangedInteger("-3"), -3);
  EXPECT_FALSE(ParseExchangedInteger(""));
  EXPECT_FALSE(ParseExchangedInteger("  "));
  EXPECT_FALSE(ParseExchangedInteger("1a"));
  EXPECT_FALSE(ParseExchangedInteger("-"));
}

// TwoDigits pads below ten and leaves wider numbers whole; FullYear is 2000 + century * 100 +
// year, and SplitYear(2100) gives century 1, year 0.
TEST(FieldRules, TwoDigitFormAndYearSplit) {
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(23), "23");
  EXPECT_EQ(TwoDigits(150), "150");
  EXPECT_EQ(FullYear(0, 17), 2017);
  EXPECT_EQ(FullYear(3, 99), 2399);
  const auto year = SplitYear(2100);
  EXPECT_EQ(year.century, 1);
  EXPECT_EQ(year.yearInCentury, 0);
}

}  // namespace
}  // namespace ombrel::fields
