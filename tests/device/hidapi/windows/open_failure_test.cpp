// SPDX-License-Identifier: GPL-3.0-or-later
// Why a device did not open, from what hidapi leaves on Windows.
#include "device/hidapi/windows/open_failure.h"

#include <gtest/gtest.h>

#include "platform/windows_api.h"

#include <string>

namespace ombrel::device {
namespace {

// code is nullopt when the message holds no well-formed system error code.
struct MessageCase {
  std::string name;
  std::wstring message;
  std::optional<std::uint32_t> code;
};

class HidapiMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(HidapiMessageTest, FindsTheSystemErrorCode) {
  EXPECT_EQ(SystemErrorInHidapiMessage(GetParam().message), GetParam().code);
}

// A code is taken only as exactly eight hex digits after "(0x", in either letter case. Fewer,
// more, non-hex or cut-short digits give nullopt, and a value above 0x7FFFFFFF still fits the
// uint32.
INSTANTIATE_TEST_SUITE_P(
    Messages, HidapiMessageTest,
    ::testing::Values(
        MessageCase{"AccessDenied", L"open_device: (0x00000005) Access is denied.", 5},
        MessageCase{"LowerCaseHex", L"set input buffers: (0x0000001f) A device attached...", 0x1F},
        MessageCase{"LargeCode", L"open_device: (0x80070020)", 0x80070020},
        MessageCase{"NoCodeAfterASystemCall", L"HidP_GetCaps", std::nullopt},
        MessageCase{"NothingFailed", L"Success", std::nullopt},
        MessageCase{"Empty", L"", std::nullopt},
        MessageCase{"TooFewDigits", L"open_device: (0x0005) Access is denied.", std::nullopt},
        MessageCase{"TooManyDigits", L"open_device: (0x000000005) Access", std::nullopt},
        MessageCase{"NotHex", L"open_device: (0x0000000G)", std::nullopt},
        MessageCase{"CutShort", L"open_device: (0x000000", std::nullopt}),
    [](const auto& row) { return row.param.name; });

// One mapping: a system error code and the status an open failure with it must yield.
struct ErrorCase {
  std::string name;
  std::uint32_t code;
  HidStatus status;
};

class OpenFailureTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(OpenFailureTest, MapsTheSystemErrorToAStatus) {
  EXPECT_EQ(OpenFailureFromSystemError(GetParam().code), GetParam().status);
}

// A sharing violation counts as access denied. The missing, unplugged and removed errors all mean
// not found, and anything else, ERROR_SUCCESS included, is a device error, so a failed open never
// reads as success.
INSTANTIATE_TEST_SUITE_P(
    SystemErrors, OpenFailureTest,
    ::testing::Values(ErrorCase{"AccessDenied", ERROR_ACCESS_DENIED, kHidAccessDenied},
                      ErrorCase{"HeldByAnotherProgram", ERROR_SHARING_VIOLATION, kHidAccessDenied},
                      ErrorCase{"FileNotFound", ERROR_FILE_NOT_FOUND, kHidDeviceNotFound},
                      ErrorCase{"PathNotFound", ERROR_PATH_NOT_FOUND, kHidDeviceNotFound},
                      ErrorCase{"Unplugged", ERROR_DEVICE_NOT_CONNECTED, kHidDeviceNotFound},
                      ErrorCase{"Removed", ERROR_DEVICE_REMOVED, kHidDeviceNotFound},
                      ErrorCase{"NoSuchDevice", ERROR_DEV_NOT_EXIST, kHidDeviceNotFound},
                      ErrorCase{"DeviceFault", ERROR_GEN_FAILURE, kHidDeviceError},
                      ErrorCase{"StaleHandleOfTheCleanUp", ERROR_INVALID_HANDLE, kHidDeviceError},
                      ErrorCase{"NoError", ERROR_SUCCESS, kHidDeviceError}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace ombrel::device
