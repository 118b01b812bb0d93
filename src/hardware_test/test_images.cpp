// The pictures of the self-test: loaded at each opening at the size of
// their frame; a missing file leaves its frame empty.
#include "hardware_test/test_images.h"

#include "hardware_test/test_dialog.h"
#include "ui/resource_ids.h"

namespace ombrel {

void CHID_TestDlg::LoadTestImages() {
  leftFrameRect_ = window().GetWindowRect(ids::kTestLeftFrame);
  rightFrameRect_ = window().GetWindowRect(ids::kTestRightFrame);
  window().MakeBitmapFrame(ids::kTestLeftFrame);
  window().MakeBitmapFrame(ids::kTestRightFrame);

  const auto loadForLeft = [this](const char* path) {
    return window().LoadBitmapFile(path, leftFrameRect_.width(), leftFrameRect_.height());
  };
  const auto loadForRight = [this](const char* path) {
    return window().LoadBitmapFile(path, rightFrameRect_.width(), rightFrameRect_.height());
  };
  redCircle_ = loadForLeft(hardware_test::kRedCirclePath);
  point8_ = loadForRight(hardware_test::kPoint8Path);
  greenCircle_ = loadForLeft(hardware_test::kGreenCirclePath);
  blueCircle_ = loadForLeft(hardware_test::kBlueCirclePath);
  leftSpeaker_ = loadForLeft(hardware_test::kSpeakerPath);
  rightSpeaker_ = loadForRight(hardware_test::kSpeakerPath);
}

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

void CHID_TestDlg::ShowPictures(const hardware_test::TestStep& current) {
  if (current.leftPicture != hardware_test::TestPicture::Unchanged) {
    window().SetImage(ids::kTestLeftFrame, PictureFor(current.leftPicture, false));
  }
  if (current.rightPicture != hardware_test::TestPicture::Unchanged) {
    window().SetImage(ids::kTestRightFrame, PictureFor(current.rightPicture, true));
  }
}

}  // namespace ombrel
