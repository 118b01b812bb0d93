// SPDX-License-Identifier: GPL-3.0-or-later
// `ombrel --help` in the language of the user's locale, Qt's own lines (the
// usage line, the help and version options) included; the option names stay
// what the user types.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/process/ombrel_process.h"

namespace ombrel::app {
namespace {

struct HelpCase {
  const char* locale;
  const char* description;  // the first line of the tool's description
  const char* helpOption;   // the -h, --help line's text
  const char* archive;      // the start of --archive's text
};

const HelpCase kHelpCases[] = {
    {"fr_FR.UTF-8", "Configure un Ombrel (USB HID 10c4:aa02)",
     "Affiche l'aide des options de la ligne de commande.", "L'archive des mesures à utiliser"},
    {"de_DE.UTF-8", "Konfiguriert ein Ombrel (USB HID 10c4:aa02)",
     "Zeigt Hilfe zu den Kommandozeilenoptionen an.", "Das Messarchiv statt"},
    {"it_IT.UTF-8", "Configura un Ombrel (USB HID 10c4:aa02)",
     "Mostra l'aiuto sulle opzioni della riga di comando.", "L'archivio delle misure da usare"},
    {"sr_RS", "Podešava Ombrel (USB HID 10c4:aa02)", "Prikazuje pomoć za opcije komandne linije.",
     "Arhiva merenja umesto"},
    {"hu_HU.UTF-8", "Egy Ombrel (USB HID 10c4:aa02) beállítása",
     "Súgót jelenít meg a parancssori kapcsolókról.", "A $XDG_DATA_HOME/ombrel/archive.sqlite"},
    {"C.UTF-8", "Configures an Ombrel (USB HID 10c4:aa02)", "Displays help on commandline options.",
     "The measurement archive to use"},
};

class OmbrelHelpLanguagesTest : public ::testing::TestWithParam<HelpCase> {};

// The help's lines are wrapped by Qt: compare with the white space folded.
std::string Folded(const std::string& text) {
  std::string folded;
  for (char c : text) {
    const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (space && (folded.empty() || folded.back() == ' ')) continue;
    folded += space ? ' ' : c;
  }
  return folded;
}

TEST_P(OmbrelHelpLanguagesTest, TheHelpSpeaksTheLocaleWithTheOptionNamesUnchanged) {
  const HelpCase& c = GetParam();
  OmbrelProcess process({"--help"}, {{"LC_ALL", c.locale}});
  ASSERT_TRUE(process.started());
  EXPECT_EQ(process.WaitForExit(), 0);
  const std::string help = Folded(process.Stdout());
  for (const char* text : {c.description, c.helpOption, c.archive}) {
    EXPECT_NE(help.find(text), std::string::npos) << c.locale << ": " << text << "\n" << help;
  }
  for (const char* option : {"-h, --help", "-v, --version", "--archive <file>",
                             "--export-history <file>", "--day-split <time>", "--simulate"}) {
    EXPECT_NE(help.find(option), std::string::npos) << c.locale << ": " << option;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, OmbrelHelpLanguagesTest, ::testing::ValuesIn(kHelpCases),
                         [](const ::testing::TestParamInfo<HelpCase>& row) {
                           std::string name;
                           for (const char* c = row.param.locale; *c != '\0'; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace ombrel::app
