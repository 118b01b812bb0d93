// SPDX-License-Identifier: GPL-3.0-or-later
// For test programs whose code runs Qt SQL on a thread of its own (the
// archive's writer): with a QCoreApplication, Qt ends that thread's data with
// the program instead of leaving it behind.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/mingw_thread_exit.h"

int main(int argc, char** argv) {
  ombrel::platform::AvoidThreadExitCrashes();
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
