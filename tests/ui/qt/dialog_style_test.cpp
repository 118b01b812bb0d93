// SPDX-License-Identifier: GPL-3.0-or-later
// An edit's panel copied from the cache looks as the style itself draws it,
// whatever the size, state and palette of the panels drawn before it.
#include "ui/qt/dialog_style.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cstdlib>
#include <memory>
#include <string>

namespace ombrel::ui::qt::tests {
namespace {

constexpr QSize kCanvas(80, 40);
// Composing the drawn panel over the background in two steps rounds each
// channel at most this far from drawing it straight onto the background.
constexpr int kRoundingLevels = 2;

struct PanelCase {
  std::string name;
  QRect rect;
  QStyle::State state;
  const QPalette* palette;  // the edit's, kept: a palette's copies share its cache key
  qreal scale;              // of the painter
};

QImage Draw(const QStyle& style, const PanelCase& panel) {
  QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(240, 240, 240));
  QPainter painter(&image);
  painter.scale(panel.scale, panel.scale);
  QStyleOptionFrame option;
  option.rect = panel.rect;
  option.state = panel.state;
  option.lineWidth = 1;
  option.palette = *panel.palette;
  style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, nullptr);
  return image;
}

int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      for (const int difference :
           {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
        largest = std::max(largest, std::abs(difference));
      }
    }
  }
  return largest;
}

TEST(DialogStyleTest, CopiedPanelLooksAsTheStyleDrawsIt) {
  const QStyle::State enabled = QStyle::State_Enabled | QStyle::State_Active;
  QPalette white;
  white.setColor(QPalette::Base, Qt::white);
  QPalette yellow = white;
  yellow.setColor(QPalette::Base, Qt::yellow);
  // In this order each case after the first finds panels of other states
  // and sizes in the cache; a repeated case is drawn from it.
  const PanelCase cases[] = {
      {"plain", {5, 7, 30, 16}, enabled, &white, 1},
      {"plain again", {5, 7, 30, 16}, enabled, &white, 1},
      {"focused", {5, 7, 30, 16}, enabled | QStyle::State_HasFocus, &white, 1},
      {"disabled", {5, 7, 30, 16}, QStyle::State_Active, &white, 1},
      {"elsewhere", {40, 2, 30, 16}, enabled, &white, 1},
      {"wider", {5, 7, 60, 16}, enabled, &white, 1},
      {"other background", {5, 7, 30, 16}, enabled, &yellow, 1},
      {"scaled painter", {5, 7, 30, 16}, enabled, &white, 1.5},
  };
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
  DialogStyle caching(QStyleFactory::create(QStringLiteral("Fusion")));
  for (const PanelCase& panel : cases) {
    const QImage expected = Draw(*plain, panel);
    const QImage drawn = Draw(caching, panel);
    EXPECT_LE(LargestDifference(expected, drawn), kRoundingLevels) << panel.name;
  }
  // Focus changes the panel, so equal pictures above are no accident.
  EXPECT_GT(LargestDifference(Draw(*plain, cases[0]), Draw(*plain, cases[2])), kRoundingLevels);
}

// A base style that counts the standard icons asked of it.
class CountingStyle : public QProxyStyle {
 public:
  CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    ++asked;
    return QProxyStyle::standardIcon(which, option, widget);
  }
  mutable int asked = 0;
};

TEST(DialogStyleTest, StandardIconIsMadeWhenFirstDrawnAndLooksAsTheStyles) {
  auto* counting = new CountingStyle;  // owned by the dialog style
  DialogStyle style(counting);
  const QIcon icon =
      style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(counting->asked, 0);

  const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
  const QImage expected =
      plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16, 16).toImage();
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(icon.pixmap(16, 16).toImage(), expected);
  EXPECT_EQ(QIcon(icon).pixmap(16, 16).toImage(), expected);
  EXPECT_EQ(counting->asked, 1);
}

}  // namespace
}  // namespace ombrel::ui::qt::tests
