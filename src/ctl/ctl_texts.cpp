// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_texts.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

namespace ombrel::ctl {
namespace {

// The default, 2, is English in the device's numbering of languages.
int chosenMessageLanguage = 2;

}  // namespace

void SetMessageLanguage(int language) { chosenMessageLanguage = language; }

int MessageLanguage() { return chosenMessageLanguage; }

std::string translate(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

// A marker is '%' followed by a digit 1–9 with a value for it. For example, "%1 of %3" with two
// values keeps "%3" as written. A lone or trailing '%', "%0" and "%%" are copied unchanged.
std::string Fill(std::string text, std::initializer_list<std::string_view> values) {
  // One pass: a value that holds "%2" (a file name) is not filled again.
  const std::vector<std::string_view> given(values);
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                        text[i + 1] <= '9' &&
                        static_cast<std::size_t>(text[i + 1] - '1') < given.size();
    if (!marker) {
      filled += text[i];
      continue;
    }
    // The digit minus '1' is the index: "%2" takes given[1].
    filled += given[static_cast<std::size_t>(text[i + 1] - '1')];
    // Skips the digit the marker used, so it is not copied as text.
    ++i;
  }
  return filled;
}

}  // namespace ombrel::ctl
