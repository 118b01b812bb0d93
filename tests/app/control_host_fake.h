// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's host as the tests see it: shown windows from the in-memory
// window system, posted actions held until the test runs them.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/core/control_host.h"
#include "support/memory_window_system.h"

namespace ombrel::app {

class FakeControlHost : public ControlHost {
 public:
  explicit FakeControlHost(ombrel::testing::MemoryWindowSystem& windows) : windows_(windows) {}

  ui::Window* FindShownWindow(int templateId) override { return windows_.Shown(templateId); }
  std::optional<NamedWidgetState> FindNamedWidget(std::string_view name) override {
    if (name != namedWidget.name) return std::nullopt;
    return namedWidget;
  }
  void Post(std::function<void()> action) override { posted_.push_back(std::move(action)); }
  void Quit() override { ++quitCount; }
  bool ModalWindowShown() override { return modalWindowShown; }

  // Runs what was posted, and what that posts, as the event loop would.
  void RunPosted() {
    while (!posted_.empty()) {
      auto action = std::move(posted_.front());
      posted_.erase(posted_.begin());
      action();
    }
  }
  std::size_t PostedCount() const { return posted_.size(); }

  int quitCount = 0;
  // What the window system would say: a message box or modal dialog is up.
  bool modalWindowShown = false;
  // The one named widget this host shows; an empty name shows none.
  NamedWidgetState namedWidget;

 private:
  ombrel::testing::MemoryWindowSystem& windows_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace ombrel::app
