// SPDX-License-Identifier: GPL-3.0-or-later
// The archive's writer thread uses Qt SQL: with a QCoreApplication, Qt ends
// that thread's data with the program instead of leaving it behind.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
