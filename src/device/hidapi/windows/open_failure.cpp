// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/windows/open_failure.h"

#include "platform/windows_api.h"

namespace ombrel::device {
namespace {

constexpr std::wstring_view kCodeStart = L"(0x";
constexpr std::size_t kCodeDigits = 8;

// Accepts upper- and lower-case hex; any other character yields nothing, which makes the whole
// parse fail.
std::optional<std::uint32_t> HexDigitValue(wchar_t digit) {
  if (digit >= L'0' && digit <= L'9') return static_cast<std::uint32_t>(digit - L'0');
  if (digit >= L'A' && digit <= L'F') return static_cast<std::uint32_t>(digit - L'A' + 10);
  if (digit >= L'a' && digit <= L'f') return static_cast<std::uint32_t>(digit - L'a' + 10);
  return std::nullopt;
}

}  // namespace

// Only the first "(0x" is examined; if what follows it does not fit the pattern, no later
// occurrence is tried.
std::optional<std::uint32_t> SystemErrorInHidapiMessage(std::wstring_view message) {
  const std::size_t start = message.find(kCodeStart);
  if (start == std::wstring_view::npos) return std::nullopt;
  const std::wstring_view rest = message.substr(start + kCodeStart.size());
  // Exactly eight digits followed by ')' are required, so `rest` needs at least nine characters.
  // For example, "(0x00000005) Access is denied." gives code 5.
  if (rest.size() <= kCodeDigits || rest[kCodeDigits] != L')') return std::nullopt;
  std::uint32_t code = 0;
  for (const wchar_t digit : rest.substr(0, kCodeDigits)) {
    const auto value = HexDigitValue(digit);
    if (!value) return std::nullopt;
    // Eight hex digits fill exactly 32 bits, so no digit is shifted out.
    code = (code << 4) | *value;
  }
  return code;
}

HidStatus OpenFailureFromSystemError(std::uint32_t code) {
  switch (code) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:  // another program holds it exclusively
      return kHidAccessDenied;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED:
      return kHidDeviceNotFound;
    // Every other code maps to the general device error rather than to a more specific status.
    default:
      return kHidDeviceError;
  }
}

}  // namespace ombrel::device
