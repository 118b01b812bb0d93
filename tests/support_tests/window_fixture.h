// SPDX-License-Identifier: GPL-3.0-or-later
// A window system with the main dialog's template and a small template of
// our own that holds the controls dialog 102 lacks.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "recording_dialog.h"
#include "support/memory_window_system.h"
#include "ui/dialog_template.h"
#include "ui/resource_ids.h"

namespace ombrel::testing {

// These ids must match the "id" entries in kSampleTemplate. Change both together.
inline constexpr int kSampleDialogId = 900;
inline constexpr int kSampleEdit = 10;
inline constexpr int kSampleSpin = 11;  // no wrap, thousands separators
inline constexpr int kSecondEdit = 12;  // no spin after it
inline constexpr int kRadioA = 20;      // group 1: A, B (automatic), C (manual)
inline constexpr int kRadioB = 21;
inline constexpr int kRadioC = 22;
inline constexpr int kRadioD = 23;  // group 2
inline constexpr int kDefaultButton = 30;
inline constexpr int kDisabledButton = 31;
inline constexpr int kPictureFrame = 40;
inline constexpr int kHiddenEdit = 41;

// A rect is x, y, width and height in dialog units. Spin 11 comes right after edit 10 and pairs
// with it. Edit 12 has no spin after it.
inline constexpr std::string_view kSampleTemplate = R"({
  "id": 900, "caption": "Sample", "size": [200, 150], "styles": ["sysmenu"],
  "controls": [
    {"id": 10, "kind": "edit", "styles": ["number"], "rect": [5, 5, 30, 12]},
    {"id": 11, "kind": "spin", "styles": ["arrowkeys"], "rect": [35, 5, 10, 12]},
    {"id": 12, "kind": "edit", "rect": [5, 20, 30, 12]},
    {"id": 20, "kind": "radiobutton", "text": "A", "styles": ["group"], "rect": [5, 40, 40, 10]},
    {"id": 21, "kind": "radiobutton", "text": "B", "rect": [5, 50, 40, 10]},
    {"id": 22, "kind": "radiobutton", "text": "C", "styles": ["manual"], "rect": [5, 60, 40, 10]},
    {"id": 23, "kind": "radiobutton", "text": "D", "styles": ["group"], "rect": [5, 70, 40, 10]},
    {"id": 30, "kind": "pushbutton", "text": "Go", "styles": ["default"], "rect": [5, 90, 40, 14]},
    {"id": 31, "kind": "pushbutton", "text": "Off", "disabled": true, "rect": [50, 90, 40, 14]},
    {"id": 40, "kind": "frame", "rect": [100, 5, 80, 60]},
    {"id": 41, "kind": "edit", "hidden": true, "rect": [100, 70, 30, 12]}
  ]
})";

// Each test gets a fresh system, a fresh log and two dialogs that share that log. The members are
// declared in this order so that the dialogs are built after the system and log they refer to, and
// destroyed before them.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    auto sampleTemplate = ui::ParseDialogTemplate(kSampleTemplate);
    // A parse failure fails the test without stopping construction. In that case the sample
    // template is never added, and Open(sample) throws.
    EXPECT_TRUE(sampleTemplate.has_value());
    if (sampleTemplate) system.AddDialogTemplate(*sampleTemplate);
  }

  // Runs `dialog` modally and returns its shown window.
  MemoryWindow& Open(RecordingDialog& dialog) {
    // The continuation logs "ended N" when the modal run ends.
    dialog.DoModal([this](int result) { log.push_back("ended " + std::to_string(result)); });
    auto* window = system.WindowOf(dialog);
    // Throwing avoids handing back a reference to no window when the template is unknown.
    if (window == nullptr) throw std::runtime_error("the dialog did not open");
    // The log is cleared after opening, so tests see only the entries their own actions cause.
    log.clear();
    return *window;
  }

  MemoryWindowSystem system;
  Log log;
  RecordingDialog main{system, ui::kMainDialogId, log};
  RecordingDialog sample{system, kSampleDialogId, log};
};

}  // namespace ombrel::testing
