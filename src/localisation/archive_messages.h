// SPDX-License-Identifier: GPL-3.0-or-later
// The patient dialog's archive messages and the buttons of its questions in
// the six languages of the main dialog, indexed as the device's
// languageIndex; French for a language outside 0..5, as the dialog's other
// texts. All texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace ombrel::localisation {

// The records shown are not archived; `reason` (the archive's own message)
// follows after a blank line.
std::string ArchiveUnavailableText(int language, std::string_view reason);
std::string_view NoArchiveText(int language);
// The archive took the list but not every record of it.
std::string_view ListNotKeptText(int language);
// Asked before an erase that would lose `count` records not yet archived;
// the noun and verb agree with `count` as the language wants.
std::string UnsavedRecordsQuestion(int language, long count);

// Asked once both lists of a device are erased: end its current loan today?
std::string_view EndLoanQuestion(int language);

// The captions of a question's two buttons, with their accelerators.
struct QuestionButtons {
  std::string_view yes;
  std::string_view no;
};
QuestionButtons QuestionButtonsOf(int language);

}  // namespace ombrel::localisation
