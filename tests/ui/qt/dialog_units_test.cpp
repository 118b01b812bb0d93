// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units become pixels as Windows maps them: origin and size each
// scaled by the template font's base units, rounded like MulDiv.
#include <QComboBox>
#include <QFontDatabase>
#include <ostream>

#include "ui/dialog_template.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/qt_window_test.h"

namespace ombrel::ui::qt::tests {
namespace {

struct MulDivCase {
  int a, b, c, result;
};

void PrintTo(const MulDivCase& row, std::ostream* out) {
  *out << row.a << " * " << row.b << " / " << row.c;
}

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsHalfAwayFromZero) {
  const MulDivCase& row = GetParam();
  EXPECT_EQ(MulDiv(row.a, row.b, row.c), row.result);
}

INSTANTIATE_TEST_SUITE_P(Units, MulDivTest,
                         ::testing::Values(MulDivCase{197, 6, 4, 296},  // 295.5
                                           MulDivCase{19, 13, 8, 31},   // 30.875
                                           MulDivCase{50, 6, 4, 75},    // exact
                                           MulDivCase{9, 13, 8, 15},    // 14.625
                                           MulDivCase{-3, 6, 4, -5},    // -4.5
                                           MulDivCase{5, 1, 0, -1}));   // no divisor

TEST(DialogUnitsTest, OriginAndSizeMapSeparately) {
  const DialogBaseUnits base{6, 13};
  // 197+50 units would map to 371 as a far corner; Windows maps the size.
  EXPECT_EQ(MapDialogRect(base, 197, 19, 50, 16), QRect(296, 31, 75, 26));
  EXPECT_EQ(MapDialogSize(base, 343, 239), QSize(515, 388));
}

TEST(DialogUnitsTest, MissingFaceFallsBackToAnInstalledSansFontAsWideAsTheOriginal) {
  const QFont font = ResolveDialogFont("Microsoft Sans Serif", 8);
  EXPECT_TRUE(QFontDatabase::hasFamily(font.family())) << font.family().toStdString();
  // The largest size whose average letter is no wider than the original's.
  const int originalAverage = TemplateBaseUnits(8).x;
  EXPECT_LE(AverageLetterWidth(font), originalAverage);
  QFont larger = font;
  larger.setPixelSize(font.pixelSize() + 1);
  EXPECT_GT(AverageLetterWidth(larger), originalAverage);
}

TEST(DialogUnitsTest, TemplateBaseUnitsFollowTheOriginalFontsSize) {
  const DialogBaseUnits eight = TemplateBaseUnits(8);
  const DialogBaseUnits sixteen = TemplateBaseUnits(16);
  EXPECT_EQ(sixteen.x, 2 * eight.x);
  EXPECT_EQ(sixteen.y, 2 * eight.y);
  // A template without a size gets the original's 8 points.
  EXPECT_EQ(TemplateBaseUnits(0).x, eight.x);
  EXPECT_EQ(TemplateBaseUnits(-3).y, eight.y);
}

TEST_F(QtWindowTest, ControlsArePlacedInTheOriginalsDialogUnits) {
  ASSERT_TRUE(ShowResource(kAboutDialogId));
  const DialogBaseUnits base = TemplateBaseUnits(8);
  EXPECT_EQ(window_->baseUnits().x, base.x);
  EXPECT_EQ(window_->baseUnits().y, base.y);
  EXPECT_EQ(Control<QWidget>(IDOK)->geometry(), MapDialogRect(base, 197, 19, 50, 16));
  EXPECT_EQ(window_->clientArea()->size(), MapDialogSize(base, 253, 54));
}

TEST_F(QtWindowTest, ClosedDropDownListTakesItsNaturalHeight) {
  ASSERT_TRUE(ShowResource(kMainDialogId));
  auto* devices = Control<QComboBox>(1000);
  ASSERT_NE(devices, nullptr);
  const QRect mapped = MapDialogRect(window_->baseUnits(), 12, 18, 318, 30);
  EXPECT_EQ(devices->geometry().topLeft(), mapped.topLeft());
  EXPECT_EQ(devices->width(), mapped.width());
  // The template's 30 units are the dropped list's height, not the box's.
  EXPECT_EQ(devices->height(), devices->sizeHint().height());
  EXPECT_LT(devices->height(), mapped.height());
}

}  // namespace
}  // namespace ombrel::ui::qt::tests
