// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl speaks the language of the user's locale, one of the six, else
// English: its errors, progress lines, self-test lines and help. What a
// program reads (the --json document, exit codes) is the same under all.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/process/ombrel_process.h"
#include "ctl/process/ctl_run.h"
#include "support/scratch_directory.h"

namespace ombrel::ctl {
namespace {

using app::OmbrelProcess;
using nlohmann::json;

struct SpokenCase {
  const char* locale;
  const char* unknownCommand;  // the usage error of `frobnicate`
  const char* progressFailed;  // the --all line of the device that fails
  const char* tally;           // the --all summary
  const char* selfTestStep;    // the first self-test line
  const char* helpStart;       // the first words of --help
};

const SpokenCase kSpokenCases[] = {
    {"fr_FR.UTF-8", "commande inconnue frobnicate ; voir ombrelctl --help", ": échoué",
     "1 réussis, 1 échoués", "étape 1 sur 4 (lumière rouge) : acquittée", "Utilisation : ombrelctl"},
    {"de_DE.UTF-8", "unbekannter Befehl frobnicate; siehe ombrelctl --help", ": fehlgeschlagen",
     "1 erfolgreich, 1 fehlgeschlagen", "Schritt 1 von 4 (rotes Licht): bestätigt",
     "Aufruf: ombrelctl"},
    {"it_IT.UTF-8", "comando sconosciuto frobnicate; vedere ombrelctl --help", ": non riuscito",
     "1 riusciti, 1 non riusciti", "passo 1 di 4 (luce rossa): confermato", "Uso: ombrelctl"},
    {"sr_RS", "nepoznata komanda frobnicate; pogledajte ombrelctl --help", ": neuspešno",
     "1 uspešno, 1 neuspešno", "korak 1 od 4 (crveno svetlo): potvrđen", "Upotreba: ombrelctl"},
    {"sr_RS.UTF-8@latin", "nepoznata komanda frobnicate", ": neuspešno", "1 uspešno, 1 neuspešno",
     "korak 1 od 4 (crveno svetlo): potvrđen", "Upotreba: ombrelctl"},
    {"hu_HU.UTF-8", "ismeretlen parancs: frobnicate; lásd: ombrelctl --help", ": sikertelen",
     "1 sikeres, 1 sikertelen", "1/4. lépés (piros fény): nyugtázva", "Használat: ombrelctl"},
    {"en_GB.UTF-8", "unknown command frobnicate; see ombrelctl --help", ": failed", "1 ok, 1 failed",
     "step 1 of 4 (red light): acknowledged", "Usage: ombrelctl"},
    // A language the device does not speak: English.
    {"es_ES.UTF-8", "unknown command frobnicate; see ombrelctl --help", ": failed", "1 ok, 1 failed",
     "step 1 of 4 (red light): acknowledged", "Usage: ombrelctl"},
};

// Two Ombrels; the second refuses to open.
json Pair() {
  const json first = {{"product", "Ombrel"}, {"clockRunning", false}, {"selfTestPhaseMs", 20}};
  json second = first;
  second["faults"] = json::array({{{"at", "open"}}});
  return {{"devices", {first, second}}};
}

class OmbrelctlLanguagesTest : public ::testing::TestWithParam<SpokenCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.made());
    std::ofstream(Shelf()) << Pair().dump();
  }

  std::string Shelf() const { return scratch_.Path("pair.json"); }

  // Only LC_ALL names the language: LANG and LC_MESSAGES are whatever the build has.
  static CtlRun Under(const std::string& locale, const std::vector<std::string>& arguments) {
    OmbrelProcess process(arguments, {{"LC_ALL", locale}});
    return Finish(process);
  }

  tests::ScratchDirectory scratch_{"ombrelctl-languages"};
};

TEST_P(OmbrelctlLanguagesTest, MessagesProgressSelfTestAndHelpSpeakTheLocale) {
  const SpokenCase& c = GetParam();
  const CtlRun unknown = Under(c.locale, {"frobnicate"});
  EXPECT_EQ(unknown.exit, 2);
  EXPECT_NE(unknown.err.find(c.unknownCommand), std::string::npos) << unknown.err;

  const CtlRun shelf = Under(c.locale, {"--simulate=" + Shelf(), "--all", "show"});
  EXPECT_EQ(shelf.exit, 1);
  EXPECT_NE(shelf.err.find(c.progressFailed), std::string::npos) << shelf.err;
  EXPECT_NE(shelf.err.find(c.tally), std::string::npos) << shelf.err;

  const CtlRun selfTest = Under(c.locale, {"--simulate=" + Shelf(), "--device=1", "selftest"});
  EXPECT_EQ(selfTest.exit, 0) << selfTest.err;
  EXPECT_EQ(selfTest.out.rfind(c.selfTestStep, 0), 0u) << selfTest.out;

  const CtlRun help = Under(c.locale, {"--help"});
  EXPECT_EQ(help.exit, 0);
  EXPECT_EQ(help.out.rfind(c.helpStart, 0), 0u) << help.out;
  // The option names are what the user types: never translated.
  for (const char* option : {"--device=N|PATH|SERIAL", "--all", "--json", "--quiet"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option << "\n" << help.out;
  }
}

// A program reading --json gets the same bytes whatever the user's locale,
// on success and on failure alike, and the same exit codes.
TEST_P(OmbrelctlLanguagesTest, JsonOutputIsTheSameBytesAsUnderTheCLocale) {
  const SpokenCase& c = GetParam();
  const std::vector<std::vector<std::string>> commands{
      {"frobnicate", "--json"},
      {"--simulate=" + Shelf(), "--all", "show", "--json"},
      {"--simulate=" + Shelf(), "--device=1", "selftest", "--json"},
      {"--simulate=" + Shelf(), "--device=1", "set", "language", "xx", "--json"},
      {"--simulate=" + Shelf(), "--device=9", "get", "clock", "--format", "json"},
  };
  for (const auto& command : commands) {
    const CtlRun plain = Under("C.UTF-8", command);
    const CtlRun spoken = Under(c.locale, command);
    EXPECT_EQ(spoken.out, plain.out) << c.locale << " " << command.back();
    EXPECT_EQ(spoken.exit, plain.exit) << c.locale;
    EXPECT_FALSE(plain.out.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, OmbrelctlLanguagesTest, ::testing::ValuesIn(kSpokenCases),
                         [](const ::testing::TestParamInfo<SpokenCase>& row) {
                           std::string name;
                           for (const char* c = row.param.locale; *c != '\0'; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace ombrel::ctl
