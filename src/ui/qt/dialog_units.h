// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units to pixels, mapped the way the Windows dialog manager maps
// them, with the base units the templates' font had there, so the dialogs
// keep the original's size and proportions whatever font stands in for it.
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

// The template font's base units on the original platform: Microsoft Sans
// Serif at 8 points gives 6 x 13 pixels at 96 DPI; other sizes and screen
// resolutions in proportion. A size of 0 or less is taken as 8 points,
// one above 72 as 72.
DialogBaseUnits TemplateBaseUnits(int pointSize);

// The average width of the 52 Latin letters, before Windows rounds it.
qreal AverageLetterWidth(const QFont& font);

// The template's face, or a close sans face where this machine lacks it
// ("Microsoft Sans Serif"), at the largest pixel size up to the template's
// whose average letter is no wider than the template font's horizontal
// base unit: texts then take no more room than the original gave them.
QFont ResolveDialogFont(const std::string& family, int pointSize);

}  // namespace ombrel::ui::qt
