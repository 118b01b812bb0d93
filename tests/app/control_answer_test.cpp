// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/control_answer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/named_case.h"

namespace ombrel::app {
namespace {

// Builds a state for dialog 102, control 1001, enabled, checked 1, with a fixed rectangle; only
// the text varies between tests.
ControlState ConnectButton(std::string text) {
  return {102, 1001, std::move(text), true, 1, {10, 20, 110, 46}};
}

// The expected string pins the key order and the absence of spaces, not just the values.
TEST(ControlAnswer, ControlStateIsOneCompactObjectInTheDocumentedKeyOrder) {
  EXPECT_EQ(OkAnswer(ControlStateJson(ConnectButton("&Déconnecter"))),
            R"(ok {"template":102,"id":1001,"text":"&Déconnecter","enabled":true,"checked":1,)"
            R"("rect":{"left":10,"top":20,"right":110,"bottom":46}})");
}

// `parsedBack` is what the JSON "text" field reads back. Each line-break character, NUL, invalid
// or cut UTF-8 byte and the bidi override becomes its own U+FFFD (EF BF BD), so "\r\n" gives two
// of them; quotes and backslashes come back unchanged.
struct AwkwardText {
  const char* name;
  std::string text;
  std::string parsedBack;
};

class AwkwardControlTexts : public ::testing::TestWithParam<AwkwardText> {};

// Whatever a control holds, the answer is one line of valid JSON.
TEST_P(AwkwardControlTexts, StayOneLineOfValidJson) {
  const std::string answer = OkAnswer(ControlStateJson(ConnectButton(GetParam().text)));
  EXPECT_EQ(answer.find('\n'), std::string::npos);
  EXPECT_EQ(answer.find('\r'), std::string::npos);
  ASSERT_TRUE(answer.starts_with("ok "));
  // With no callback and exceptions off, parse returns a discarded value on invalid input instead
  // of throwing, and the next line checks for it.
  const auto json = nlohmann::json::parse(answer.substr(3), nullptr, false);
  ASSERT_FALSE(json.is_discarded()) << answer;
  EXPECT_EQ(json["text"], GetParam().parsedBack);
}

INSTANTIATE_TEST_SUITE_P(
    ControlAnswer, AwkwardControlTexts,
    ::testing::Values(AwkwardText{"LineBreaks", "two\nlines\r\n",
                                "two\xEF\xBF\xBDlines\xEF\xBF\xBD\xEF\xBF\xBD"},
                    AwkwardText{"QuotesAndBackslashes", "say \"hi\" \\", "say \"hi\" \\"},
                    AwkwardText{"NotUtf8", "Ombrel \xff\xfe", "Ombrel \xEF\xBF\xBD\xEF\xBF\xBD"},
                    AwkwardText{"CutUtf8Sequence", "caf\xc3", "caf\xEF\xBF\xBD"},
                    AwkwardText{"NulInside", std::string("a\0b", 3),
                                "a\xEF\xBF\xBD"
                                "b"},
                    AwkwardText{"BidiOverride",
                                "\xE2\x80\xAE"
                                "lerbmO",
                                "\xEF\xBF\xBD"
                                "lerbmO"}),
    NamedCase());

TEST(ControlAnswer, ListsAreJsonArrays) {
  EXPECT_EQ(DialogListJson({102, 101}), "[102,101]");
  EXPECT_EQ(DialogListJson({}), "[]");
  // Paths get the same treatment as control texts: the quote is escaped and the newline becomes
  // U+FFFD.
  EXPECT_EQ(DevicePathsJson({"/dev/hidraw-virtual-1", "a\"b", "two\nlines"}),
            "[\"/dev/hidraw-virtual-1\",\"a\\\"b\",\"two\xEF\xBF\xBDlines\"]");
}

}  // namespace
}  // namespace ombrel::app
