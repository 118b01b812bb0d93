// SPDX-License-Identifier: GPL-3.0-or-later
// The hidapi backend's system side on Windows: report sizes from the HID
// class driver's capabilities, open failures from hidapi's last error.
#include "platform/windows_api.h"
// After windows.h, which it needs; MinGW's copy declares C functions without extern "C".
extern "C" {
#include <hidsdi.h>
}
#include <hidapi/hidapi.h>

#include "device/hidapi/hid_caps_sizes.h"
#include "device/hidapi/hidapi_system.h"
#include "device/hidapi/windows/open_failure.h"

namespace ombrel::device {
namespace {

std::optional<std::wstring> Utf8ToUtf16(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                      wide.data(), length);
  return wide;
}

}  // namespace

std::optional<ReportSizes> SystemReportSizes(const std::string& path) {
  const auto widePath = Utf8ToUtf16(path);
  if (!widePath || widePath->empty()) return std::nullopt;
  // No access rights asked: the capabilities are readable even where the
  // system keeps the device to itself.
  const HANDLE device = CreateFileW(widePath->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (device == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<ReportSizes> sizes;
  PHIDP_PREPARSED_DATA preparsed = nullptr;
  if (HidD_GetPreparsedData(device, &preparsed)) {
    HIDP_CAPS caps{};
    if (HidP_GetCaps(preparsed, &caps) == HIDP_STATUS_SUCCESS) {
      sizes = ReportSizesFromCaps(HidCapsLengths{
          .inputReportByteLength = caps.InputReportByteLength,
          .outputReportByteLength = caps.OutputReportByteLength,
          .featureReportByteLength = caps.FeatureReportByteLength,
      });
    }
    HidD_FreePreparsedData(preparsed);
  }
  CloseHandle(device);
  return sizes;
}

// hid_open_path clears hidapi's last error itself.
void ClearOpenFailure() {}

HidStatus LastOpenFailure() {
  const wchar_t* message = hid_error(nullptr);
  if (message == nullptr) return kHidDeviceError;
  const auto code = SystemErrorInHidapiMessage(message);
  return code ? OpenFailureFromSystemError(*code) : kHidDeviceError;
}

}  // namespace ombrel::device
