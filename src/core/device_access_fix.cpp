// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/device_access_fix.h"

#include <array>
#include <string_view>

#include "core/language_texts.h"

namespace ombrel::link {
namespace {

// The rule is written by piping through sudo tee, and the rule file's name is appended by
// RuleCommands.
constexpr std::string_view kUdevRuleCommand = "ombrel --print-udev-rule | sudo tee ";

// Indexed like the connection failure formats: French, German, English,
// Italian, Serbian, Hungarian.
constexpr std::array<std::string_view, localisation::kLanguageCount> kNoDeviceAttachedTexts{
    "Aucun Ombrel n'est branché.",     "Kein Ombrel angeschlossen.",
    "No Ombrel is attached.",          "Nessun Ombrel è collegato.",
    "Nijedan Ombrel nije priključen.", "Nincs csatlakoztatott Ombrel.",
};

// Gives two shell lines, one that installs the rule and one that reloads udev, separated by a
// newline.
std::string RuleCommands() {
  return std::string(kUdevRuleCommand) + kUdevRuleFileName + "\n" + kUdevReloadCommand;
}

// A language outside 0 to kLanguageCount−1, such as −1, falls back to index 0, which is French.
std::string_view NoDeviceAttachedText(int language) {
  const bool known = language >= 0 && language < localisation::kLanguageCount;
  return kNoDeviceAttachedTexts[static_cast<std::size_t>(known ? language : 0)];
}

}  // namespace

// Shown in English only, with no language choice.
std::string AccessDeniedFix() {
  return "No permission to open the device. Install the udev rule, then reload udev:\n" +
         RuleCommands();
}

// Only the first sentence follows the language. The plug-in and udev instructions that follow are
// always in English.
std::string NoDeviceAttachedMessage(int language) {
  return std::string(NoDeviceAttachedText(language)) +
         "\n\nPlug it in over USB. For access without root, install the udev rule, then reload "
         "udev:\n" +
         RuleCommands();
}

}  // namespace ombrel::link
