// SPDX-License-Identifier: GPL-3.0-or-later
// The Window operations on controls: each acts on the widget kind that the
// template gave the ID and leaves any other kind alone.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <algorithm>

#include "ui/qt/dialog_combo_box.h"
#include "ui/qt/dialog_edit.h"
#include "ui/qt/dialog_spin.h"
#include "ui/qt/qt_dialog_window.h"
#include "ui/qt/qt_image.h"

namespace ombrel::ui::qt {
namespace {

// Decodes exactly text.size() bytes as UTF-8, since a string_view need not end in a null.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// True for 0 through count - 1: with count 3 it accepts 0, 1 and 2 and refuses -1 and 3, and with
// count 0 it refuses every index.
bool InList(int index, int count) { return index >= 0 && index < count; }

}  // namespace

// Looks the ID up with Find and casts its widget to W. The result is null when the ID is unknown
// or the widget is not a W, which is how each operation below skips controls of another kind.
template <class W>
W* QtDialogWindow::Widget(ControlId id) const {
  const Control* control = Find(id);
  return control == nullptr ? nullptr : qobject_cast<W*>(control->widget);
}

void QtDialogWindow::SetText(ControlId id, std::string_view text) {
  Control* control = Find(id);
  // An unknown ID changes nothing.
  if (control == nullptr) return;
  // The polls rewrite the same texts up to 300 times a second: a label is
  // checked against the bytes it was last given, before any conversion.
  if (control->labelText && *control->labelText == text) return;
  // The kinds are tried in turn: edit, label, group box, button. A widget of none of these kinds
  // keeps its text.
  if (auto* edit = qobject_cast<QLineEdit*>(control->widget)) {
    // An unchanged, unfocused edit would only repaint itself. The user may
    // have typed in it, so it is its own text that counts.
    const QUtf8StringView wanted(text.data(), static_cast<qsizetype>(text.size()));
    // A focused edit is always rewritten. An unfocused one is rewritten only when its UTF-16 text
    // differs from the wanted UTF-8 bytes, compared without building a QString first.
    if (edit->hasFocus() || !QAnyStringView::equal(edit->text(), wanted)) {
      edit->setText(ToQString(text));
    }
  } else if (auto* label = qobject_cast<QLabel*>(control->widget)) {
    label->setText(ToQString(text));
    // The bytes are remembered so that the next identical call returns at the check above.
    // MakeBitmapFrame and SetImage reset this record.
    control->labelText = std::string(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(control->widget)) {
    group->setTitle(ToQString(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(control->widget)) {
    button->setText(ToQString(text));
  }
}

// The first matching kind, in the order edit, label, group box, button, combo box, gives the text
// in UTF-8. Any other control yields an empty string.
std::string QtDialogWindow::GetText(ControlId id) const {
  if (const auto* edit = Widget<QLineEdit>(id)) return edit->text().toStdString();
  if (const auto* label = Widget<QLabel>(id)) return label->text().toStdString();
  if (const auto* group = Widget<QGroupBox>(id)) return group->title().toStdString();
  if (const auto* button = Widget<QAbstractButton>(id)) return button->text().toStdString();
  if (const auto* combo = Widget<QComboBox>(id)) return combo->currentText().toStdString();
  return {};
}

void QtDialogWindow::Enable(ControlId id, bool enabled) {
  if (QWidget* widget = ControlWidget(id)) widget->setEnabled(enabled);
}

bool QtDialogWindow::IsEnabled(ControlId id) const {
  // The control's own state, whatever its window's: IsWindowEnabled.
  const QWidget* widget = ControlWidget(id);
  // Only the widget and its ancestors below client_ count, so a blocked or disabled dialog does
  // not make its controls read as disabled. An unknown ID reads as disabled.
  return widget != nullptr && widget->isEnabledTo(client_);
}

void QtDialogWindow::SetCheck(ControlId id, int state) {
  auto* button = Widget<QAbstractButton>(id);
  // Unknown IDs and buttons that cannot be checked ignore the call.
  if (button == nullptr || !button->isCheckable()) return;
  // BM_SETCHECK changes the button addressed and no other of its group.
  QButtonGroup* group = button->group();
  const bool exclusive = group != nullptr && group->exclusive();
  // An exclusive group would uncheck the sibling that was checked and would refuse to uncheck this
  // button. While exclusivity is off, neither happens, and turning it back on leaves the states as
  // they are.
  if (exclusive) group->setExclusive(false);
  // Any nonzero state checks the button, so a state of 2 reads back as 1 from GetCheck.
  button->setChecked(state != 0);
  if (exclusive) group->setExclusive(true);
}

int QtDialogWindow::GetCheck(ControlId id) const {
  const auto* button = Widget<QAbstractButton>(id);
  // Unknown IDs and controls that are not buttons read as unchecked.
  return button != nullptr && button->isChecked() ? 1 : 0;
}

void QtDialogWindow::ResetContent(ControlId id) {
  if (auto* combo = Widget<QComboBox>(id)) combo->clear();
  if (auto* list = Widget<QListWidget>(id)) list->clear();
}

int QtDialogWindow::AddString(ControlId id, std::string_view text) {
  if (auto* combo = Widget<QComboBox>(id)) {
    // Read before adding, because addItem on an empty box makes item 0 current.
    const bool noSelection = combo->currentIndex() < 0;
    combo->addItem(ToQString(text));
    // Qt selects the first item added to an empty box; a combo box does not.
    if (noSelection) combo->setCurrentIndex(-1);
    // Items are appended, so the new one is the last: a box that held 2 items returns 2. A control
    // with no item list gives -1.
    return combo->count() - 1;
  }
  if (auto* list = Widget<QListWidget>(id)) {
    list->addItem(ToQString(text));
    return list->count() - 1;
  }
  return -1;
}

int QtDialogWindow::GetCount(ControlId id) const {
  if (const auto* combo = Widget<QComboBox>(id)) return combo->count();
  if (const auto* list = Widget<QListWidget>(id)) return list->count();
  return 0;
}

std::string QtDialogWindow::GetItemText(ControlId id, int index) const {
  if (const auto* combo = Widget<QComboBox>(id)) {
    // An index out of range yields an empty string instead of reading past the items.
    return InList(index, combo->count()) ? combo->itemText(index).toStdString() : std::string{};
  }
  if (const auto* list = Widget<QListWidget>(id)) {
    return InList(index, list->count()) ? list->item(index)->text().toStdString() : std::string{};
  }
  return {};
}

void QtDialogWindow::SetItemTip(ControlId id, int index, std::string_view text) {
  // An empty tip is no tip: Qt shows none for an empty string either.
  if (auto* combo = Widget<QComboBox>(id)) {
    // The tip is stored in the item's ToolTipRole. Indexes out of range are ignored.
    if (InList(index, combo->count())) combo->setItemData(index, ToQString(text), Qt::ToolTipRole);
    return;
  }
  if (auto* list = Widget<QListWidget>(id)) {
    if (InList(index, list->count())) list->item(index)->setToolTip(ToQString(text));
  }
}

void QtDialogWindow::SetCurSel(ControlId id, int index) {
  if (auto* combo = Widget<QComboBox>(id)) {
    // An index outside the items, such as -1, leaves the box with no current item.
    combo->setCurrentIndex(InList(index, combo->count()) ? index : -1);
  } else if (auto* list = Widget<QListWidget>(id)) {
    // Clearing first leaves at most one item selected. With an index out of range, the list ends
    // with no selection and no current row.
    list->clearSelection();
    list->setCurrentRow(InList(index, list->count()) ? index : -1);
  }
}

int QtDialogWindow::GetCurSel(ControlId id) const {
  if (const auto* combo = Widget<QComboBox>(id)) return combo->currentIndex();
  if (const auto* list = Widget<QListWidget>(id)) {
    // The selection counts here, not the current row, so a current row that is not selected
    // reports -1. With several items selected, the first one returned counts.
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
  }
  return -1;
}

bool QtDialogWindow::IsDroppedDown(ControlId id) const {
  // Only a DialogComboBox reports whether its list is open. A plain combo box or any other control
  // reports false.
  const auto* combo = Widget<DialogComboBox>(id);
  return combo != nullptr && combo->IsDroppedDown();
}

void QtDialogWindow::SetFocus(ControlId id) {
  // OtherFocusReason marks the move as made by the program, not by Tab or the mouse.
  if (QWidget* widget = ControlWidget(id)) widget->setFocus(Qt::OtherFocusReason);
}

void QtDialogWindow::SetSel(ControlId id, int start, int end) {
  auto* edit = Widget<QLineEdit>(id);
  if (edit == nullptr) return;
  // EM_SETSEL: a start of -1 removes the selection, an end of -1 means the end.
  if (start < 0) {
    edit->deselect();
    return;
  }
  // The length is counted in UTF-16 units. For "hello", SetSel(2, 10) gives first 2 and last 5,
  // which selects "llo", and SetSel(1, -1) selects "ello".
  const int length = static_cast<int>(edit->text().size());
  const int first = std::min(start, length);
  const int last = end < 0 ? length : std::min(end, length);
  // setSelection takes a start and a length, hence last - first.
  edit->setSelection(first, last - first);
}

void QtDialogWindow::SetRange(ControlId id, int lower, int upper) {
  // Each kind applies its own range, and any other control ignores the call.
  if (auto* spin = Widget<DialogSpin>(id)) spin->SetRange(lower, upper);
  if (auto* slider = Widget<QSlider>(id)) slider->setRange(lower, upper);
}

Range QtDialogWindow::GetRange(ControlId id) const {
  if (const auto* spin = Widget<DialogSpin>(id)) return spin->range();
  if (const auto* slider = Widget<QSlider>(id)) return {slider->minimum(), slider->maximum()};
  // Controls without a range return a default Range.
  return {};
}

void QtDialogWindow::SetPos(ControlId id, int position) {
  if (auto* spin = Widget<DialogSpin>(id)) spin->SetPosition(position);
  // The trackbars show the level as set, top to bottom as Qt draws it.
  if (auto* slider = Widget<QSlider>(id)) slider->setValue(position);
}

int QtDialogWindow::GetPos(ControlId id) const {
  if (auto* spin = Widget<DialogSpin>(id)) return spin->ReadPosition();
  if (const auto* slider = Widget<QSlider>(id)) return slider->value();
  return 0;
}

void QtDialogWindow::SetAccel(ControlId id, std::span<const SpinAccel> table) {
  if (auto* spin = Widget<DialogSpin>(id)) spin->SetAccel({table.begin(), table.end()});
}

Rect QtDialogWindow::GetWindowRect(ControlId id) const {
  const QWidget* widget = ControlWidget(id);
  if (widget == nullptr) return {};
  // The result is in screen coordinates, with right and bottom one past the last pixel. A 40x20
  // widget at (100, 50) gives {100, 50, 140, 70}. An unknown ID gives an empty Rect.
  const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
  return {topLeft.x(), topLeft.y(), topLeft.x() + widget->width(), topLeft.y() + widget->height()};
}

void QtDialogWindow::MakeBitmapFrame(ControlId id) {
  Control* control = Find(id);
  if (control == nullptr) return;
  auto* label = qobject_cast<QLabel*>(control->widget);
  // Only frame and static controls of the template that were built as a QLabel can become bitmap
  // frames.
  const bool isStatic =
      control->resource.kind == ControlKind::Frame || control->resource.kind == ControlKind::Static;
  if (label == nullptr || !isStatic) return;
  // The frame line goes; the place and size stay.
  label->setFrameStyle(QFrame::NoFrame);
  label->clear();
  // The record holds an empty string, not nothing: a later SetText("") is skipped, and any other
  // text is written.
  control->labelText = std::string{};
  control->bitmapFrame = true;
}

ImageHandle QtDialogWindow::LoadBitmapFile(const std::string& path, int width, int height) {
  // Loading does not depend on this window.
  return LoadBitmapImage(path, width, height);
}

void QtDialogWindow::SetImage(ControlId id, ImageHandle image) {
  Control* control = Find(id);
  // bitmapFrame is set only on controls whose widget is a QLabel, so the cast below finds one.
  if (control == nullptr || !control->bitmapFrame) return;
  auto* label = qobject_cast<QLabel*>(control->widget);
  // A null handle blanks the frame, as MakeBitmapFrame does.
  if (!image) {
    label->clear();
    control->labelText = std::string{};
  } else if (const auto* picture = dynamic_cast<const QtImage*>(image.get())) {
    label->setPixmap(picture->pixmap());
    // With no text recorded, the next SetText always writes, whatever its text, and replaces the
    // picture.
    control->labelText.reset();
  }
}

}  // namespace ombrel::ui::qt
