// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl's words to the user through Qt's translation, in the language
// ombrelctl installed at start; English source texts. Machine output (JSON
// keys, show's field names, CSV headers) never goes through here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ombrel::ctl {

// `text` of `context` ("ombrel::ctl") in the user's language. Named and
// called as Qt's, with the context at each call: lupdate then files every
// text under it, whatever function or class the call is in.
std::string translate(const char* context, const char* text);

// `text` with %1, %2 ... replaced by `values` in order, as QString::arg does
// (a translation may move them).
std::string Fill(std::string text, std::initializer_list<std::string_view> values);

// The language of the texts not from Qt's translation (the no-device hint),
// as the device numbers it (2 English); set at start with the translators.
void SetMessageLanguage(int language);
int MessageLanguage();

}  // namespace ombrel::ctl
