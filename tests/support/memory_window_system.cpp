// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_window_system.h"

#include <algorithm>

#include "memory_image.h"

namespace ombrel::testing {

// The lookup directory is fixed at construction; later changes to the process's working directory
// do not affect it, and only SetWorkingDirectory replaces it.
MemoryWindowSystem::MemoryWindowSystem() : workingDirectory_(std::filesystem::current_path()) {}

MemoryWindowSystem::~MemoryWindowSystem() = default;

MemoryWindowSystem::MessageScope::~MessageScope() {
  // Only the outermost scope flushes. For example, a Click (depth 1) whose handler triggers
  // another user action (depth 2) goes back to depth 1 without flushing; the ends queued by either
  // action run once depth returns to 0.
  if (--system_.messageDepth_ == 0) system_.FinishPendingModals();
}

// A template added by the test takes precedence over the one LoadDialogTemplate finds under the
// same ID.
ui::Window* MemoryWindowSystem::CreateDialogWindow(ui::Dialog& dialog, int templateId) {
  std::optional<ui::DialogTemplate> dialogTemplate;
  if (const auto added = dialogTemplates_.find(templateId); added != dialogTemplates_.end()) {
    dialogTemplate = added->second;
  } else {
    dialogTemplate = ui::LoadDialogTemplate(templateId);
  }
  if (!dialogTemplate) return nullptr;
  std::optional<ui::MenuTemplate> menu;
  // A menuId of 0 means the window has no menu. Otherwise the test's menu template is used,
  // falling back to LoadMenuTemplate; if neither yields a menu, the window is built without one.
  if (dialogTemplate->menuId != 0) {
    const auto added = menuTemplates_.find(dialogTemplate->menuId);
    menu = added != menuTemplates_.end() ? std::optional(added->second)
                                         : ui::LoadMenuTemplate(dialogTemplate->menuId);
  }
  // The returned pointer stays valid until the system itself goes, even after Destroy, because
  // Destroy moves the window to the graveyard.
  windows_.push_back(std::make_unique<MemoryWindow>(*this, dialog, *dialogTemplate, menu));
  return windows_.back().get();
}

void MemoryWindowSystem::RunModal(ui::Window& window, std::function<void(int result)> ended) {
  // A window that this system did not create is ignored. ShowModal only stores the continuation,
  // so RunModal returns at once.
  if (auto* own = Owned(window)) own->ShowModal(std::move(ended));
}

void MemoryWindowSystem::EndModal(ui::Window& window, int result) {
  auto* own = Owned(window);
  if (own == nullptr) return;
  // The platform leaves the modal loop only once the handler has returned.
  if (messageDepth_ > 0) {
    // Queued ends run in the order EndModal was called, once MessageScope brings the depth back to
    // 0.
    pendingModalEnds_.emplace_back(own, result);
  } else {
    FinishModal(*own, result);
  }
}

void MemoryWindowSystem::ShowModeless(ui::Window& window) {
  if (auto* own = Owned(window)) own->ShowModeless();
}

void MemoryWindowSystem::Destroy(ui::Window& window) {
  const auto it = std::find_if(windows_.begin(), windows_.end(),
                               [&window](const auto& own) { return own.get() == &window; });
  if (it == windows_.end()) return;
  (*it)->MarkDestroyed();
  // Dropping the queued end means a destroyed window's continuation never runs; FinishModal would
  // skip it anyway, since alive() is false.
  std::erase_if(pendingModalEnds_, [&window](const auto& end) { return end.first == &window; });
  // A handler of this window may still be running: free it with the system.
  graveyard_.push_back(std::move(*it));
  windows_.erase(it);
}

void MemoryWindowSystem::AddDialogTemplate(ui::DialogTemplate dialogTemplate) {
  const int id = dialogTemplate.id;
  // A second template with the same ID replaces the first. Only windows created after this call
  // see it.
  dialogTemplates_.insert_or_assign(id, std::move(dialogTemplate));
}

void MemoryWindowSystem::AddMenuTemplate(ui::MenuTemplate menuTemplate) {
  const int id = menuTemplate.id;
  menuTemplates_.insert_or_assign(id, std::move(menuTemplate));
}

void MemoryWindowSystem::SetWorkingDirectory(std::filesystem::path directory) {
  workingDirectory_ = std::move(directory);
}

void MemoryWindowSystem::Tick(int timerId) {
  // The snapshot can hold windows that are destroyed during the tick. They remain allocated in the
  // graveyard and ignore the tick, and DeliverTimer itself skips windows that are not shown or
  // timers that are not running.
  for (auto* window : LiveWindows()) window->DeliverTimer(timerId);
}

void MemoryWindowSystem::TickAll(int rounds) {
  for (int round = 0; round < rounds; ++round) {
    for (auto* window : LiveWindows()) {
      // Each window's timer IDs are read before that window's delivery. A timer killed by an
      // earlier handler in the round is then skipped by DeliverTimer, and a timer set during the
      // round is first delivered in the next round.
      for (const int timerId : window->RunningTimers()) window->DeliverTimer(timerId);
    }
  }
}

MemoryWindow* MemoryWindowSystem::Shown(int templateId) const {
  // Walking backwards makes the newest matching window win when a template is shown twice.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if ((*it)->templateId() == templateId && (*it)->shown()) return it->get();
  }
  return nullptr;
}

MemoryWindow* MemoryWindowSystem::WindowOf(const ui::Dialog& dialog) const {
  // A dialog whose window belongs to another system yields null here, because Owned does not find
  // it.
  auto* window = dialog.GetSafeWindow();
  return window != nullptr ? Owned(*window) : nullptr;
}

std::vector<int> MemoryWindowSystem::ShownTemplateIds() const {
  std::vector<int> ids;
  for (const auto& window : windows_) {
    if (window->shown()) ids.push_back(window->templateId());
  }
  return ids;
}

bool MemoryWindowSystem::RecordQuestion(std::string text, int ownerTemplateId,
                                        ui::QuestionCaptions captions) {
  // Every question is recorded, whether or not an answer was queued. Answers are used first in,
  // first out; for example, after QueueAnswer(false), the first question gets false and the second
  // gets Yes.
  questions_.push_back({std::move(text), ownerTemplateId});
  questionCaptions_.push_back({std::string(captions.yes), std::string(captions.no)});
  if (answers_.empty()) return true;
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

void MemoryWindowSystem::RecordMessageBox(std::string text, int ownerTemplateId) {
  messageBoxes_.push_back({std::move(text), ownerTemplateId});
}

ui::ImageHandle MemoryWindowSystem::LoadBitmap(const std::string& path, int width,
                                               int height) const {
  // A relative path is resolved against the directory current at the time of this call, not at the
  // time of creation.
  return LoadBitmapFile(workingDirectory_, path, width, height);
}

MemoryWindow* MemoryWindowSystem::Owned(ui::Window& window) const {
  for (const auto& own : windows_) {
    if (own.get() == &window) return own.get();
  }
  return nullptr;
}

std::vector<MemoryWindow*> MemoryWindowSystem::LiveWindows() const {
  // A copy: handlers create and destroy windows while the clock runs.
  std::vector<MemoryWindow*> live;
  for (const auto& window : windows_) live.push_back(window.get());
  return live;
}

void MemoryWindowSystem::FinishModal(MemoryWindow& window, int result) {
  // A window destroyed after its end was queued gets no continuation.
  if (!window.alive()) return;
  // TakeModalEnd empties the stored continuation, so a second EndModal for the same run finds
  // nothing to call.
  if (auto ended = window.TakeModalEnd()) ended(result);
}

void MemoryWindowSystem::FinishPendingModals() {
  while (!pendingModalEnds_.empty()) {
    const auto [window, result] = pendingModalEnds_.front();
    // The entry is removed before its continuation runs. A continuation that delivers messages and
    // reaches this function again therefore cannot run it twice, and ends it queues are picked up
    // by this loop in order.
    pendingModalEnds_.erase(pendingModalEnds_.begin());
    FinishModal(*window, result);
  }
}

}  // namespace ombrel::testing
