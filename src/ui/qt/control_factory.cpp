// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/control_factory.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QSlider>

#include "ui/qt/app_icon.h"
#include "ui/qt/dialog_buttons.h"
#include "ui/qt/dialog_combo_box.h"
#include "ui/qt/dialog_edit.h"
#include "ui/qt/dialog_spin.h"

namespace ombrel::ui::qt {
namespace {

// SS_ICON statics show the icon at the system's icon size.
constexpr int kIconPixels = 32;

QString TextOf(const ControlTemplate& control) { return QString::fromStdString(control.text); }

QWidget* CreateGroupBox(const ControlTemplate& control, QWidget* parent) {
  auto* group = new QGroupBox(TextOf(control), parent);
  // A group box only frames the controls: it takes no click, whichever
  // control it lies over, and paints beneath them all.
  group->setAttribute(Qt::WA_TransparentForMouseEvents);
  group->lower();
  return group;
}

QWidget* CreateStatic(const ControlTemplate& control, QWidget* parent) {
  auto* label = new QLabel(TextOf(control), parent);
  // One line from the top; no wrapping: a text the stand-in font draws a
  // pixel wider than the original's would lose its wrapped word below the label.
  label->setAlignment(Qt::AlignTop | (control.HasStyle("right") ? Qt::AlignRight : Qt::AlignLeft));
  return label;
}

QWidget* CreateFrame(QWidget* parent) {
  auto* frame = new QLabel(parent);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette blackLine = frame->palette();
  blackLine.setColor(QPalette::WindowText, Qt::black);
  frame->setPalette(blackLine);
  frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return frame;
}

QWidget* CreateIcon(const ControlTemplate& control, QWidget* parent) {
  auto* label = new QLabel(parent);
  bool isNumber = false;
  const int iconId = TextOf(control).toInt(&isNumber);
  if (isNumber) label->setPixmap(LoadAppIcon(iconId).pixmap(kIconPixels, kIconPixels));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QWidget* CreatePushButton(const ControlTemplate& control, QWidget* parent) {
  auto* button = new QPushButton(TextOf(control), parent);
  button->setDefault(control.HasStyle("default"));
  return button;
}

QWidget* CreateCheckBox(const ControlTemplate& control, QWidget* parent) {
  const bool manual = control.HasStyle("manual");
  if (control.HasStyle("pushlike")) {
    QPushButton* button = manual ? new ManualPushLikeButton(TextOf(control), parent)
                                 : new QPushButton(TextOf(control), parent);
    button->setCheckable(true);
    // Enter belongs to the dialog's default button, not to a check box.
    button->setAutoDefault(false);
    return button;
  }
  return manual ? new ManualCheckBox(TextOf(control), parent)
                : new QCheckBox(TextOf(control), parent);
}

QWidget* CreateRadioButton(const ControlTemplate& control, QWidget* parent) {
  QRadioButton* radio = control.HasStyle("manual") ? new ManualRadioButton(TextOf(control), parent)
                                                   : new QRadioButton(TextOf(control), parent);
  // Exclusion follows the template's groups, set up by the window.
  radio->setAutoExclusive(false);
  return radio;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
  auto* edit = new DialogEdit(control.HasStyle("number"), parent);
  // Opaque over the dialog's own colour, a changed edit repaints alone and
  // not the group box beneath it, whose title is laid out anew each time.
  edit->setBackgroundRole(QPalette::Window);
  edit->setAutoFillBackground(true);
  edit->setText(TextOf(control));
  if (control.HasStyle("center")) edit->setAlignment(Qt::AlignCenter);
  if (control.HasStyle("right")) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return edit;
}

QWidget* CreateSpin(const ControlTemplate& control, QWidget* parent) {
  SpinOptions options;
  options.wrap = control.HasStyle("wrap");
  options.arrowKeys = control.HasStyle("arrowkeys");
  options.noThousands = control.HasStyle("nothousands");
  return new DialogSpin(options, parent);
}

QWidget* CreateComboBox(const ControlTemplate& control, QWidget* parent) {
  auto* combo = new DialogComboBox(parent);
  for (const auto& item : control.items) combo->addItem(QString::fromStdString(item));
  // A drop-down list starts with no item selected.
  combo->setCurrentIndex(-1);
  return combo;
}

QWidget* CreateListBox(const ControlTemplate& control, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const auto& item : control.items) list->addItem(QString::fromStdString(item));
  return list;
}

QWidget* CreateTrackbar(const ControlTemplate& control, QWidget* parent) {
  auto* slider = new QSlider(control.HasStyle("vertical") ? Qt::Vertical : Qt::Horizontal, parent);
  slider->setTickPosition(control.HasStyle("noticks") ? QSlider::NoTicks : QSlider::TicksBelow);
  return slider;
}

QWidget* CreateByKind(const ControlTemplate& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::GroupBox:
      return CreateGroupBox(control, parent);
    case ControlKind::Static:
      return CreateStatic(control, parent);
    case ControlKind::Frame:
      return CreateFrame(parent);
    case ControlKind::Icon:
      return CreateIcon(control, parent);
    case ControlKind::PushButton:
      return CreatePushButton(control, parent);
    case ControlKind::CheckBox:
      return CreateCheckBox(control, parent);
    case ControlKind::RadioButton:
      return CreateRadioButton(control, parent);
    case ControlKind::Edit:
      return CreateEdit(control, parent);
    case ControlKind::Spin:
      return CreateSpin(control, parent);
    case ControlKind::ComboBox:
      return CreateComboBox(control, parent);
    case ControlKind::ListBox:
      return CreateListBox(control, parent);
    case ControlKind::Trackbar:
      return CreateTrackbar(control, parent);
  }
  return new QWidget(parent);
}

}  // namespace

QString ControlObjectName(ControlId id) { return QStringLiteral("id%1").arg(id); }

QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent) {
  QWidget* widget = CreateByKind(control, parent);
  widget->setObjectName(ControlObjectName(control.id));
  widget->setEnabled(!control.disabled);
  if (control.hidden) widget->setHidden(true);
  return widget;
}

}  // namespace ombrel::ui::qt
