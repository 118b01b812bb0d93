// SPDX-License-Identifier: GPL-3.0-or-later
// Spin steps and typed entries of the colour and intensity levels.
#include <string>

#include "main_window/main_dialog.h"
#include "parameters/parameters_dialog.h"

namespace ombrel {
namespace {

ReportGroup GroupOf(const parameters::LevelField& field) {
  return field.report == parameters::LevelReport::LedTest ? ReportGroup::LedTest
                                                          : ReportGroup::Settings;
}

}  // namespace

void CHID_SetDlg::OnLevelSpinStep(const parameters::LevelField& field, ui::SpinStep step) {
  // Only the exchange's message matters here; the step goes on regardless.
  UpdateData();
  const std::uint32_t level = parameters::SteppedLevel(field, step, window().GetRange(field.spin));
  field.store(mainDialog->deviceRecord, level);
  window().SetText(field.edit, std::to_string(level));
  if (field.trackbar != parameters::kNoTrackbar) {
    window().SetPos(field.trackbar, static_cast<int>(level));
  }
  // A step is sent at once: the program's rewrite of the edit raises no change.
  mainDialog->WriteReportGroup(GroupOf(field));
}

void CHID_SetDlg::OnLevelEditChange(const parameters::LevelField& field) {
  const std::uint32_t level =
      parameters::TypedLevel(field, window().GetText(field.edit), window().GetRange(field.spin));
  field.store(mainDialog->deviceRecord, level);
  // Typing is sent once the user pauses; the edit keeps what was typed.
  mainDialog->ScheduleWrite(GroupOf(field), WritePause::Typing);
}

}  // namespace ombrel
