// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog's texts in one of its languages, set on its window from
// the tables its relabelling reads.
#pragma once

#include "ui/qt/qt_dialog_window.h"

namespace ombrel::ui::qt::tests {

// The relabelled captions, the connect word and both lists' items of
// `language` (0 to 5).
void ShowInLanguage(QtDialogWindow& window, int language);

}  // namespace ombrel::ui::qt::tests
