// SPDX-License-Identifier: GPL-3.0-or-later
// The hardware-test dialog (101, modeless): walks the device through its
// four-step self-test, one exchange per tick of timer 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/test_steps.h"
#include "ui/dialog.h"

namespace ombrel {

class CHID_OmbrelDlg;

class CHID_TestDlg : public ui::Dialog {
 public:
  explicit CHID_TestDlg(ui::WindowSystem& windows);

  bool OnInitDialog() override;
  void OnNotify(ui::Notify code, ui::ControlId id) override;
  void OnTimer(int timerId) override;
  int TicksUntilWork(int timerId) override;
  // Enter closes nothing: only Esc and the close box end the dialog, and
  // they abort a running test first.
  void OnOK() override {}
  void OnCancel() override;
  void OnDestroy() override;

  void LoadTestImages();
  void StepTest();
  void ResetTest();
  void OnTestButton();

  CHID_OmbrelDlg* mainDialog = nullptr;
  // The installed tool's data directory ("<prefix>/share/ombrel"), where the
  // pictures are looked for after the working directory; none when unknown.
  std::optional<std::string> installedDataDirectory;

  // Read by tests and the control channel.
  std::uint8_t step() const { return step_; }
  bool startRequested() const { return startRequested_; }
  bool busy() const { return busy_; }

 private:
  void SendStepCommand(const hardware_test::TestStep& current);
  void AwaitAcknowledgement(const hardware_test::TestStep& current);
  void ShowPictures(const hardware_test::TestStep& current);
  ui::ImageHandle LoadPicture(const char* picture, const ui::Rect& frame);
  ui::ImageHandle PictureFor(hardware_test::TestPicture picture, bool rightFrame) const;
  // The main dialog's seventeen device controls, while its window exists.
  void EnableMainDeviceControls(bool enabled);

  ui::Rect leftFrameRect_;
  ui::Rect rightFrameRect_;
  ui::ImageHandle redCircle_;
  ui::ImageHandle point8_;
  ui::ImageHandle greenCircle_;
  ui::ImageHandle blueCircle_;
  ui::ImageHandle leftSpeaker_;
  ui::ImageHandle rightSpeaker_;
  bool startRequested_ = false;
  bool busy_ = false;
  std::uint8_t step_ = 0;
};

}  // namespace ombrel
