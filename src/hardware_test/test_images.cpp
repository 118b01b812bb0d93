// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the self-test: loaded at each opening at the size of
// their frame; a picture found nowhere leaves its frame empty.
#include "hardware_test/test_images.h"

#include "hardware_test/test_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel {
namespace hardware_test {

// The picture as given comes first, relative to the working directory, then the same relative path
// under the installed directory. For example, "Images/Speaker.bmp" with directory D gives
// "Images/Speaker.bmp" and "D/Images/Speaker.bmp". An empty directory adds nothing, which avoids a
// path rooted at "/".
std::vector<std::string> PictureCandidates(
    const std::string& picture, const std::optional<std::string>& installedDataDirectory) {
  std::vector<std::string> candidates{picture};
  if (installedDataDirectory && !installedDataDirectory->empty()) {
    candidates.push_back(*installedDataDirectory + "/" + picture);
  }
  return candidates;
}

}  // namespace hardware_test

// Returns the first candidate that loads, scaled to the frame's size, or nullptr when none loads.
ui::ImageHandle CHID_TestDlg::LoadPicture(const char* picture, const ui::Rect& frame) {
  // Per file, so a working directory with an unrelated Images folder (the
  // French desktop's picture folder is ~/Images) still gets the installed ones.
  for (const std::string& path :
       hardware_test::PictureCandidates(picture, installedDataDirectory)) {
    if (ui::ImageHandle image = window().LoadBitmapFile(path, frame.width(), frame.height())) {
      return image;
    }
  }
  return nullptr;
}

void CHID_TestDlg::LoadTestImages() {
  // The frame rectangles are read before any loading because every picture is scaled to its frame.
  leftFrameRect_ = window().GetWindowRect(ids::kTestLeftFrame);
  rightFrameRect_ = window().GetWindowRect(ids::kTestRightFrame);
  window().MakeBitmapFrame(ids::kTestLeftFrame);
  window().MakeBitmapFrame(ids::kTestRightFrame);

  const auto loadForLeft = [this](const char* path) { return LoadPicture(path, leftFrameRect_); };
  const auto loadForRight = [this](const char* path) { return LoadPicture(path, rightFrameRect_); };
  redCircle_ = loadForLeft(hardware_test::kRedCirclePath);
  point8_ = loadForRight(hardware_test::kPoint8Path);
  greenCircle_ = loadForLeft(hardware_test::kGreenCirclePath);
  blueCircle_ = loadForLeft(hardware_test::kBlueCirclePath);
  leftSpeaker_ = loadForLeft(hardware_test::kSpeakerPath);
  // The speaker is loaded once per frame, since the two frames may differ in size.
  rightSpeaker_ = loadForRight(hardware_test::kSpeakerPath);
}

// Unchanged maps to nullptr. ShowPictures never asks for it.
ui::ImageHandle CHID_TestDlg::PictureFor(hardware_test::TestPicture picture,
                                         bool rightFrame) const {
  using hardware_test::TestPicture;
  switch (picture) {
    case TestPicture::RedCircle:
      return redCircle_;
    case TestPicture::Point8:
      return point8_;
    case TestPicture::GreenCircle:
      return greenCircle_;
    case TestPicture::BlueCircle:
      return blueCircle_;
    case TestPicture::Speaker:
      return rightFrame ? rightSpeaker_ : leftSpeaker_;
    case TestPicture::Unchanged:
      break;
  }
  return nullptr;
}

// Unchanged leaves a frame as it is. A picture that failed to load has a null handle, so showing
// it empties the frame.
void CHID_TestDlg::ShowPictures(const hardware_test::TestStep& current) {
  if (current.leftPicture != hardware_test::TestPicture::Unchanged) {
    window().SetImage(ids::kTestLeftFrame, PictureFor(current.leftPicture, false));
  }
  if (current.rightPicture != hardware_test::TestPicture::Unchanged) {
    window().SetImage(ids::kTestRightFrame, PictureFor(current.rightPicture, true));
  }
}

}  // namespace ombrel
