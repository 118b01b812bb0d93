// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ctl/ctl_history_report.h"
#include "support/scratch_directory.h"

namespace ombrel::archive {
namespace {

namespace fs = std::filesystem;

// Only an executable ombrel in ombrelctl's own folder writes the report: a
// plain file of that name, or an ombrel elsewhere, is not taken.
TEST(ReportProgramTest, IsTheExecutableOmbrelBesideTheTool) {
  tests::ScratchDirectory scratch("ombrel-report-program");
  ASSERT_TRUE(scratch.made());
  const fs::path installed = fs::path(scratch.Path("bin"));
  const fs::path notExecutable = fs::path(scratch.Path("data"));
  fs::create_directories(installed);
  fs::create_directories(notExecutable);
  for (const fs::path& folder : {installed, notExecutable}) {
    std::ofstream(folder / "ombrel") << "#!/bin/sh\n";
  }
#ifdef _WIN32
  // Windows knows a program by its extension: the plain "ombrel" beside it is no program.
  const fs::path program = installed / "ombrel.exe";
  std::ofstream(program) << "MZ";
#else
  const fs::path program = installed / "ombrel";
  fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
#endif

  EXPECT_EQ(fs::path(ReportProgram((installed / "ombrelctl").string())), program);
  EXPECT_EQ(ReportProgram((notExecutable / "ombrelctl").string()), "");
  EXPECT_EQ(ReportProgram(scratch.Path("elsewhere/ombrelctl")), "");
}

}  // namespace
}  // namespace ombrel::archive
