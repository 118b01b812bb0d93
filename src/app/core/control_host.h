// SPDX-License-Identifier: GPL-3.0-or-later
// What the control channel and the start-up actions need from the running
// tool besides the dialogs: finding shown windows, running an action once
// the current message is done, and ending the run. The Qt tool and the
// tests each provide one.
#pragma once

#include <functional>

#include "ui/window.h"

namespace ombrel::app {

class ControlHost {
 public:
  virtual ~ControlHost() = default;

  // The shown window of dialog template `templateId`, or null.
  virtual ui::Window* FindShownWindow(int templateId) = 0;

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
