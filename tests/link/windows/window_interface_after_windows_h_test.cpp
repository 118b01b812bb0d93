// SPDX-License-Identifier: GPL-3.0-or-later
// The window interface and the dialogs compile after a plain <windows.h>
// (no NOMINMAX, no WIN32_LEAN_AND_MEAN), whose IDOK, IDCANCEL, MessageBox,
// ModifyMenu and DispatchMessage macros would otherwise rename their members.
#include <windows.h>
// After <windows.h> on purpose.
#include <gtest/gtest.h>

#include "main_window/main_dialog.h"
#include "ui/dialog.h"
#include "ui/window.h"

namespace ombrel::link {
namespace {

TEST(WindowInterfaceAfterWindowsH, LeavesTheSystemsMacrosAsTheyWere) {
  // The interface's own constants have the system's values; its macros are back.
  EXPECT_EQ(IDOK, 1);
  EXPECT_EQ(IDCANCEL, 2);
}

}  // namespace
}  // namespace ombrel::link
