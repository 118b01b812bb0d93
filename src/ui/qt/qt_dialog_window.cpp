// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/qt_dialog_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "ui/qt/app_icon.h"
#include "ui/qt/control_factory.h"
#include "ui/qt/dialog_combo_box.h"
#include "ui/qt/dialog_edit.h"
#include "ui/qt/dialog_menu_bar.h"
#include "ui/qt/dialog_spin.h"
#include "ui/qt/tick_scheduler.h"

namespace ombrel::ui::qt {
namespace {

// Windows' USER_TIMER_MINIMUM: shorter periods run at this one.
constexpr int kMinimumTimerPeriodMs = 10;
// A drop-down list shows at least this many items (common controls 6).
constexpr int kMinimumVisibleItems = 30;
// The width of an up-down control placed beside its buddy (UDS_ALIGN*).
constexpr int kAttachedSpinWidth = 16;

// CustomizeWindowHint makes the title bar show only the buttons named here: close and the system
// menu need "sysmenu", minimize needs "minimizebox".
Qt::WindowFlags WindowFlagsFor(const DialogTemplate& resource) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (resource.HasStyle("sysmenu")) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (resource.HasStyle("minimizebox")) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

// A radio button is automatic unless its template carries "manual".
bool IsAutomaticRadio(const ControlTemplate& control) {
  return control.kind == ControlKind::RadioButton && !control.HasStyle("manual");
}

}  // namespace

QtDialogWindow::QtDialogWindow(Dialog& dialog, DialogTemplate resource,
                               std::optional<MenuTemplate> menu, QString applicationName,
                               QtDialogWindow* owner)
    : dialog_(&dialog),
      resource_(std::move(resource)),
      applicationName_(std::move(applicationName)),
      owner_(owner) {
  // Names the window from its template id, for example "dialog101".
  setObjectName(QStringLiteral("dialog%1").arg(resource_.id));
  setWindowTitle(QString::fromStdString(resource_.caption));
  setWindowFlags(WindowFlagsFor(resource_));
  // Original base units keep the layout; a font as wide as the original's keeps texts inside it.
  setFont(ResolveDialogFont(resource_.fontName, resource_.fontPointSize));
  // The base units come from the template's point size and the screen alone, whichever font was
  // actually chosen above.
  baseUnits_ = TemplateBaseUnits(resource_.fontPointSize);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A modal frame: the window keeps the size of its template.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  if (menu) {
    menuBar_ = std::make_unique<DialogMenuBar>(
        *menu, this, [this](int command) { Deliver(Notify::Command, command); });
    layout->setMenuBar(menuBar_->widget());
  }
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  // Only the client area takes the template's size; a menu bar sits above it and adds its own
  // height to the window.
  client_->setFixedSize(MapDialogSize(baseUnits_, resource_.width, resource_.height));
  layout->addWidget(client_);

  // Starts empty; contextMenuEvent falls back to QDialog's handling until AppendSystemMenuItem
  // adds entries.
  systemMenu_ = new QMenu(this);
  systemMenu_->setObjectName(QStringLiteral("systemMenu"));
  BuildControls();
}

QtDialogWindow::~QtDialogWindow() {
  // QDialog's destructor hides the window, which moves the focus out of the
  // controls: nothing may reach the dialog from a half-destroyed window.
  Detach();
  // Deleting the client area here destroys every control before the base destructors run, while
  // dialog_ is already null.
  delete client_;
}

void QtDialogWindow::BuildControls() {
  // controls_ and controlIds_ grow together, entry by entry, so an id's index in one is the
  // control's index in the other.
  controls_.reserve(resource_.controls.size());
  controlIds_.reserve(resource_.controls.size());
  QWidget* previous = nullptr;
  for (const ControlTemplate& control : resource_.controls) {
    // Each control is placed before the next is made, so a spin's buddy already has its final
    // geometry when AttachSpin splits it.
    QWidget* widget = CreateControlWidget(control, client_);
    Place(control, widget);
    GroupRadioButton(control, widget);
    if (auto* spin = qobject_cast<DialogSpin*>(widget)) AttachSpin(spin, control, previous);
    Wire(control, widget);
    Control& added = controls_.emplace_back(Control{control, widget, false, std::nullopt});
    controlIds_.push_back(control.id);
    // Text is kept only for labels that show text, not those showing a pixmap.
    if (const auto* label = qobject_cast<QLabel*>(widget);
        label != nullptr && label->pixmap().isNull()) {
      added.labelText = label->text().toStdString();
    }
    // The previous widget is whatever control came just before in template order, of any kind.
    previous = widget;
  }
}

void QtDialogWindow::Place(const ControlTemplate& control, QWidget* widget) {
  // With base units 6 x 13, x = 10 maps to 10 * 6 / 4 = 15 pixels and y = 20 to 260 / 8 = 32.5,
  // rounded to 33.
  QRect place = MapDialogRect(baseUnits_, control.x, control.y, control.width, control.height);
  if (auto* combo = qobject_cast<DialogComboBox*>(widget)) {
    // The template's height is the dropped list's; the closed box keeps its own.
    const int closedHeight = combo->sizeHint().height();
    const int itemHeight = std::max(1, combo->fontMetrics().height());
    // Template height 100, closed box 22 and items 16 high give 78 / 16 = 4 fitting items, so the
    // minimum of 30 is used instead.
    const int fitting = (place.height() - closedHeight) / itemHeight;
    combo->setMaxVisibleItems(std::max(kMinimumVisibleItems, fitting));
    place.setHeight(closedHeight);
  }
  widget->setGeometry(place);
}

void QtDialogWindow::GroupRadioButton(const ControlTemplate& control, QWidget* widget) {
  // Any other control ends the current run, so the next automatic radio button starts a new group.
  if (!IsAutomaticRadio(control)) {
    radioGroup_ = nullptr;
    return;
  }
  // Consecutive automatic radio buttons exclude each other; "group" starts anew.
  if (radioGroup_ == nullptr || control.HasStyle("group")) radioGroup_ = new QButtonGroup(this);
  radioGroup_->addButton(qobject_cast<QAbstractButton*>(widget));
}

void QtDialogWindow::AttachSpin(DialogSpin* spin, const ControlTemplate& control,
                                QWidget* previous) {
  auto* buddy = qobject_cast<DialogEdit*>(previous);
  // A spin with no edit just before it stays unattached and keeps its own template place.
  if (buddy == nullptr) return;
  spin->SetBuddy(buddy);
  if (control.HasStyle("arrowkeys")) buddy->AttachArrowKeySpin(spin);
  const bool left = control.HasStyle("alignleft");
  // With neither alignment style the spin keeps its template place beside an unchanged buddy.
  if (!left && !control.HasStyle("alignright")) return;
  // The spin takes a strip of its buddy's width, on the side its style names.
  QRect buddyPlace = buddy->geometry();
  // The strip never exceeds the buddy: a buddy 10 pixels wide gives a 10-pixel spin and leaves the
  // edit no width.
  const int width = std::min(kAttachedSpinWidth, buddyPlace.width());
  QRect spinPlace(buddyPlace.topLeft(), QSize(width, buddyPlace.height()));
  if (left) {
    // Buddy at left 50, 80 wide (right 129), strip 16: aligned left, the spin covers 50 to 65 and
    // the edit starts at 66.
    buddyPlace.setLeft(buddyPlace.left() + width);
  } else {
    // Aligned right, the edit ends at 113 and the spin starts at 114, ending at 129.
    buddyPlace.setRight(buddyPlace.right() - width);
    spinPlace.moveLeft(buddyPlace.right() + 1);
  }
  buddy->setGeometry(buddyPlace);
  spin->setGeometry(spinPlace);
}

void QtDialogWindow::Wire(const ControlTemplate& control, QWidget* widget) {
  const ControlId id = control.id;
  if (auto* edit = qobject_cast<DialogEdit*>(widget)) {
    // textEdited, not textChanged: the program's own writes notify nothing.
    connect(edit, &QLineEdit::textEdited, this, [this, id] { Deliver(Notify::Change, id); });
    connect(edit, &DialogEdit::focusEntered, this, [this, id] { Deliver(Notify::SetFocus, id); });
    connect(edit, &DialogEdit::focusLeft, this, [this, id] { Deliver(Notify::KillFocus, id); });
  } else if (auto* combo = qobject_cast<DialogComboBox*>(widget)) {
    connect(combo, &DialogComboBox::droppedDown, this,
            [this, id] { Deliver(Notify::DropDown, id); });
    connect(combo, &DialogComboBox::closedUp, this, [this, id] { Deliver(Notify::CloseUp, id); });
    // activated fires only on the user's choice, so setting the selection from the program sends
    // no SelChange.
    connect(combo, &QComboBox::activated, this, [this, id] { Deliver(Notify::SelChange, id); });
  } else if (auto* spin = qobject_cast<DialogSpin*>(widget)) {
    spin->SetStepRequest([this, id](int position, int delta) {
      const TickScheduler::DialogCall call;
      // A step goes ahead only while a dialog is attached and its OnDeltaPos returns 0; after
      // Detach every step is refused.
      return dialog_ != nullptr && dialog_->OnDeltaPos(id, SpinStep{position, delta}) == 0;
    });
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    // Buttons go through RouteButton so the OK and Cancel ids end the dialog instead of notifying.
    connect(button, &QAbstractButton::clicked, this, [this, id] { RouteButton(id); });
  }
}

void QtDialogWindow::Detach() {
  // Clearing dialog_ first makes every later signal, timer or step request find no dialog; timers
  // are stopped only if a scheduler already exists.
  dialog_ = nullptr;
  if (TickScheduler* scheduler = TickScheduler::Existing()) scheduler->StopAll(*this);
}

void QtDialogWindow::PrepareToShow() {
  // Windows without an owner need nothing; winId makes the native window so windowHandle returns
  // one.
  if (owner_.isNull()) return;
  winId();
  QWindow* own = windowHandle();
  QWindow* ownerWindow = owner_->windowHandle();
  // A window created from a modal one belongs to it, as MFC's owner does,
  // so that window's modal run does not block this one.
  if (own != nullptr && ownerWindow != nullptr) own->setTransientParent(ownerWindow);
}

QWidget* QtDialogWindow::ControlWidget(ControlId id) const {
  const Control* control = Find(id);
  return control == nullptr ? nullptr : control->widget;
}

QAction* QtDialogWindow::MenuAction(int command) const {
  return menuBar_ ? menuBar_->Find(command) : nullptr;
}

QtDialogWindow::Control* QtDialogWindow::Find(ControlId id) {
  // IDC_STATIC is shared by many controls, so it never finds one.
  if (id == IDC_STATIC) return nullptr;
  const auto found = std::find(controlIds_.begin(), controlIds_.end(), id);
  if (found == controlIds_.end()) return nullptr;
  // The first control with the id wins when a template repeats an id.
  return &controls_[static_cast<std::size_t>(found - controlIds_.begin())];
}

const QtDialogWindow::Control* QtDialogWindow::Find(ControlId id) const {
  return const_cast<QtDialogWindow*>(this)->Find(id);
}

void QtDialogWindow::Deliver(Notify code, ControlId id) {
  const TickScheduler::DialogCall call;
  if (dialog_ != nullptr) dialog_->OnNotify(code, id);
}

void QtDialogWindow::RouteButton(ControlId id) {
  // The buttons with the IDs of OK and Cancel end the dialog the standard way.
  if (id == IDOK) {
    RouteOk();
  } else if (id == IDCANCEL) {
    RouteCancel();
  } else {
    Deliver(Notify::Clicked, id);
  }
}

void QtDialogWindow::RouteOk() {
  const TickScheduler::DialogCall call;
  if (dialog_ != nullptr) dialog_->OnOK();
}

void QtDialogWindow::RouteCancel() {
  const TickScheduler::DialogCall call;
  if (dialog_ != nullptr) dialog_->OnCancel();
}

// QDialog's own accept and reject ask the dialog instead of closing the window.
void QtDialogWindow::accept() { RouteOk(); }

void QtDialogWindow::reject() { RouteCancel(); }

// Only the first push button styled "default" counts; if it is disabled Enter does nothing, and
// with none Enter acts as OK.
void QtDialogWindow::PressDefaultButton() {
  for (const Control& control : controls_) {
    if (control.resource.kind != ControlKind::PushButton || !control.resource.HasStyle("default")) {
      continue;
    }
    // A disabled default button takes no Enter.
    if (control.widget->isEnabled()) RouteButton(control.resource.id);
    return;
  }
  RouteOk();
}

void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
  // The keypad modifier is ignored so the keypad's Enter counts; Enter or Escape with other
  // modifiers goes on to the base handler.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && event->key() == Qt::Key_Escape) {
    RouteCancel();
    return;
  }
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    PressDefaultButton();
    return;
  }
  // QWidget's handler, not QDialog's, so QDialog's own Enter and Escape handling never runs.
  QWidget::keyPressEvent(event);
}

void QtDialogWindow::closeEvent(QCloseEvent* event) {
  // The close box asks the Dialog; only EndModal or Destroy close the window.
  event->ignore();
  RouteCancel();
}

void QtDialogWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (systemMenu_->actions().isEmpty()) {
    QDialog::contextMenuEvent(event);
    return;
  }
  systemMenu_->popup(event->globalPos());
  event->accept();
}

void QtDialogWindow::MessageBox(std::string_view text) {
  // A modal warning titled with the application's name; the text is read as UTF-8.
  QMessageBox box(QMessageBox::Warning, applicationName_,
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, this);
  box.exec();
}

bool QtDialogWindow::AskYesNo(std::string_view text, QuestionCaptions captions) {
  QMessageBox box(QMessageBox::Question, applicationName_,
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Yes | QMessageBox::No, this);
  // Qt would caption them in the user's locale; the dialog asks in its own.
  box.button(QMessageBox::Yes)
      ->setText(QString::fromUtf8(captions.yes.data(), static_cast<qsizetype>(captions.yes.size())));
  box.button(QMessageBox::No)
      ->setText(QString::fromUtf8(captions.no.data(), static_cast<qsizetype>(captions.no.size())));
  // No is the default, so Enter on the box answers no.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool QtDialogWindow::HasMenu() const { return menuBar_ != nullptr; }

void QtDialogWindow::CheckMenuRadioItem(int firstCommand, int lastCommand, int checkedCommand) {
  // Each menu operation here does nothing on a window without a menu bar.
  if (menuBar_) menuBar_->CheckRadioItem(firstCommand, lastCommand, checkedCommand);
}

void QtDialogWindow::ModifyMenu(int command, std::string_view text) {
  if (menuBar_) {
    menuBar_->ModifyItem(command,
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
}

void QtDialogWindow::EnableMenuItem(int command, bool enabled) {
  if (menuBar_) menuBar_->EnableItem(command, enabled);
}

void QtDialogWindow::DeleteMenu(int command) {
  if (menuBar_) menuBar_->DeleteItem(command);
}

void QtDialogWindow::DrawMenuBar() {
  if (menuBar_) menuBar_->Redraw();
}

// The template's "sysmenu" style alone decides this.
bool QtDialogWindow::HasSystemMenu() const { return resource_.HasStyle("sysmenu"); }

void QtDialogWindow::AppendSystemMenuItem(int command, std::string_view text) {
  if (!HasSystemMenu()) return;
  // Window managers keep the title-bar menu to themselves: the entry goes
  // to the window's context menu instead.
  systemMenu_->addSeparator();
  QAction* item =
      systemMenu_->addAction(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // Named from the command, for example "syscmd16", and delivered through OnSysCommand while a
  // dialog is attached.
  item->setObjectName(QStringLiteral("syscmd%1").arg(command));
  connect(item, &QAction::triggered, this, [this, command] {
    const TickScheduler::DialogCall call;
    if (dialog_ != nullptr) dialog_->OnSysCommand(command);
  });
}

void QtDialogWindow::SetIcon(int iconId) {
  const QIcon icon = LoadAppIcon(iconId);
  // A null icon leaves the window's current icon in place.
  if (!icon.isNull()) setWindowIcon(icon);
}

void QtDialogWindow::SetTimer(int timerId, int periodMs) {
  if (dialog_ != nullptr) {
    // Timers start only while a dialog is attached; a period of 1 ms runs at 10 ms.
    TickScheduler::Instance().Start(*this, timerId, std::max(periodMs, kMinimumTimerPeriodMs));
  }
}

void QtDialogWindow::KillTimer(int timerId) {
  // Works after Detach too, and does nothing when no scheduler exists.
  if (TickScheduler* scheduler = TickScheduler::Existing()) scheduler->Stop(*this, timerId);
}

void QtDialogWindow::DeliverTick(int timerId) {
  if (dialog_ != nullptr) dialog_->OnTimer(timerId);
}

int QtDialogWindow::TicksUntilWork(int timerId) {
  // A detached window reports kNoTickWork, as it has no dialog to ask.
  return dialog_ != nullptr ? dialog_->TicksUntilWork(timerId) : kNoTickWork;
}

}  // namespace ombrel::ui::qt
