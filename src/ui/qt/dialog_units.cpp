#include "ui/qt/dialog_units.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace ombrel::ui::qt {
namespace {

constexpr int kHorizontalUnitsPerBase = 4;
constexpr int kVerticalUnitsPerBase = 8;
// The string Windows measures for the horizontal base unit.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetHalfLength = 26;
// Metric-compatible with the Windows sans faces first, then a common one.
constexpr std::array<const char*, 2> kFallbackFamilies{"Liberation Sans", "DejaVu Sans"};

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

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int alphabetWidth = metrics.horizontalAdvance(QString::fromLatin1(kAlphabet));
  // GdiGetCharDimensions' rounding of the average letter width.
  return {(alphabetWidth / kAlphabetHalfLength + 1) / 2, metrics.height()};
}

namespace {

QString ChooseFamily(const std::string& family) {
  QString chosen = QString::fromStdString(family);
  if (!chosen.isEmpty() && QFontDatabase::hasFamily(chosen)) return chosen;
  for (const char* fallback : kFallbackFamilies) {
    if (QFontDatabase::hasFamily(QString::fromLatin1(fallback)))
      return QString::fromLatin1(fallback);
  }
  return {};
}

}  // namespace

QFont ResolveDialogFont(const std::string& family, int pointSize) {
  // Asking the font database for a family it lacks runs fontconfig's
  // substitutions, a few milliseconds each time: every window uses the
  // same family, so the choice is made once.
  static std::map<std::string, QString> chosenFamilies;
  auto chosen = chosenFamilies.find(family);
  if (chosen == chosenFamilies.end())
    chosen = chosenFamilies.emplace(family, ChooseFamily(family)).first;
  QFont font;
  if (!chosen->second.isEmpty()) font.setFamily(chosen->second);
  font.setStyleHint(QFont::SansSerif);
  if (pointSize > 0) font.setPointSize(pointSize);
  return font;
}

}  // namespace ombrel::ui::qt
