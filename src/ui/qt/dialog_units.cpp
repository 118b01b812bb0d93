// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dialog_units.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>

namespace ombrel::ui::qt {
namespace {

constexpr int kHorizontalUnitsPerBase = 4;
constexpr int kVerticalUnitsPerBase = 8;
// Microsoft Sans Serif's base units at 8 points on a 96 DPI screen.
constexpr int kOriginalPointSize = 8;
constexpr int kOriginalDpi = 96;
constexpr int kOriginalBaseX = 6;
constexpr int kOriginalBaseY = 13;
// Beyond this a template's size is taken as this: the search stays short.
constexpr int kLargestPointSize = 72;
constexpr int kPointsPerInch = 72;
// The string Windows measures for the horizontal base unit.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetLength = 52;
// Metric-compatible with the Windows sans faces first, then a common one.
constexpr std::array<const char*, 2> kFallbackFamilies{"Liberation Sans", "DejaVu Sans"};

int UsablePointSize(int pointSize) {
  return pointSize <= 0 ? kOriginalPointSize : std::min(pointSize, kLargestPointSize);
}

// The resolution fonts are sized for: the screen's, as QFontMetrics takes it.
int FontDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpi = screen == nullptr ? 0 : qRound(screen->logicalDotsPerInchY());
  return dpi > 0 ? dpi : kOriginalDpi;
}

QString ChooseFamily(const std::string& family) {
  QString chosen = QString::fromStdString(family);
  if (!chosen.isEmpty() && QFontDatabase::hasFamily(chosen)) return chosen;
  for (const char* fallback : kFallbackFamilies) {
    if (QFontDatabase::hasFamily(QString::fromLatin1(fallback)))
      return QString::fromLatin1(fallback);
  }
  return {};
}

QFont FontOfPixels(const QString& family, int pixels) {
  QFont font;
  if (!family.isEmpty()) font.setFamily(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

QFont FitFont(const QString& family, int pointSize, int dpi) {
  const qreal originalAverage =
      static_cast<qreal>(kOriginalBaseX) * pointSize * dpi / (kOriginalPointSize * kOriginalDpi);
  // The largest size in 1 .. the nominal one whose letters are no wider.
  int fits = 1;
  int tooWide = MulDiv(pointSize, dpi, kPointsPerInch) + 1;
  while (tooWide - fits > 1) {
    const int middle = fits + (tooWide - fits) / 2;
    if (AverageLetterWidth(FontOfPixels(family, middle)) <= originalAverage) {
      fits = middle;
    } else {
      tooWide = middle;
    }
  }
  return FontOfPixels(family, fits);
}

}  // namespace

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t half = std::llabs(c) / 2;
  const bool negative = (product < 0) != (c < 0);
  const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

QRect MapDialogRect(DialogBaseUnits base, int x, int y, int width, int height) {
  // Windows maps origin and size separately, not the far corner.
  return QRect(MulDiv(x, base.x, kHorizontalUnitsPerBase), MulDiv(y, base.y, kVerticalUnitsPerBase),
               MulDiv(width, base.x, kHorizontalUnitsPerBase),
               MulDiv(height, base.y, kVerticalUnitsPerBase));
}

QSize MapDialogSize(DialogBaseUnits base, int width, int height) {
  return QSize(MulDiv(width, base.x, kHorizontalUnitsPerBase),
               MulDiv(height, base.y, kVerticalUnitsPerBase));
}

DialogBaseUnits TemplateBaseUnits(int pointSize) {
  const int scale = UsablePointSize(pointSize) * FontDpi();
  const int originalScale = kOriginalPointSize * kOriginalDpi;
  return {MulDiv(kOriginalBaseX, scale, originalScale),
          MulDiv(kOriginalBaseY, scale, originalScale)};
}

qreal AverageLetterWidth(const QFont& font) {
  return QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(kAlphabet)) / kAlphabetLength;
}

QFont ResolveDialogFont(const std::string& family, int pointSize) {
  // Asking the font database for a family it lacks runs fontconfig's
  // substitutions, a few milliseconds each time, and the size is measured
  // out: every window uses the same font, so the choice is made once.
  static std::map<std::tuple<std::string, int, int>, QFont> chosenFonts;
  const int usable = UsablePointSize(pointSize);
  const int dpi = FontDpi();
  const auto key = std::make_tuple(family, usable, dpi);
  auto chosen = chosenFonts.find(key);
  if (chosen == chosenFonts.end()) {
    chosen = chosenFonts.emplace(key, FitFont(ChooseFamily(family), usable, dpi)).first;
  }
  return chosen->second;
}

}  // namespace ombrel::ui::qt
