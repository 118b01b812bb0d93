// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/control_line_reader.h"

#include <gtest/gtest.h>

namespace ombrel::app {
namespace {

// Turns a brace list into the vector type Append returns, so results compare directly.
std::vector<ReceivedLine> Lines(std::initializer_list<ReceivedLine> lines) { return lines; }
ReceivedLine Text(std::string text) { return {std::move(text), false}; }
// What the reader yields for an over-limit line: empty text with the flag set.
const ReceivedLine kTooLong{{}, true};

TEST(ControlLineReader, JoinsLinesSplitAcrossReadsAndCutsSeveralOutOfOne) {
  ControlLineReader reader;
  // A line split across reads is held until its newline arrives; "\r\n" loses both bytes, and
  // "quit" waits for the next Append.
  EXPECT_TRUE(reader.Append("cont").empty());
  EXPECT_EQ(reader.Append("rol 102 1001\nplug 1\r\nquit"),
            Lines({Text("control 102 1001"), Text("plug 1")}));
  EXPECT_EQ(reader.Append("\n"), Lines({Text("quit")}));
}

TEST(ControlLineReader, SkipsBlankLines) {
  ControlLineReader reader;
  EXPECT_EQ(reader.Append("\n\r\n\ndialogs\n\n"), Lines({Text("dialogs")}));
}

TEST(ControlLineReader, TakesALineOfExactlyTheLimitWithOrWithoutCarriageReturn) {
  // The limit of 8 counts the text only, so a "\r" before the newline does not push a line over
  // it.
  ControlLineReader reader(8);
  EXPECT_EQ(reader.Append("12345678\n12345678\r\n"),
            Lines({Text("12345678"), Text("12345678")}));
}

TEST(ControlLineReader, ReportsALongLineOnceAndGoesOnWithTheNext) {
  ControlLineReader reader(8);
  // "123456789" is 9 bytes, one over the limit, so it is reported once and the next line still
  // comes through.
  EXPECT_EQ(reader.Append("123456789\nquit\n"), Lines({kTooLong, Text("quit")}));
  // A ninth byte that is a lone "\r" does not make a line fit.
  EXPECT_EQ(reader.Append("12345678\r\r\n"), Lines({kTooLong}));
}

TEST(ControlLineReader, DropsTheBytesOfAnEndlessLineInsteadOfHoldingThem) {
  // Four million bytes without a newline yield nothing; then the newline ends them as one too-long
  // line.
  ControlLineReader reader(8);
  for (int chunk = 0; chunk < 1000; ++chunk) {
    EXPECT_TRUE(reader.Append(std::string(4096, 'x')).empty());
  }
  // Nothing of the long line leaks into the one after it.
  EXPECT_EQ(reader.Append("\nquit\n"), Lines({kTooLong, Text("quit")}));
}

}  // namespace
}  // namespace ombrel::app
