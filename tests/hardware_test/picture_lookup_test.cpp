// SPDX-License-Identifier: GPL-3.0-or-later
// Where the self-test's pictures come from: the working directory's
// Images folder first, file by file, then the installed tool's data
// directory; only regular files of a sane size are read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>  // getpid, also in MinGW's

#include <filesystem>
#include <fstream>
#include <string>

#include "hardware_test/test_dialog.h"
#include "support/app_fixture.h"
#include "support/memory_image.h"

namespace ombrel::testing {
namespace {

namespace fs = std::filesystem;

// What the working directory holds under the name of the red circle.
enum class WorkingCopy { None, Bitmap, Fifo, Oversized, NotABitmap };

struct LookupCase {
  const char* name;
  WorkingCopy redCircle;
  bool installed;
  // The file the left frame shows at the first step, relative to where it was found.
  const char* shownFrom;  // "working", "installed" or "" for an empty frame
};

// The same file whichever separator names it ("\\" and "/" on Windows).
std::string Normal(const std::string& path) {
  return fs::path(path).lexically_normal().generic_string();
}

fs::path ScratchRoot() {
  return fs::temp_directory_path() / ("ombrel-pictures-" + std::to_string(::getpid()));
}

class PictureLookupBench : public AppFixture {
 protected:
  PictureLookupBench() {
    fs::remove_all(root_);
    fs::create_directories(working_ / "Images");
    windows.SetWorkingDirectory(working_);
  }
  ~PictureLookupBench() override { fs::remove_all(root_); }

  void Install() {
    fs::create_directories(installed_ / "Images");
    for (const char* name :
         {"RedCircle.bmp", "GreenCircle.bmp", "BlueCircle.bmp", "Point8.bmp", "Speaker.bmp"}) {
      fs::copy_file(ResourceDirectory() / "Images" / name, installed_ / "Images" / name);
    }
    app.testDialog.installedDataDirectory = installed_.string();
  }

  void PutRedCircle(WorkingCopy copy) {
    const fs::path red = working_ / "Images" / "RedCircle.bmp";
    switch (copy) {
      case WorkingCopy::None:
        break;
      case WorkingCopy::Bitmap:
        fs::copy_file(ResourceDirectory() / "Images" / "RedCircle.bmp", red);
        break;
      case WorkingCopy::Fifo:
#if defined(__unix__)
        ASSERT_EQ(::mkfifo(red.c_str(), 0600), 0);
#else
        GTEST_SKIP() << "no FIFOs on this system";
#endif
        break;
      case WorkingCopy::Oversized:
        fs::copy_file(ResourceDirectory() / "Images" / "RedCircle.bmp", red);
        fs::resize_file(red, ui::kMaxBitmapFileBytes + 1);
        break;
      case WorkingCopy::NotABitmap:
        std::ofstream(red) << "notes";
        break;
    }
  }

  // The file a frame shows once the first step's pictures are up.
  std::string ShownAtFirstStep(int frame) {
    auto config = SaneOmbrel();
    config.behaviour.selfTestPhaseMs = 3 * kTickMs;
    StartConnected(config);
    MemoryWindow* test = Open(ids::kCmdTest, app.testDialog);
    EXPECT_NE(test, nullptr);
    if (test == nullptr) return "?";
    EXPECT_TRUE(test->Click(ids::kTestButton));
    for (int tick = 0; tick < 100 && app.testDialog.step() != 1; ++tick) Tick();
    EXPECT_EQ(app.testDialog.step(), 1);
    const auto* image = dynamic_cast<const MemoryImage*>(test->ShownImage(frame).get());
    return image == nullptr ? "" : image->path();
  }

  fs::path root_ = ScratchRoot();
  fs::path working_ = root_ / "working";
  fs::path installed_ = root_ / "share" / "ombrel";
};

class PictureLookup : public PictureLookupBench,
                      public ::testing::WithParamInterface<LookupCase> {};

TEST_P(PictureLookup, TheWorkingDirectoryComesFirstThenTheInstalledData) {
  PutRedCircle(GetParam().redCircle);
  if (GetParam().installed) Install();
  const std::string expected = std::string(GetParam().shownFrom) == "working"
                                   ? "Images/RedCircle.bmp"
                               : std::string(GetParam().shownFrom) == "installed"
                                   ? (installed_ / "Images/RedCircle.bmp").string()
                                   : "";
  EXPECT_EQ(Normal(ShownAtFirstStep(ids::kTestLeftFrame)), Normal(expected));
  EXPECT_TRUE(MessageTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureLookup,
    ::testing::Values(LookupCase{"OwnCopyWins", WorkingCopy::Bitmap, true, "working"},
                      LookupCase{"MissingHereFoundInstalled", WorkingCopy::None, true, "installed"},
                      LookupCase{"FifoSkipped", WorkingCopy::Fifo, true, "installed"},
                      LookupCase{"OversizedSkipped", WorkingCopy::Oversized, true, "installed"},
                      LookupCase{"NoBitmapSkipped", WorkingCopy::NotABitmap, true, "installed"},
                      LookupCase{"FifoWithNothingInstalled", WorkingCopy::Fifo, false, ""},
                      LookupCase{"OwnCopyWithNothingInstalled", WorkingCopy::Bitmap, false,
                                 "working"}),
    [](const auto& row) { return std::string(row.param.name); });

// One picture missing from an unrelated Images folder (~/Images on a French
// desktop) does not hide the others' installed copies, and vice versa.
TEST_F(PictureLookupBench, EachPictureIsLookedForOnItsOwn) {
  PutRedCircle(WorkingCopy::Bitmap);
  Install();
  EXPECT_EQ(Normal(ShownAtFirstStep(ids::kTestRightFrame)),
            Normal((installed_ / "Images/Point8.bmp").string()));
  EXPECT_EQ(dynamic_cast<const MemoryImage*>(
                windows.WindowOf(app.testDialog)->ShownImage(ids::kTestLeftFrame).get())
                ->path(),
            "Images/RedCircle.bmp");
}

}  // namespace
}  // namespace ombrel::testing
