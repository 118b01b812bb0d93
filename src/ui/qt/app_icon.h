// SPDX-License-Identifier: GPL-3.0-or-later
// The application's icon resources, drawn for this tool (see
// resources/icons/make_icon.py).
#pragma once

#include <QIcon>

namespace ombrel::ui::qt {

// Icon resource `iconId` at every size shipped; a null icon for an ID this
// application does not have.
QIcon LoadAppIcon(int iconId);

}  // namespace ombrel::ui::qt
