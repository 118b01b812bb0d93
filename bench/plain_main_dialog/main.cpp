// SPDX-License-Identifier: GPL-3.0-or-later
// The fair start-up and memory floor: the main dialog built the usual Qt
// Widgets way, one widget per control of the same template (the same
// geometry, texts, items and menu, from resources/dialogs and
// resources/menus), with no dialog layer between them. Prints "ready" once
// it is painted, as the tool's --exit-when-ready does, and ends.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "ui/dialog_template.h"
#include "ui/qt/dialog_units.h"
#include "ui/resource_ids.h"

namespace {

using ombrel::ui::ControlKind;
using ombrel::ui::ControlTemplate;

class PlainDialog : public QDialog {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QDialog::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    // Posting with a zero delay lets the current paint finish first; `painted_` keeps later paint
    // events from posting again.
    QTimer::singleShot(0, this, [this] {
      std::fputs("ready\n", stdout);
      std::fflush(stdout);
      done(0);
      QCoreApplication::quit();
    });
  }

 private:
  bool painted_ = false;
};

// Template texts are taken as UTF-8.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// Maps each template control kind to the nearest stock widget, owned by `parent`. Static, Frame
// and Icon all become labels, Spin gets an empty spin box, and only ComboBox gets its template
// items. Any kind the switch does not return for falls back to a bare QWidget, so the caller can
// always place something.
QWidget* MakeWidget(const ControlTemplate& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::GroupBox:
      return new QGroupBox(Text(control.text), parent);
    case ControlKind::Static:
    case ControlKind::Frame:
    case ControlKind::Icon:
      return new QLabel(Text(control.text), parent);
    case ControlKind::PushButton:
      return new QPushButton(Text(control.text), parent);
    case ControlKind::CheckBox:
      return new QCheckBox(Text(control.text), parent);
    case ControlKind::RadioButton:
      return new QRadioButton(Text(control.text), parent);
    case ControlKind::Edit:
      return new QLineEdit(Text(control.text), parent);
    case ControlKind::Spin:
      return new QSpinBox(parent);
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      for (const auto& item : control.items) combo->addItem(Text(item));
      return combo;
    }
    case ControlKind::ListBox:
      return new QListWidget(parent);
    case ControlKind::Trackbar:
      // Horizontal unless the control carries the "vertical" style.
      return new QSlider(control.HasStyle("vertical") ? Qt::Vertical : Qt::Horizontal, parent);
  }
  return new QWidget(parent);
}

// Builds two levels: one popup per top-level item, holding that item's entries as actions or
// separators. Grayed entries are added but disabled.
void AddMenu(QMenuBar& bar, const ombrel::ui::MenuTemplate& menu) {
  for (const auto& top : menu.items) {
    QMenu* popup = bar.addMenu(Text(top.text));
    for (const auto& item : top.popup) {
      if (item.separator) {
        popup->addSeparator();
      } else {
        popup->addAction(Text(item.text))->setEnabled(!item.grayed);
      }
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // The tool's own scaling policy, so both windows get the same pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication application(argc, argv);
  const auto resource = ombrel::ui::LoadDialogTemplate(ombrel::ui::kMainDialogId);
  // Without the template nothing is shown and "ready" is never printed.
  if (!resource) return 1;
  const QFont font = ombrel::ui::qt::ResolveDialogFont(resource->fontName, resource->fontPointSize);
  // Set application-wide so every widget created below inherits the template's font.
  QApplication::setFont(font);
  // Dialog-unit-to-pixel scale from the template's point size; every size and position below goes
  // through it.
  const auto units = ombrel::ui::qt::TemplateBaseUnits(resource->fontPointSize);

  PlainDialog dialog;
  dialog.setWindowTitle(Text(resource->caption));
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  // With SetFixedSize the dialog takes exactly the menu bar plus the fixed client size, and it
  // cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // A menu id of 0 means no menu; a menu that fails to load is skipped without an error.
  if (resource->menuId != 0) {
    if (const auto menu = ombrel::ui::LoadMenuTemplate(resource->menuId)) {
      auto* bar = new QMenuBar(&dialog);
      AddMenu(*bar, *menu);
      layout->setMenuBar(bar);
    }
  }
  // The controls sit at absolute positions inside this fixed-size widget; the layout only stacks
  // the menu bar above it.
  auto* client = new QWidget(&dialog);
  client->setFixedSize(ombrel::ui::qt::MapDialogSize(units, resource->width, resource->height));
  layout->addWidget(client);
  for (const auto& control : resource->controls) {
    QWidget* widget = MakeWidget(control, client);
    widget->setGeometry(ombrel::ui::qt::MapDialogRect(units, control.x, control.y, control.width,
                                                      control.height));
    widget->setEnabled(!control.disabled);
    widget->setVisible(!control.hidden);
    // The device list shows the attached device, as the tool's does at ready.
    if (control.id == ombrel::ids::kDeviceList) {
      // The cast relies on the template making the device list a ComboBox.
      static_cast<QComboBox*>(widget)->addItem(QStringLiteral("Ombrel"));
    }
  }
  dialog.show();
  return QApplication::exec();
}
