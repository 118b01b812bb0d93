// SPDX-License-Identifier: GPL-3.0-or-later
// The window system of the tests: windows live in memory, the test plays
// the user (through MemoryWindow) and the clock (Tick, TickAll).
//
// A modal run returns from RunModal at once; EndModal runs the stored
// continuation, right after the message being delivered when it comes from
// a handler, as the platform's modal loop ends only then. Message boxes are
// recorded and answered with OK. Destroyed windows stay in memory until the
// system goes, since a call of theirs may still be on the stack; the system
// must therefore outlive the dialogs that use it.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "memory_window.h"
#include "ui/dialog.h"
#include "ui/dialog_template.h"

namespace ombrel::testing {

struct ShownMessageBox {
  std::string text;
  int ownerTemplateId = 0;
  friend bool operator==(const ShownMessageBox&, const ShownMessageBox&) = default;
};

class MemoryWindowSystem final : public ui::WindowSystem {
 public:
  MemoryWindowSystem();
  ~MemoryWindowSystem() override;
  MemoryWindowSystem(const MemoryWindowSystem&) = delete;
  MemoryWindowSystem& operator=(const MemoryWindowSystem&) = delete;

  // ---- ui::WindowSystem ----
  // Null when the template does not load.
  ui::Window* CreateDialogWindow(ui::Dialog& dialog, int templateId) override;
  void RunModal(ui::Window& window, std::function<void(int result)> ended) override;
  void EndModal(ui::Window& window, int result) override;
  void ShowModeless(ui::Window& window) override;
  void Destroy(ui::Window& window) override;

  // ---- Set-up ----
  // Templates used instead of the embedded ones with the same ID.
  void AddDialogTemplate(ui::DialogTemplate dialogTemplate);
  void AddMenuTemplate(ui::MenuTemplate menuTemplate);
  // Where relative bitmap paths are looked up; the process's working
  // directory by default.
  void SetWorkingDirectory(std::filesystem::path directory);

  // ---- The clock ----
  // One tick of `timerId` for every shown window where it runs, in the
  // order the windows were created.
  void Tick(int timerId);
  // `rounds` times: every running timer of every shown window, windows in
  // creation order, timers in ID order.
  void TickAll(int rounds = 1);

  // ---- Read-back ----
  // The newest shown window of a template, or null.
  MemoryWindow* Shown(int templateId) const;
  // The dialog's window while it has one of this system's, else null.
  MemoryWindow* WindowOf(const ui::Dialog& dialog) const;
  // Template IDs of the shown windows, in creation order.
  std::vector<int> ShownTemplateIds() const;
  const std::vector<ShownMessageBox>& messageBoxes() const { return messageBoxes_; }
  void ClearMessageBoxes() { messageBoxes_.clear(); }
  // The questions asked, and the answers they get in turn (Yes once none is left).
  const std::vector<ShownMessageBox>& questions() const { return questions_; }
  // The Yes and No captions of each question, in the order asked.
  const std::vector<std::pair<std::string, std::string>>& questionCaptions() const {
    return questionCaptions_;
  }
  void QueueAnswer(bool yes) { answers_.push_back(yes); }

  // ---- Used by MemoryWindow ----
  // One message being delivered to a dialog; modal runs ended meanwhile
  // finish when the outermost message returns.
  class MessageScope {
   public:
    explicit MessageScope(MemoryWindowSystem& system) : system_(system) { ++system_.messageDepth_; }
    ~MessageScope();
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;

   private:
    MemoryWindowSystem& system_;
  };
  void RecordMessageBox(std::string text, int ownerTemplateId);
  bool RecordQuestion(std::string text, int ownerTemplateId, ui::QuestionCaptions captions);
  ui::ImageHandle LoadBitmap(const std::string& path, int width, int height) const;

 private:
  MemoryWindow* Owned(ui::Window& window) const;
  std::vector<MemoryWindow*> LiveWindows() const;
  void FinishModal(MemoryWindow& window, int result);
  void FinishPendingModals();

  std::vector<std::unique_ptr<MemoryWindow>> windows_;    // alive, creation order
  std::vector<std::unique_ptr<MemoryWindow>> graveyard_;  // destroyed, freed with the system
  std::map<int, ui::DialogTemplate> dialogTemplates_;
  std::map<int, ui::MenuTemplate> menuTemplates_;
  std::filesystem::path workingDirectory_;
  std::vector<ShownMessageBox> messageBoxes_;
  std::vector<ShownMessageBox> questions_;
  std::vector<std::pair<std::string, std::string>> questionCaptions_;
  std::deque<bool> answers_;
  std::vector<std::pair<MemoryWindow*, int>> pendingModalEnds_;
  int messageDepth_ = 0;
};

}  // namespace ombrel::testing
