// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt tests need a QApplication before any widget exists. They run
// without a display; test discovery at build time starts this binary too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include "platform/mingw_thread_exit.h"

int main(int argc, char** argv) {
  ombrel::platform::AvoidThreadExitCrashes();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
