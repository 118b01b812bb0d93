// SPDX-License-Identifier: GPL-3.0-or-later
// The patient dialog with a real archive file: what it downloads is kept
// once, and an erase asks exactly when records would be lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QSqlDatabase>

#include "archive/archive_writer.h"
#include "archive/measurement_archive.h"
#include "archive/patient_archive_writer.h"
#include "device/measurement_reports.h"
#include "measurements/patient_dialog.h"
#include "support/app_fixture.h"
#include "support/scratch_directory.h"

namespace ombrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// The n-th measurement (from 1), one minute and one second after the one before.
device::MeasurementRecord Measurement(int n, int firstMinute = 0) {
  return {static_cast<std::uint16_t>(2200 + firstMinute + n - 1), 317,
          static_cast<std::uint8_t>(5 + n - 1), static_cast<std::uint16_t>(1800 + n - 1)};
}

std::vector<device::MeasurementRecord> Measurements(int count, int firstMinute = 0) {
  std::vector<device::MeasurementRecord> list;
  for (int n = 1; n <= count; ++n) list.push_back(Measurement(n, firstMinute));
  return list;
}

device::VirtualDeviceConfig OmbrelWithMeasurements(int sleepInduction, int lightTherapy,
                                                   int recordIntervalMs = 0) {
  device::VirtualDeviceConfig config = SaneOmbrel();
  config.behaviour.recordIntervalMs = recordIntervalMs;
  config.state.sleepInductionRecords = Measurements(sleepInduction);
  config.state.lightTherapyRecords = Measurements(lightTherapy);
  return config;
}

class PatientArchiveTest : public AppFixture {
 protected:
  // Archives into `path`; none: the dialog has no archive at all.
  void UseArchive(std::optional<std::string> path, archive::ArchiveOptions options = {}) {
    if (!path) return;
    writer = std::make_unique<archive::ArchiveWriter>(*path, options);
    adapter = std::make_unique<archive::PatientArchiveWriter>(*writer);
    app.patientDialog.archive = adapter.get();
  }
  std::string ArchivePath() const { return (scratch.path() / "archive.sqlite").string(); }
  // A path under a plain file: the archive's folder cannot be made.
  std::string UnusablePath() const {
    const auto file = scratch.path() / "not-a-folder";
    std::ofstream(file) << "x";
    return (file / "archive.sqlite").string();
  }

  void OpenPatient() {
    ASSERT_NE(Open(ids::kCmdPatient, app.patientDialog), nullptr);
    recorder.Clear();
  }
  void ClosePatient() { app.patientDialog.EndDialog(ui::IDCANCEL); }
  CHID_PatDlg& patient() { return app.patientDialog; }
  MemoryWindow& Patient() { return *windows.WindowOf(app.patientDialog); }
  // Ticks until the writer has stored what the dialog queued, and the
  // dialog has taken the outcomes.
  void TickAndSettle() {
    Tick();
    if (writer) {
      ASSERT_TRUE(writer->WaitUntilIdle(std::chrono::seconds(10)));
    }
    Tick();
  }
  std::vector<int> Commands() {
    std::vector<int> commands;
    for (const auto& report : recorder.SentWithId(device::kReportMeasurementCommand)) {
      commands.push_back(report.at(1));
    }
    return commands;
  }
  std::vector<history::ArchivedUse> ArchivedUses() {
    if (writer) {
      EXPECT_TRUE(writer->WaitUntilIdle(std::chrono::seconds(10)));
    }
    archive::MeasurementArchive reader;
    EXPECT_TRUE(reader.Open(ArchivePath(), archive::OpenMode::ReadOnly).ok());
    auto uses = reader.Uses();
    EXPECT_TRUE(uses.result.ok()) << uses.result.reason;
    return uses.uses;
  }
  int UsesOf(history::Programme programme) {
    int count = 0;
    for (const auto& use : ArchivedUses()) count += use.programme == programme ? 1 : 0;
    return count;
  }

  tests::ScratchDirectory scratch{"ombrel-patient-archive"};
  std::unique_ptr<archive::ArchiveWriter> writer;
  std::unique_ptr<archive::PatientArchiveWriter> adapter;
};

TEST_F(PatientArchiveTest, EveryListedRecordIsArchivedOnceAndAfterAnEraseNewOnesAreNew) {
  UseArchive(ArchivePath());
  StartConnected(OmbrelWithMeasurements(3, 2));
  OpenPatient();
  TickAndSettle();
  ASSERT_THAT(Patient().Items(ids::kSleepInductionRecordList), SizeIs(3));
  EXPECT_EQ(UsesOf(history::Programme::SleepInduction), 3);
  EXPECT_EQ(UsesOf(history::Programme::LightTherapy), 2);

  // Opening again lists and archives everything again: nothing is added.
  ClosePatient();
  OpenPatient();
  TickAndSettle();
  ASSERT_THAT(Patient().Items(ids::kLightTherapyRecordList), SizeIs(2));
  EXPECT_THAT(ArchivedUses(), SizeIs(5));

  // After the erase, the same fields at the same positions are other uses.
  ASSERT_TRUE(Patient().Click(ids::kEraseLightTherapyButton));
  EXPECT_THAT(windows.questions(), IsEmpty());
  TickAndSettle();
  Firmware().SetMeasurements(Measurements(3), Measurements(2));
  TickAndSettle();
  ASSERT_THAT(Patient().Items(ids::kLightTherapyRecordList), SizeIs(2));
  EXPECT_EQ(UsesOf(history::Programme::LightTherapy), 4);
  EXPECT_EQ(UsesOf(history::Programme::SleepInduction), 3);
  EXPECT_THAT(MessageTexts(), IsEmpty());
}

struct EraseCase {
  const char* name;
  bool usableArchive;
  int recordIntervalMs;  // large: the transfer is still running
  std::optional<bool> answer;  // none: no question expected
  const char* unsavedCount;
  bool commandSent;
};

class PatientEraseTest : public PatientArchiveTest,
                         public ::testing::WithParamInterface<EraseCase> {};

TEST_P(PatientEraseTest, AsksExactlyWhenRecordsWouldBeLost) {
  const EraseCase& c = GetParam();
  UseArchive(c.usableArchive ? ArchivePath() : UnusablePath());
  StartConnected(OmbrelWithMeasurements(0, 3, c.recordIntervalMs));
  OpenPatient();
  TickAndSettle();
  recorder.Clear();
  if (c.answer) windows.QueueAnswer(*c.answer);

  ASSERT_TRUE(Patient().Click(ids::kEraseLightTherapyButton));
  if (c.answer) {
    ASSERT_THAT(windows.questions(), SizeIs(1));
    EXPECT_THAT(windows.questions()[0].text, HasSubstr(std::string(c.unsavedCount) + " enregistrements"));
    EXPECT_EQ(windows.questions()[0].ownerTemplateId, ui::kPatientDialogId);
  } else {
    EXPECT_THAT(windows.questions(), IsEmpty());
  }
  if (c.commandSent) {
    EXPECT_THAT(Commands(), ElementsAre(device::kEraseLightTherapyRecords));
  } else {
    EXPECT_THAT(Commands(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatientEraseTest,
    ::testing::Values(EraseCase{"ArchivedList", true, 0, std::nullopt, "", true},
                      EraseCase{"TransferRunningAnswerNo", true, 1000000, false, "3", false},
                      EraseCase{"TransferRunningAnswerYes", true, 1000000, true, "3", true},
                      EraseCase{"UnavailableArchiveAnswerNo", false, 0, false, "3", false},
                      EraseCase{"UnavailableArchiveAnswerYes", false, 0, true, "3", true}),
    [](const auto& param) { return std::string(param.param.name); });

// A returned device: both lists erased, the dialog offers to end its loan in
// the dialog's language; only a yes ends it.
class PatientEndOfLoanTest : public PatientArchiveTest,
                             public ::testing::WithParamInterface<bool> {};

TEST_P(PatientEndOfLoanTest, ErasingBothListsOffersToEndTheLoanOnce) {
  const bool answer = GetParam();
  UseArchive(ArchivePath());
  StartConnected(OmbrelWithMeasurements(2, 2));
  OpenPatient();
  TickAndSettle();
  const std::vector<history::ArchivedUse> stored = ArchivedUses();
  ASSERT_FALSE(stored.empty());
  const std::string device = stored.front().deviceIdentity;
  {
    archive::MeasurementArchive desk;
    ASSERT_TRUE(desk.Open(ArchivePath(), archive::OpenMode::ReadWrite).ok());
    ASSERT_TRUE(desk.Lend(device, {"Dupont", ""}, {2001, 1, 1}).ok());
  }
  ASSERT_TRUE(Patient().Click(ids::kEraseSleepInductionButton));
  EXPECT_THAT(windows.questions(), IsEmpty()) << "one list only";
  windows.QueueAnswer(answer);
  ASSERT_TRUE(Patient().Click(ids::kEraseLightTherapyButton));
  ASSERT_THAT(windows.questions(), SizeIs(1));
  EXPECT_THAT(windows.questions()[0].text, HasSubstr("Terminer son prêt"));
  EXPECT_EQ(windows.questions()[0].ownerTemplateId, ui::kPatientDialogId);
  ASSERT_TRUE(writer->WaitUntilIdle(std::chrono::seconds(10)));

  archive::MeasurementArchive reader;
  ASSERT_TRUE(reader.Open(ArchivePath(), archive::OpenMode::ReadOnly).ok());
  const archive::LoansResult loans = reader.Loans();
  ASSERT_TRUE(loans.result.ok());
  const history::Loan* current = loans.loans.Current(device);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->patient.has_value(), !answer);
}

INSTANTIATE_TEST_SUITE_P(Answers, PatientEndOfLoanTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Yes" : "No"; });

// An archive whose store finishes only while someone waits for it: the
// erase clicked before the dialog took the outcome of its list.
class SlowPatientArchive final : public measurements::PatientArchive {
 public:
  std::uint64_t SubmitList(const std::string&, history::Programme, int,
                           std::vector<device::MeasurementRecord>) override {
    queued_.push_back({++tickets_, true, "", ""});
    return tickets_;
  }
  std::uint64_t SubmitErase(const std::string&, history::Programme) override { return ++tickets_; }
  std::uint64_t SubmitEndOfLoan(const std::string&) override { return ++tickets_; }
  std::vector<measurements::ArchivedListOutcome> TakeOutcomes() override {
    return std::exchange(stored_, {});
  }
  void AwaitQueued(std::chrono::milliseconds) override {
    stored_.insert(stored_.end(), queued_.begin(), queued_.end());
    queued_.clear();
  }

 private:
  std::uint64_t tickets_ = 0;
  std::vector<measurements::ArchivedListOutcome> queued_;
  std::vector<measurements::ArchivedListOutcome> stored_;
};

TEST_F(PatientArchiveTest, AnEraseRightAfterTheDownloadWaitsForItsListToBeStored) {
  SlowPatientArchive slow;
  app.patientDialog.archive = &slow;
  StartConnected(OmbrelWithMeasurements(0, 3));
  OpenPatient();
  Tick();
  ASSERT_THAT(Patient().Items(ids::kLightTherapyRecordList), SizeIs(3));
  recorder.Clear();
  ASSERT_TRUE(Patient().Click(ids::kEraseLightTherapyButton));
  EXPECT_THAT(windows.questions(), IsEmpty());
  EXPECT_THAT(Commands(), ElementsAre(device::kEraseLightTherapyRecords));
}

// An archive that stores at once, and fails while `failing` is set.
class FlakyPatientArchive final : public measurements::PatientArchive {
 public:
  std::uint64_t SubmitList(const std::string&, history::Programme, int,
                           std::vector<device::MeasurementRecord>) override {
    outcomes_.push_back({++tickets_, !failing, failing ? "the disk is full" : "", ""});
    return tickets_;
  }
  std::uint64_t SubmitErase(const std::string&, history::Programme) override {
    outcomes_.push_back({++tickets_, false, failing ? "the disk is full" : "", ""});
    return tickets_;
  }
  std::uint64_t SubmitEndOfLoan(const std::string&) override { return ++tickets_; }
  std::vector<measurements::ArchivedListOutcome> TakeOutcomes() override {
    return std::exchange(outcomes_, {});
  }
  void AwaitQueued(std::chrono::milliseconds) override {}
  bool failing = false;

 private:
  std::uint64_t tickets_ = 0;
  std::vector<measurements::ArchivedListOutcome> outcomes_;
};

TEST_F(PatientArchiveTest, AnArchiveThatFailsAfterWorkingIsSaidAtOnceEachTimeAndTheEraseAsks) {
  FlakyPatientArchive flaky;
  app.patientDialog.archive = &flaky;
  StartConnected(OmbrelWithMeasurements(0, 2));
  OpenPatient();
  Tick(2);
  ASSERT_THAT(Patient().Items(ids::kLightTherapyRecordList), SizeIs(2));
  EXPECT_THAT(MessageTexts(), IsEmpty());

  // The archive fails: a new record's list is not kept, and the user hears it
  // on the tick the outcome comes.
  flaky.failing = true;
  Firmware().SetMeasurements({}, Measurements(3));
  for (int tick = 0; tick < 20 && MessageTexts().empty(); ++tick) Tick();
  ASSERT_THAT(MessageTexts(), SizeIs(1));
  EXPECT_THAT(MessageTexts()[0], HasSubstr("the disk is full"));
  EXPECT_EQ(patient().UnsavedRecordCount(history::Programme::LightTherapy), 1);
  windows.QueueAnswer(false);
  ASSERT_TRUE(Patient().Click(ids::kEraseLightTherapyButton));
  ASSERT_THAT(windows.questions(), SizeIs(1));
  EXPECT_THAT(windows.questions()[0].text, HasSubstr("1 enregistrement de cette liste"));

  // It works again, then fails again: the second failure is said too.
  flaky.failing = false;
  Firmware().SetMeasurements({}, Measurements(4));
  Tick(5);
  EXPECT_EQ(patient().UnsavedRecordCount(history::Programme::LightTherapy), 0);
  flaky.failing = true;
  Firmware().SetMeasurements({}, Measurements(5));
  for (int tick = 0; tick < 20 && MessageTexts().size() < 2; ++tick) Tick();
  ASSERT_THAT(MessageTexts(), SizeIs(2));
  EXPECT_THAT(MessageTexts()[1], HasSubstr("the disk is full"));
}

TEST_F(PatientArchiveTest, WithoutAnArchiveTheEraseAsksForEveryRecord) {
  StartConnected(OmbrelWithMeasurements(2, 0));
  OpenPatient();
  TickAndSettle();
  recorder.Clear();
  windows.QueueAnswer(false);
  ASSERT_TRUE(Patient().Click(ids::kEraseSleepInductionButton));
  ASSERT_THAT(windows.questions(), SizeIs(1));
  EXPECT_THAT(windows.questions()[0].text, HasSubstr("2 enregistrements"));
  EXPECT_THAT(Commands(), IsEmpty());
}

// The dialog's messages speak the main dialog's language, buttons included,
// whatever the user's locale.
TEST_F(PatientArchiveTest, TheEraseQuestionAndTheArchiveMessageSpeakTheDevicesLanguage) {
  UseArchive(UnusablePath());
  device::VirtualDeviceConfig german = OmbrelWithMeasurements(2, 0);
  german.state.settings.languageIndex = 1;
  StartConnected(german);
  OpenPatient();
  TickAndSettle();
  ASSERT_THAT(MessageTexts(), SizeIs(1));
  EXPECT_THAT(MessageTexts()[0], HasSubstr("Das Messarchiv ist nicht verfügbar"));
  windows.QueueAnswer(false);
  ASSERT_TRUE(Patient().Click(ids::kEraseSleepInductionButton));
  ASSERT_THAT(windows.questions(), SizeIs(1));
  EXPECT_EQ(windows.questions()[0].text,
            "2 Einträge dieser Liste sind nicht im Archiv gespeichert und gingen verloren.\n\n"
            "Die Liste auf dem Gerät trotzdem löschen?");
  ASSERT_THAT(windows.questionCaptions(), SizeIs(1));
  EXPECT_EQ(windows.questionCaptions()[0], std::make_pair(std::string("&Ja"), std::string("&Nein")));
}

TEST_F(PatientArchiveTest, AnUnavailableArchiveIsSaidOncePerOpeningWithItsReason) {
  UseArchive(UnusablePath());
  StartConnected(OmbrelWithMeasurements(2, 1));
  OpenPatient();
  TickAndSettle();
  // A second download that fails too says nothing more.
  Firmware().SetMeasurements(Measurements(3), Measurements(1));
  TickAndSettle();
  ASSERT_THAT(Patient().Items(ids::kSleepInductionRecordList), SizeIs(3));
  ASSERT_THAT(MessageTexts(), SizeIs(1));
  EXPECT_THAT(MessageTexts()[0], HasSubstr("archive des mesures n’est pas disponible"));
  EXPECT_THAT(MessageTexts()[0], HasSubstr("not-a-folder"));
  EXPECT_EQ(windows.messageBoxes()[0].ownerTemplateId, ui::kPatientDialogId);

  ClosePatient();
  OpenPatient();
  TickAndSettle();
  EXPECT_THAT(MessageTexts(), SizeIs(2));
}

// A server that refuses the connection, with the local file as its fallback:
// the lists are kept there, which counts as archived, and the user hears it
// once in the run, not at every opening.
TEST_F(PatientArchiveTest, AServerAwayKeepsTheListsLocallySaysSoOnceAndTheEraseNeedsNoQuestion) {
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
    GTEST_SKIP() << "Qt's PostgreSQL driver is not installed (libqt6sql6-psql)";
  }
  archive::ArchiveOptions options;
  options.fallbackPath = ArchivePath();
  UseArchive("postgresql://desk:secret@127.0.0.1:1/ombrel", options);
  StartConnected(OmbrelWithMeasurements(2, 1));
  OpenPatient();
  TickAndSettle();
  EXPECT_THAT(ArchivedUses(), SizeIs(3));
  ASSERT_THAT(MessageTexts(), SizeIs(1));
  EXPECT_THAT(MessageTexts()[0], HasSubstr("cannot be reached"));
  EXPECT_THAT(MessageTexts()[0], HasSubstr(ArchivePath()));
  EXPECT_THAT(MessageTexts()[0], Not(HasSubstr("secret")));

  ClosePatient();
  OpenPatient();
  TickAndSettle();
  EXPECT_THAT(MessageTexts(), SizeIs(1));
  EXPECT_THAT(ArchivedUses(), SizeIs(3));
  recorder.Clear();
  ASSERT_TRUE(Patient().Click(ids::kEraseLightTherapyButton));
  EXPECT_THAT(windows.questions(), IsEmpty());
  EXPECT_THAT(Commands(), ElementsAre(device::kEraseLightTherapyRecords));
}

// The history button opens the history on the device the dialog shows, not
// on whichever the archive lists first.
TEST_F(PatientArchiveTest, TheHistoryButtonOpensOnTheDeviceTheDialogShows) {
  UseArchive(ArchivePath());
  std::vector<std::string> opened;
  app.patientDialog.openHistory = [&opened](const std::string& identity) {
    opened.push_back(identity);
  };
  // Entry 1 of the device list, first in the archive's order.
  device::VirtualDeviceConfig listedFirst = SaneOmbrel(kSecondDevicePath);
  listedFirst.descriptor.serial = "A-FIRST";
  listedFirst.behaviour.recordIntervalMs = 0;
  listedFirst.state.sleepInductionRecords = Measurements(2);
  ASSERT_TRUE(virtualLibrary.AddDevice(std::move(listedFirst)));
  // Entry 2, downloaded second.
  device::VirtualDeviceConfig shown = OmbrelWithMeasurements(1, 0);
  shown.descriptor.serial = "B-SECOND";
  StartWith(std::move(shown));
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  OpenPatient();
  TickAndSettle();
  ClosePatient();

  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 1));
  ASSERT_EQ(main().connected, 1);
  OpenPatient();
  TickAndSettle();
  ASSERT_TRUE(Patient().Click(ids::kHistoryButton));
  ClosePatient();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "serial:B-SECOND");
  std::map<std::string, int> usesByDevice;
  for (const auto& use : ArchivedUses()) ++usesByDevice[use.deviceIdentity];
  EXPECT_EQ(usesByDevice["serial:B-SECOND"], 1);
  EXPECT_EQ(usesByDevice["serial:A-FIRST"], 2);
}

// Two attached devices that report one serial number: the dialog says so,
// and each device's uses are kept once, apart from the other's, however the
// user goes from one to the other.
TEST_F(PatientArchiveTest, TwoDevicesWithOneSerialAreToldApartAndEachIsArchivedOnce) {
  UseArchive(ArchivePath());
  device::VirtualDeviceConfig first = OmbrelWithMeasurements(3, 0);
  first.descriptor.serial = "TWIN";
  device::VirtualDeviceConfig second = SaneOmbrel(kSecondDevicePath);
  second.descriptor.serial = "TWIN";
  second.behaviour.recordIntervalMs = 0;
  second.state.lightTherapyRecords = Measurements(2, 30);
  ASSERT_TRUE(virtualLibrary.AddDevice(std::move(second)));
  StartConnected(std::move(first));

  for (int round = 0; round < 3; ++round) {
    for (int entry : {0, 1}) {
      ASSERT_TRUE(Main().Choose(ids::kDeviceList, entry));
      ASSERT_EQ(main().connected, 1);
      OpenPatient();
      TickAndSettle();
      ClosePatient();
    }
  }
  std::map<std::string, int> usesByDevice;
  for (const auto& use : ArchivedUses()) ++usesByDevice[use.deviceIdentity];
  ASSERT_EQ(usesByDevice.size(), 2u);
  for (const auto& [identity, uses] : usesByDevice) {
    EXPECT_EQ(identity.rfind("serial:TWIN#", 0), 0u) << identity;
    EXPECT_TRUE(uses == 3 || uses == 2) << identity << " holds " << uses;
  }
  EXPECT_EQ(usesByDevice.begin()->second + usesByDevice.rbegin()->second, 5);
  // Said at each opening, in the device's language (French here).
  ASSERT_THAT(MessageTexts(), SizeIs(6));
  EXPECT_THAT(MessageTexts()[0], HasSubstr("même numéro de série TWIN"));
}

}  // namespace
}  // namespace ombrel::testing
