// SPDX-License-Identifier: GPL-3.0-or-later
// Which history module the tool loads, and what it says when it finds none.
#include "history_window/loader/history_module_loader.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <fstream>

#include "support/scratch_directory.h"

namespace ombrel::history_window {
namespace {

// The build supplies this path; its file name is also what HistoryModuleCandidates is expected to
// append in both places it looks.
const QString kBuiltModule = QStringLiteral(OMBREL_BUILT_HISTORY_MODULE);

class HistoryModuleLoaderTest : public testing::Test {
 protected:
  // Missing and NotALibrary both build paths inside the scratch directory, so every test stops
  // here if it could not be made.
  void SetUp() override { ASSERT_TRUE(scratch_.made()); }

  // Nothing is ever written at this path, so the loader sees a file that does not exist.
  QString Missing() const { return QString::fromStdString(scratch_.Path("missing.so")); }
  QString NotALibrary() const {
    const std::string path = scratch_.Path("not-a-library.so");
    // The file exists but holds text, so the loader fails for a different reason than with
    // Missing.
    std::ofstream(path) << "plain text\n";
    return QString::fromStdString(path);
  }

  tests::ScratchDirectory scratch_{"ombrel-history-module"};
};

TEST_F(HistoryModuleLoaderTest, TakesTheFirstCandidateThatLoads) {
  // The built module wins whether it comes first, after a missing path, or after a file that
  // cannot load. Each order must also give the expected version and all three entry points.
  for (const QStringList& candidates : {QStringList{kBuiltModule, Missing()},
                                        QStringList{Missing(), kBuiltModule},
                                        QStringList{NotALibrary(), kBuiltModule}}) {
    const auto loaded = LoadHistoryModuleFrom(candidates);
    ASSERT_NE(loaded.module, nullptr) << candidates.join(' ').toStdString() << ": "
                                      << loaded.error.toStdString();
    EXPECT_EQ(loaded.module->version, kHistoryModuleVersion);
    EXPECT_NE(loaded.module->openWindow, nullptr);
    EXPECT_NE(loaded.module->openWindowAt, nullptr);
    EXPECT_NE(loaded.module->writeReport, nullptr);
  }
}

TEST_F(HistoryModuleLoaderTest, SaysWhyWhenNoCandidateLoads) {
  // Each case pairs candidates that all fail with a phrase the error must contain. When every path
  // is absent the error says "not installed". When one exists but will not load, it says "cannot
  // load".
  const struct {
    const char* name;
    QStringList candidates;
    const char* said;
  } cases[] = {
      {"nothing installed", {Missing(), Missing() + "2"}, "is not installed (looked for "},
      {"not a library", {Missing(), NotALibrary()}, "cannot load the history module "},
  };
  for (const auto& c : cases) {
    const auto loaded = LoadHistoryModuleFrom(c.candidates);
    EXPECT_EQ(loaded.module, nullptr) << c.name;
    EXPECT_TRUE(loaded.error.contains(QString::fromUtf8(c.said))) << c.name << ": "
                                                                   << loaded.error.toStdString();
    // In both cases the error must name the last candidate tried.
    EXPECT_TRUE(loaded.error.contains(c.candidates.back())) << c.name;
  }
}

TEST(HistoryModuleCandidates, BesideTheExecutableFirstThenTheInstalledPlace) {
  const QStringList candidates = HistoryModuleCandidates(QStringLiteral("/opt/tool/bin"));
  // There must be exactly two candidates. The first is the executable's directory plus the
  // module's file name. The second ends with the same name and has no "/../" left in it.
  ASSERT_EQ(candidates.size(), 2);
  EXPECT_EQ(candidates[0], QStringLiteral("/opt/tool/bin/") + QFileInfo(kBuiltModule).fileName());
  EXPECT_TRUE(candidates[1].endsWith(QFileInfo(kBuiltModule).fileName()));
  EXPECT_FALSE(candidates[1].contains(QStringLiteral("/../"))) << candidates[1].toStdString();
}

}  // namespace
}  // namespace ombrel::history_window
