// SPDX-License-Identifier: GPL-3.0-or-later
// Device paths and product names, which come from the device and the
// system: any bytes, invalid UTF-8, "%s" and "%n" inside. The connection
// failure message takes the name as data, never as a format; the hidapi
// backend's conversion gives valid UTF-8 and cuts it to a buffer of any
// size without leaving half a character.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>
#include <vector>

#include "device/hidapi/utf8_text.h"
#include "fuzz_check.h"
#include "localisation/language_tables.h"

namespace {

constexpr std::string_view kPlaceholder = "%s";

// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
      length = 1, codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

void CheckConnectFailure(int language, std::string_view name) {
  const std::string_view format = ombrel::localisation::ConnectFailureFormat(language);
  const std::size_t placeholder = format.find(kPlaceholder);
  FUZZ_CHECK(placeholder != std::string_view::npos);
  const std::string expected = std::string(format.substr(0, placeholder)) + std::string(name) +
                               std::string(format.substr(placeholder + kPlaceholder.size()));
  FUZZ_CHECK(ombrel::localisation::FormatConnectFailure(language, name) == expected);
}

void CheckWideText(const std::vector<wchar_t>& wide, std::size_t bufferSize) {
  const std::string text = ombrel::device::WideToUtf8(std::wstring_view(wide.data(), wide.size()));
  FUZZ_CHECK(IsValidUtf8(text));

  std::vector<char> buffer(bufferSize, '\x7F');
  const ombrel::device::HidStatus status = ombrel::device::CopyTextToBuffer(text, buffer);
  if (bufferSize == 0) {
    FUZZ_CHECK(status == ombrel::device::kHidInvalidBuffer);
    return;
  }
  FUZZ_CHECK(status == ombrel::device::kHidSuccess);
  const std::string_view copied(buffer.data(), std::char_traits<char>::length(buffer.data()));
  FUZZ_CHECK(copied.size() < bufferSize);
  FUZZ_CHECK(std::string_view(text).substr(0, copied.size()) == copied);
  FUZZ_CHECK(IsValidUtf8(copied));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int language = input.ConsumeIntegral<int>();
  const std::size_t bufferSize = input.ConsumeIntegralInRange<std::size_t>(0, 300);
  const std::string name = input.ConsumeRandomLengthString();
  CheckConnectFailure(language, name);

  std::vector<wchar_t> wide;
  while (input.remaining_bytes() >= sizeof(wchar_t)) {
    wide.push_back(static_cast<wchar_t>(input.ConsumeIntegral<std::uint32_t>()));
  }
  CheckWideText(wide, bufferSize);
  return 0;
}
