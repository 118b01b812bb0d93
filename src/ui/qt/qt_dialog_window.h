// SPDX-License-Identifier: GPL-3.0-or-later
// One dialog window on Qt Widgets, built from its dialog template: every
// control a widget named "id<N>", placed in dialog units mapped to pixels.
// It translates the widgets' signals into the notifications of the Dialog
// that owns it, and carries out the Window operations on the widgets.
#pragma once

#include <QDialog>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/dialog.h"
#include "ui/dialog_template.h"
#include "ui/qt/dialog_units.h"
#include "ui/window.h"

class QAction;
class QButtonGroup;
class QMenu;

namespace ombrel::ui::qt {

class DialogMenuBar;
class DialogSpin;

class QtDialogWindow : public QDialog, public Window {
  Q_OBJECT

 public:
  // `owner`: the window this one stays in front of and is not blocked by,
  // the innermost modal window when this one was created (or null).
  QtDialogWindow(Dialog& dialog, DialogTemplate resource, std::optional<MenuTemplate> menu,
                 QString applicationName, QtDialogWindow* owner);
  ~QtDialogWindow() override;

  int templateId() const { return resource_.id; }
  // The dialog gets no further notification; its timers stop.
  void Detach();
  bool IsDetached() const { return dialog_ == nullptr; }
  // Sets the owner as the native window's transient parent before showing.
  void PrepareToShow();

  // For tools that drive a running tool: the widget of a control, a menu
  // command's item, the system menu.
  QWidget* ControlWidget(ControlId id) const;
  // The widget of the template's control at `index` (IDs may repeat), or null.
  QWidget* ControlWidgetAt(std::size_t index) const {
    return index < controls_.size() ? controls_[index].widget : nullptr;
  }
  QAction* MenuAction(int command) const;
  QMenu* systemMenu() const { return systemMenu_; }
  QWidget* clientArea() const { return client_; }
  DialogBaseUnits baseUnits() const { return baseUnits_; }

  // ---- Window ----
  void SetText(ControlId id, std::string_view text) override;
  std::string GetText(ControlId id) const override;
  void Enable(ControlId id, bool enabled) override;
  bool IsEnabled(ControlId id) const override;
  void SetCheck(ControlId id, int state) override;
  int GetCheck(ControlId id) const override;
  void ResetContent(ControlId id) override;
  int AddString(ControlId id, std::string_view text) override;
  int GetCount(ControlId id) const override;
  std::string GetItemText(ControlId id, int index) const override;
  void SetItemTip(ControlId id, int index, std::string_view text) override;
  void SetCurSel(ControlId id, int index) override;
  int GetCurSel(ControlId id) const override;
  bool IsDroppedDown(ControlId id) const override;
  void SetFocus(ControlId id) override;
  void SetSel(ControlId id, int start, int end) override;
  void SetRange(ControlId id, int lower, int upper) override;
  Range GetRange(ControlId id) const override;
  void SetPos(ControlId id, int position) override;
  int GetPos(ControlId id) const override;
  void SetAccel(ControlId id, std::span<const SpinAccel> table) override;
  Rect GetWindowRect(ControlId id) const override;
  void MakeBitmapFrame(ControlId id) override;
  ImageHandle LoadBitmapFile(const std::string& path, int width, int height) override;
  void SetImage(ControlId id, ImageHandle image) override;
  void MessageBox(std::string_view text) override;
  bool AskYesNo(std::string_view text, QuestionCaptions captions) override;
  bool HasMenu() const override;
  void CheckMenuRadioItem(int firstCommand, int lastCommand, int checkedCommand) override;
  void ModifyMenu(int command, std::string_view text) override;
  void EnableMenuItem(int command, bool enabled) override;
  void DeleteMenu(int command) override;
  void DrawMenuBar() override;
  bool HasSystemMenu() const override;
  void AppendSystemMenuItem(int command, std::string_view text) override;
  void SetIcon(int iconId) override;
  void SetTimer(int timerId, int periodMs) override;
  void KillTimer(int timerId) override;

  // One tick of `timerId` to the dialog, and its claim on the ticks to come
  // (Dialog::TicksUntilWork); for the tick scheduler.
  void DeliverTick(int timerId);
  int TicksUntilWork(int timerId);

  // Enter and Escape, whichever way Qt routes them, go to the Dialog.
  void accept() override;
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  struct Control {
    ControlTemplate resource;
    QWidget* widget = nullptr;
    bool bitmapFrame = false;  // turned into a bitmap frame by MakeBitmapFrame
    // A label's text as last written, compared in UTF-8 before any
    // conversion; empty while the label shows something else (an image).
    std::optional<std::string> labelText;
  };

  void BuildControls();
  void Place(const ControlTemplate& control, QWidget* widget);
  void GroupRadioButton(const ControlTemplate& control, QWidget* widget);
  void AttachSpin(DialogSpin* spin, const ControlTemplate& control, QWidget* previous);
  void Wire(const ControlTemplate& control, QWidget* widget);

  Control* Find(ControlId id);
  const Control* Find(ControlId id) const;
  template <class W>
  W* Widget(ControlId id) const;

  void Deliver(Notify code, ControlId id);
  void RouteButton(ControlId id);
  void RouteOk();
  void RouteCancel();
  void PressDefaultButton();

  Dialog* dialog_;
  DialogTemplate resource_;
  QString applicationName_;
  QPointer<QtDialogWindow> owner_;
  DialogBaseUnits baseUnits_;
  QWidget* client_ = nullptr;
  std::unique_ptr<DialogMenuBar> menuBar_;
  QMenu* systemMenu_ = nullptr;
  std::vector<Control> controls_;
  // The controls' IDs in the same order, scanned by Find: the polls address
  // controls a few hundred times a second.
  std::vector<ControlId> controlIds_;
  QButtonGroup* radioGroup_ = nullptr;  // the automatic radio group being built
};

}  // namespace ombrel::ui::qt
