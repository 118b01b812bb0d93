// SPDX-License-Identifier: GPL-3.0-or-later
// A returned device lent to the next patient in the history window,
// offscreen with keys and clicks: the loan shown, the range it opens on,
// the earlier patient's uses kept through a relabel, a refused loan, and
// a download stored by this process appearing on its own.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "archive/archive_writer.h"
#include "archive/patient_archive_writer.h"
#include "archive_fixture.h"
#include "history_window/history_texts.h"
#include "history_window/history_window.h"
#include "history_window/lend_dialog.h"

namespace ombrel::tests {
namespace {

using history_window::HistoryWindow;
using history_window::LendDialog;
namespace names = history_window::names;

constexpr char kLentDevice[] = "serial:SER-L";

class HistoryWindowLoansTest : public ArchiveFixture {
 protected:
  // Dupont's nights from 1 to 4 March, then the device comes back, is erased
  // and goes home with Martin for the nights of 5 and 7 March.
  void FillLoans() {
    Store(kLentDevice, history::Programme::SleepInduction,
          {Use(23, 50, 1, 3, 24, 2400), Use(0, 10, 3, 3, 24, 1800), Use(23, 0, 4, 3, 24, 600)});
    Label(kLentDevice, "Dupont");
  }

  void Open() {
    window_ = std::make_unique<HistoryWindow>(history_window::HistoryWindowOptions{
        QString::fromStdString(ArchivePath()), std::nullopt, std::nullopt, [] { return kToday; }});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  template <typename Widget>
  Widget* Find(QObject* parent, const char* name) {
    auto* widget = parent->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QString Text(const char* name) { return Find<QLabel>(window_.get(), name)->text(); }
  // The chosen range's figure for sleep induction.
  QString Cell(history_window::StatisticsRow row) {
    const QTableWidgetItem* item =
        Find<QTableWidget>(window_.get(), names::kStatistics)->item(static_cast<int>(row), 0);
    return item == nullptr ? QString() : item->text();
  }

  void TypeOver(QWidget* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  }

  // Clicks "Lend to…", fills the dialog as typed and clicks Lend.
  void LendWithTheDialog(const QString& patient, const QString& clinicId, const QString& from) {
    QTest::mouseClick(Find<QPushButton>(window_.get(), names::kLend), Qt::LeftButton);
    LendDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      dialog = window_->findChild<LendDialog*>(QString::fromLatin1(names::kLendDialog));
      return dialog != nullptr && dialog->isVisible();
    }));
    auto* ok = Find<QDialogButtonBox>(dialog, "")->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled()) << "no name yet";
    TypeOver(Find<QComboBox>(dialog, names::kLendPatient)->lineEdit(), patient);
    TypeOver(Find<QLineEdit>(dialog, names::kLendClinicId), clinicId);
    TypeOver(Find<QDateEdit>(dialog, names::kLendFrom), from);
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
  }

  // The CSV of the whole archive, as `ombrel --export-history` writes it: patient by date.
  std::vector<std::string> PatientsByDate() {
    archive::MeasurementArchive archive;
    EXPECT_TRUE(archive.Open(ArchivePath(), archive::OpenMode::ReadOnly).ok());
    std::ostringstream csv;
    history::WriteHistoryCsv(csv, archive.Uses().uses, history::ExportContext{archive.Loans().loans});
    std::vector<std::string> rows;
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      // device,patient,programme,date,...
      std::vector<std::string> fields;
      std::istringstream row(line);
      for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
      rows.push_back(fields[3] + " " + fields[1]);
    }
    return rows;
  }

  std::unique_ptr<HistoryWindow> window_;
};

TEST_F(HistoryWindowLoansTest, LendRelabelRefuseAndADownloadOfThisProcessShowsAtOnce) {
  FillLoans();
  Open();
  EXPECT_EQ(Text(names::kLoan), "Lent to Dupont since 2024-03-01");
  EXPECT_TRUE(Text(names::kRangeText).startsWith("2024-03-01 to 2024-03-04 (4 days)"))
      << Text(names::kRangeText).toStdString();
  // Split at noon, Dupont's nights are 1, 2 and 4 March: 3 of the loan's 4 days.
  using history_window::StatisticsRow;
  EXPECT_EQ(Cell(StatisticsRow::DaysWithUse), "3 of 4");
  EXPECT_EQ(Cell(StatisticsRow::Sessions), "3");

  LendWithTheDialog("Martin", "C-7", "2024-03-05");
  EXPECT_EQ(Text(names::kLoan), "Lent to Martin since 2024-03-05");
  EXPECT_EQ(Find<QLineEdit>(window_.get(), names::kPatientLabel)->text(), "Martin");
  // Martin's loan holds no use yet: the window says so and offers the last one.
  EXPECT_TRUE(Find<QPushButton>(window_.get(), names::kShowLastUse)->isVisible())
      << Text(names::kRangeText).toStdString();

  // A typo fixed on the current loan: Dupont's nights stay hers.
  TypeOver(Find<QLineEdit>(window_.get(), names::kPatientLabel), "Martin B");
  QTest::keyClick(Find<QLineEdit>(window_.get(), names::kPatientLabel), Qt::Key_Enter);
  EXPECT_EQ(Text(names::kLoan), "Lent to Martin B since 2024-03-05");
  EXPECT_EQ(PatientsByDate(), (std::vector<std::string>{"2024-03-01 Dupont", "2024-03-03 Dupont",
                                                        "2024-03-04 Dupont"}));

  // A loan before Martin's would take his nights: refused, the reason shown.
  LendWithTheDialog("Durand", "", "2024-03-02");
  const QLabel* message = Find<QLabel>(window_.get(), names::kMessage);
  EXPECT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().contains("2024-03-05")) << message->text().toStdString();
  EXPECT_EQ(Text(names::kLoan), "Lent to Martin B since 2024-03-05");

  // The patient dialog of this process stores Martin's first nights: the window follows.
  {
    archive::ArchiveWriter writer(ArchivePath());
    archive::PatientArchiveWriter patientArchive(writer);
    patientArchive.SubmitList(kLentDevice, history::Programme::SleepInduction, 0,
                              {Use(23, 50, 1, 3, 24, 2400), Use(0, 10, 3, 3, 24, 1800),
                               Use(23, 0, 4, 3, 24, 600), Use(22, 30, 5, 3, 24, 1200),
                               Use(1, 0, 8, 3, 24, 900)});
    ASSERT_TRUE(writer.WaitUntilIdle(std::chrono::seconds(10)));
    ASSERT_EQ(patientArchive.TakeOutcomes().size(), 1u);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return Text(names::kRangeText).startsWith("2024-03-05 to 2024-03-07 (3 days)");
  })) << Text(names::kRangeText).toStdString();
  EXPECT_FALSE(Find<QPushButton>(window_.get(), names::kShowLastUse)->isVisible());
  // Martin's nights: 5 March 22:30 and 8 March 01:00, which counts for the 7th.
  EXPECT_EQ(Cell(StatisticsRow::DaysWithUse), "2 of 3");
  EXPECT_EQ(Cell(StatisticsRow::Sessions), "2");
  EXPECT_EQ(Find<QComboBox>(window_.get(), names::kDevice)->currentText(), "Martin B — SER-L");
  EXPECT_EQ(PatientsByDate(),
            (std::vector<std::string>{"2024-03-01 Dupont", "2024-03-03 Dupont", "2024-03-04 Dupont",
                                      "2024-03-05 Martin B", "2024-03-08 Martin B"}));
}

}  // namespace
}  // namespace ombrel::tests
