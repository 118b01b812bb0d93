// SPDX-License-Identifier: GPL-3.0-or-later
// The library's strings: device paths compare without regard to letter
// case, a string buffer's text ends at its NUL or at the buffer's end, and a
// device's string is made harmless before it is shown.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ombrel::device {

bool SameDevicePath(std::string_view a, std::string_view b);

std::string BufferText(std::span<const char> buffer);

// `raw` as it may be shown to the user: the C0 and C1 controls (DEL
// included), the line and paragraph separators U+2028 and U+2029, the bidi
// embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069)
// and every byte that is not part of well-formed UTF-8 each become U+FFFD,
// so a device can neither reorder what is shown nor forge a second line.
// The raw bytes stay what the device sent; only what is shown changes.
std::string DisplayText(std::string_view raw);

}  // namespace ombrel::device
