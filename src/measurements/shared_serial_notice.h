// SPDX-License-Identifier: GPL-3.0-or-later
// What the patient dialog says when another attached device reports the
// serial number of the one it shows, in the device's language as the main
// dialog's own messages are.
#pragma once

#include <string>
#include <string_view>

namespace ombrel::measurements {

// `serial` is shown as given (the caller makes it harmless); a language
// outside 0..5 reads the French text.
std::string SharedSerialNotice(int language, std::string_view serial);

}  // namespace ombrel::measurements
