// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_control_host.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "ui/dialog_template.h"

namespace ombrel::app {
namespace {

// The modeless dialogs, which no modal run holds; the main dialog is last.
constexpr int kModelessTemplateIds[] = {ui::kTestDialogId};

// What the widget shows, as its user reads it.
QString ShownText(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
  if (const auto* list = qobject_cast<const QComboBox*>(&widget)) return list->currentText();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) return spin->text();
  return widget.isWindow() ? widget.windowTitle() : QString();
}

// A table's headers and cells as its model shows them.
void ReadTable(const QAbstractItemView& view, NamedWidgetState& state) {
  const QAbstractItemModel* model = view.model();
  if (model == nullptr) return;
  const auto shown = [](const QVariant& value) { return value.toString().toStdString(); };
  for (int column = 0; column < model->columnCount(); ++column) {
    state.columnTitles.push_back(shown(model->headerData(column, Qt::Horizontal)));
  }
  for (int row = 0; row < model->rowCount(); ++row) {
    state.rowTitles.push_back(shown(model->headerData(row, Qt::Vertical)));
    std::vector<std::string>& cells = state.cells.emplace_back();
    for (int column = 0; column < model->columnCount(); ++column) {
      cells.push_back(shown(model->index(row, column).data()));
    }
  }
}

const QWidget* FindVisibleNamed(const QString& name) {
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (window->objectName() == name) return window;
    for (const QWidget* child : window->findChildren<QWidget*>(name)) {
      if (child->isVisible()) return child;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<NamedWidgetState> QtControlHost::FindNamedWidget(std::string_view name) {
  const QWidget* widget =
      FindVisibleNamed(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (widget == nullptr) return std::nullopt;
  const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
  NamedWidgetState state;
  state.name = std::string(name);
  state.text = ShownText(*widget).toStdString();
  state.enabled = widget->isEnabled();
  state.screenRect = {topLeft.x(), topLeft.y(), topLeft.x() + widget->width(),
                      topLeft.y() + widget->height()};
  if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) ReadTable(*view, state);
  return state;
}

ui::Window* QtControlHost::FindShownWindow(int templateId) {
  return windows_.FindWindow(templateId);
}

void QtControlHost::Post(std::function<void()> action) {
  // Queued: runs once control is back in the innermost event loop.
  QTimer::singleShot(0, this, std::move(action));
}

void QtControlHost::Quit() {
  QWidget* mainWindow = windows_.FindWindow(ui::kMainDialogId);
  // Message boxes and modal dialogs close innermost first, as Escape would
  // close them; each ends its own nested loop once control gets back there.
  while (QWidget* modal = QApplication::activeModalWidget()) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog == nullptr || modal == mainWindow) break;
    dialog->reject();
    // A dialog that refuses to end would otherwise be asked for ever.
    if (QApplication::activeModalWidget() == modal) break;
  }
  for (const int templateId : kModelessTemplateIds) {
    if (auto* window = windows_.FindWindow(templateId)) window->reject();
  }
  if (auto* shownMain = windows_.FindWindow(ui::kMainDialogId)) shownMain->reject();
}

bool QtControlHost::ModalWindowShown() {
  // The main dialog itself runs modally; what counts is anything over it.
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != windows_.FindWindow(ui::kMainDialogId);
}

}  // namespace ombrel::app
