// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in dialog and menu templates: every place that holds an int takes
// integers that fit and refuses the template for anything else, instead of
// converting a float or a huge number out of range.
#include <gtest/gtest.h>

#include <string>

#include "ui/dialog_template.h"

namespace ombrel::ui {
namespace {

// The template `shape` with `number` in place of its marker `N`.
std::string WithNumber(std::string shape, const std::string& number) {
  // Only the first N is replaced; each shape below holds exactly one capital N, so "Sans" or
  // "static" never takes the number, e.g. the first shape with "2.5" becomes {"id": 2.5, ...}.
  shape.replace(shape.find('N'), 1, number);
  return shape;
}

// Each shape puts the marker in a different int field (ids, size, font size, menu, rect
// coordinates) and keeps everything else valid, so a refusal can only come from the number.
constexpr const char* kDialogShapes[] = {
    R"({"id": N, "size": [10, 10], "controls": []})",
    R"({"id": 1, "size": [N, 10], "controls": []})",
    R"({"id": 1, "size": [10, N], "controls": []})",
    R"({"id": 1, "size": [10, 10], "font": ["Sans", N], "controls": []})",
    R"({"id": 1, "size": [10, 10], "menu": N, "controls": []})",
    R"({"id": 1, "size": [10, 10], "controls": [{"id": N, "kind": "static", "rect": [0, 0, 1, 1]}]})",
    R"({"id": 1, "size": [10, 10], "controls": [{"kind": "static", "rect": [N, 0, 1, 1]}]})",
    R"({"id": 1, "size": [10, 10], "controls": [{"kind": "static", "rect": [0, 0, 1, N]}]})",
};

constexpr const char* kMenuShapes[] = {
    R"({"id": N, "items": []})",
    R"({"id": 1, "items": [{"text": "&File", "popup": [{"command": N}]}]})",
};

// The parameter is the raw JSON text spliced in for N, so every value below meets every shape of
// both tests.
class TemplateNumberTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TemplateNumberTest, DialogRefusesNumbersOutsideInt) {
  for (const char* shape : kDialogShapes) {
    // The shape is streamed so a failure names the field that accepted the number.
    EXPECT_FALSE(ParseDialogTemplate(WithNumber(shape, GetParam()))) << shape;
  }
}

TEST_P(TemplateNumberTest, MenuRefusesNumbersOutsideInt) {
  for (const char* shape : kMenuShapes) {
    EXPECT_FALSE(ParseMenuTemplate(WithNumber(shape, GetParam()))) << shape;
  }
}

// The values are one past each end of int, a long digit run, floats with and without a fraction or
// exponent, a 64-bit maximum, a quoted number and null.
INSTANTIATE_TEST_SUITE_P(NotAnInt, TemplateNumberTest,
                         ::testing::Values("66666666666666666138", "1e300", "-1e300", "2.5",
                                           "2147483648", "-2147483649", "18446744073709551615",
                                           "\"7\"", "null"));

TEST(TemplateNumbers, IntegersAtTheEndsOfIntAreKept) {
  // Each int field holds one end of the range or a small negative, and all must come back
  // unchanged.
  const auto dialog = ParseDialogTemplate(
      R"({"id": 2147483647, "size": [-2147483648, 0], "font": ["Sans", 9], "menu": 132,
          "controls": [{"id": -1, "kind": "static", "rect": [-5, 2147483647, 0, 1]}]})");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->id, 2147483647);
  EXPECT_EQ(dialog->width, -2147483648);
  EXPECT_EQ(dialog->fontPointSize, 9);
  EXPECT_EQ(dialog->menuId, 132);
  ASSERT_EQ(dialog->controls.size(), 1u);
  // The control id -1 reads back as IDC_STATIC.
  EXPECT_EQ(dialog->controls[0].id, IDC_STATIC);
  EXPECT_EQ(dialog->controls[0].x, -5);
  EXPECT_EQ(dialog->controls[0].y, 2147483647);

  const auto menu = ParseMenuTemplate(R"({"id": 132, "items": [{"popup": [{"command": 32787}]}]})");
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->items.size(), 1u);
  ASSERT_EQ(menu->items[0].popup.size(), 1u);
  EXPECT_EQ(menu->items[0].popup[0].command, 32787);
}

}  // namespace
}  // namespace ombrel::ui
