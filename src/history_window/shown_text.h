// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (a device's identity, a patient label, both as the
// archive holds them) as the history window and the printed report show
// it: cleaned as the device list cleans a device's strings (no controls,
// line separators or bidi overrides, malformed UTF-8 as U+FFFD), so an
// identity can neither reorder what is shown nor forge a second line.
#pragma once

#include <QString>
#include <string>

namespace ombrel::history_window {

// Characters of an identity shown before it is cut with an ellipsis: a
// serial is at most 255 bytes, more than a list or a report line can hold.
inline constexpr qsizetype kLongestShownIdentity = 64;

// `raw` cleaned, whole: for a label the user may edit and store again.
QString ShownText(const std::string& raw);

// `raw` cleaned and cut to kLongestShownIdentity characters.
QString ShownIdentity(const std::string& raw);

}  // namespace ombrel::history_window
