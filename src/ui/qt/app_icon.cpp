// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/app_icon.h"

#include <QPixmap>

#include "ui/dialog_template.h"
#include "ui/qt/deferred_icon_engine.h"

// The artwork is XPM text, which is C: the build needs no resource compiler.
#include "../../../resources/icons/ombrel_icon_16.xpm"
#include "../../../resources/icons/ombrel_icon_32.xpm"
#include "../../../resources/icons/ombrel_icon_64.xpm"

namespace ombrel::ui::qt {

QIcon LoadAppIcon(int iconId) {
  if (iconId != kIconId) return {};
  // Read from its XPM text when first drawn: a window's icon is only drawn
  // where the window system shows one.
  static const QIcon icon(new DeferredIconEngine([] {
    QIcon sizes;
    sizes.addPixmap(QPixmap(ombrel_icon_16));
    sizes.addPixmap(QPixmap(ombrel_icon_32));
    sizes.addPixmap(QPixmap(ombrel_icon_64));
    return sizes;
  }));
  return icon;
}

}  // namespace ombrel::ui::qt
