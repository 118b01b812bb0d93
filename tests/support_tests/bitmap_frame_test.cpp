// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap files without a toolkit, and the frames that show them.
#include <filesystem>
#include <fstream>

#include "support/memory_image.h"
#include "window_fixture.h"

namespace ombrel::testing {
namespace {

// Each test gets its own folder under the temp directory, named after the test. The folder is
// handed to the window system as its working directory, which the relative paths in these tests
// rely on.
class BitmapTest : public WindowTest {
 protected:
  BitmapTest() {
    std::filesystem::create_directories(folder_ / "Images");
    // One file starts with the bitmap signature "BM", one starts with another format's header, and
    // one is shorter than the signature.
    Write("Images/RedCircle.bmp", "BM\x36\x00");
    Write("Images/NotABitmap.bmp", "GIF89a");
    Write("Images/Short.bmp", "B");
    system.SetWorkingDirectory(folder_);
  }
  ~BitmapTest() override { std::filesystem::remove_all(folder_); }

  void Write(const std::string& name, std::string_view content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }

  // This member initializer runs before the constructor body, so the constructor can already write
  // into the folder.
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() /
      ("ombrel_bitmaps_" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// The image has the size that was asked for, and it keeps the backslashed path exactly as it was
// given.
TEST_F(BitmapTest, LoadsABitmapFileAtTheAskedSizeWithWindowsSeparators) {
  auto& window = Open(sample);
  const auto image = window.LoadBitmapFile("Images\\RedCircle.bmp", 170, 98);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 170);
  EXPECT_EQ(image->height(), 98);
  EXPECT_EQ(dynamic_cast<const MemoryImage&>(*image).path(), "Images\\RedCircle.bmp");
}

TEST_F(BitmapTest, NoImageForAMissingOrForeignFile) {
  auto& window = Open(sample);
  for (const char* path :
       {"Images\\Missing.bmp", "Images\\NotABitmap.bmp", "Images\\Short.bmp", "Images"}) {
    EXPECT_EQ(window.LoadBitmapFile(path, 10, 10), nullptr) << path;
  }
}

TEST_F(BitmapTest, OnlyABitmapFrameShowsTheImage) {
  auto& window = Open(sample);
  const auto image = window.LoadBitmapFile("Images\\RedCircle.bmp", 10, 10);
  // A plain frame ignores the image until MakeBitmapFrame turns it into a bitmap frame. Passing
  // nullptr clears the shown image again.
  window.SetImage(kPictureFrame, image);
  EXPECT_EQ(window.ShownImage(kPictureFrame), nullptr);
  window.MakeBitmapFrame(kPictureFrame);
  window.SetImage(kPictureFrame, image);
  EXPECT_EQ(window.ShownImage(kPictureFrame), image);
  window.SetImage(kPictureFrame, nullptr);
  EXPECT_EQ(window.ShownImage(kPictureFrame), nullptr);
}

TEST_F(BitmapTest, FrameRectangleScalesDialogUnitsToPixels) {
  auto& window = Open(sample);
  // 80 by 60 dialog units come out as 120 by 98 pixels, so the horizontal and vertical units scale
  // by different factors.
  const auto frame = window.GetWindowRect(kPictureFrame);  // 80 x 60 dialog units
  EXPECT_EQ(frame.width(), 120);
  EXPECT_EQ(frame.height(), 98);
}

}  // namespace
}  // namespace ombrel::testing
