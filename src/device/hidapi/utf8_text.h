// SPDX-License-Identifier: GPL-3.0-or-later
// Text for the callers' char buffers: hidapi hands out wchar_t strings, the
// library contract promises NUL-terminated UTF-8.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "device/hid_library.h"

namespace ombrel::device {

// Encodes hidapi's text, independent of the C locale: wchar_t holds UTF-32
// on Linux and UTF-16 on Windows. Values that are no Unicode scalar, and
// unpaired surrogates, become U+FFFD.
std::string WideToUtf8(std::wstring_view text);
std::string Utf16ToUtf8(std::u16string_view text);
std::string Utf32ToUtf8(std::u32string_view text);

// Copies `text` with its NUL into `buffer`, cut at a character boundary when
// it does not fit. An empty buffer gives kHidInvalidBuffer.
HidStatus CopyTextToBuffer(std::string_view text, std::span<char> buffer);

}  // namespace ombrel::device
