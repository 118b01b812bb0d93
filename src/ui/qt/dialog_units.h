// Dialog units to pixels, mapped the way the Windows dialog manager maps
// them, so the templates keep their proportions with any font.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <string>

namespace ombrel::ui::qt {

// Pixels per 4 horizontal and per 8 vertical dialog units.
struct DialogBaseUnits {
  int x = 0;
  int y = 0;
};

// Windows' MulDiv: a * b / c, rounded half away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

QRect MapDialogRect(DialogBaseUnits base, int x, int y, int width, int height);
QSize MapDialogSize(DialogBaseUnits base, int width, int height);

// Horizontal base: the average width of the 52 Latin letters, rounded;
// vertical base: the font's height.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// The template's font; a face this machine lacks ("Microsoft Sans Serif")
// falls back to a close sans font.
QFont ResolveDialogFont(const std::string& family, int pointSize);

}  // namespace ombrel::ui::qt
