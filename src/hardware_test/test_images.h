// SPDX-License-Identifier: GPL-3.0-or-later
// The picture files of the self-test. Each is looked for under the working
// directory first, then under the installed tool's data directory, so a
// start from any folder shows them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ombrel::hardware_test {

inline constexpr char kRedCirclePath[] = "Images/RedCircle.bmp";
inline constexpr char kPoint8Path[] = "Images/Point8.bmp";
inline constexpr char kGreenCirclePath[] = "Images/GreenCircle.bmp";
inline constexpr char kBlueCirclePath[] = "Images/BlueCircle.bmp";
inline constexpr char kSpeakerPath[] = "Images/Speaker.bmp";

// Where `picture` (one of the paths above) is tried, in order: as it is,
// relative to the working directory, then under `installedDataDirectory`
// when there is one.
std::vector<std::string> PictureCandidates(
    const std::string& picture, const std::optional<std::string>& installedDataDirectory);

}  // namespace ombrel::hardware_test
