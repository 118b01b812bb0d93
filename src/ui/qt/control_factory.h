// SPDX-License-Identifier: GPL-3.0-or-later
// One widget per template control, with the template's text, items,
// styles and initial state. Placing and wiring are the window's.
#pragma once

#include <QWidget>

#include "ui/dialog_template.h"

namespace ombrel::ui::qt {

// The widget's object name: "id" and the resource ID ("id1026", "id-1").
QString ControlObjectName(ControlId id);

// A new child of `parent` for `control`: QGroupBox, QLabel (static, frame,
// icon), QPushButton / QCheckBox / QRadioButton (non-toggling ones for the
// "manual" style), DialogEdit, DialogSpin, DialogComboBox, QListWidget or
// QSlider.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent);

}  // namespace ombrel::ui::qt
