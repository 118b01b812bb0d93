// SPDX-License-Identifier: GPL-3.0-or-later
// What the control channel and the start-up actions need from the running
// tool besides the dialogs: finding shown windows, running an action once
// the current message is done, and ending the run. The Qt tool and the
// tests each provide one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/window.h"

namespace ombrel::app {

// What `widget <name>` reports of a named widget.
struct NamedWidgetState {
  std::string name;
  std::string text;  // what it shows: a label's or button's text, an edit's or list's value
  bool enabled = false;
  ui::Rect screenRect;  // pixels, screen coordinates
  // A table's headers and the text of each cell, row by row; empty for other widgets.
  std::vector<std::string> columnTitles;
  std::vector<std::string> rowTitles;
  std::vector<std::vector<std::string>> cells;
};

class ControlHost {
 public:
  virtual ~ControlHost() = default;

  // The shown window of dialog template `templateId`, or null.
  virtual ui::Window* FindShownWindow(int templateId) = 0;

  // The first visible widget named `name` in a shown window, or nothing.
  virtual std::optional<NamedWidgetState> FindNamedWidget(std::string_view name) = 0;

  // Runs `action` after the current message, in the order posted. Commands
  // that may open a modal dialog go this way, so their answer is not held
  // back until the user closes it.
  virtual void Post(std::function<void()> action) = 0;

  // Ends every shown dialog, the main dialog last, which ends the run.
  virtual void Quit() = 0;

  // Whether a message box or a modal dialog is up over the main dialog. Each
  // runs an event loop of its own, inside which posted actions run; the user
  // cannot reach the main dialog meanwhile.
  virtual bool ModalWindowShown() = 0;
};

}  // namespace ombrel::app
