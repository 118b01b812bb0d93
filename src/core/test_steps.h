// SPDX-License-Identifier: GPL-3.0-or-later
// The self-test as data: four commands, each followed by a wait for the
// device's acknowledgement, and the pictures each command shows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ombrel::hardware_test {

enum class TestPicture { Unchanged, RedCircle, Point8, GreenCircle, BlueCircle, Speaker };

struct TestStep {
  // True: send the next-step command and show the pictures; false: read the
  // status until it carries `acknowledgement`.
  bool sendsCommand;
  std::uint8_t acknowledgement;
  TestPicture leftPicture;
  TestPicture rightPicture;
};

inline constexpr std::array<TestStep, 8> kTestSteps{{
    {true, 0, TestPicture::RedCircle, TestPicture::Point8},
    {false, 0, TestPicture::Unchanged, TestPicture::Unchanged},
    {true, 0, TestPicture::GreenCircle, TestPicture::Unchanged},
    {false, 1, TestPicture::Unchanged, TestPicture::Unchanged},
    {true, 0, TestPicture::BlueCircle, TestPicture::Unchanged},
    {false, 2, TestPicture::Unchanged, TestPicture::Unchanged},
    {true, 0, TestPicture::Speaker, TestPicture::Speaker},
    {false, 3, TestPicture::Unchanged, TestPicture::Unchanged},
}};

inline constexpr std::size_t kLastTestStep = kTestSteps.size() - 1;

}  // namespace ombrel::hardware_test
