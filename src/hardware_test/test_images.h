// The picture files of the self-test, relative to the working directory.
#pragma once

namespace ombrel::hardware_test {

inline constexpr char kRedCirclePath[] = "Images/RedCircle.bmp";
inline constexpr char kPoint8Path[] = "Images/Point8.bmp";
inline constexpr char kGreenCirclePath[] = "Images/GreenCircle.bmp";
inline constexpr char kBlueCirclePath[] = "Images/BlueCircle.bmp";
inline constexpr char kSpeakerPath[] = "Images/Speaker.bmp";

}  // namespace ombrel::hardware_test
