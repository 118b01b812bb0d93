// SPDX-License-Identifier: GPL-3.0-or-later
// The history window's exports as a user makes them, offscreen: a click on
// an export button, the file dialog of that format, a typed name, the
// overwrite question; what lands on the disk and what the window says when
// it cannot; and a patient label on an archive that cannot be written.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "history_window/history_window.h"
#include "support/file_system_faults.h"

namespace ombrel::tests {
namespace {

using history_window::HistoryWindow;
namespace names = history_window::names;

constexpr int kDialogWaitMilliseconds = 5000;
const std::string kOldExport = "an export kept from last month\r\n";

class HistoryExportWindowTest : public ArchiveFixture {
 protected:
  void Open() {
    window_ = std::make_unique<HistoryWindow>(history_window::HistoryWindowOptions{
        QString::fromStdString(ArchivePath()), std::nullopt, std::nullopt, [] { return kToday; }});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  template <typename Widget>
  Widget* Find(const char* name) {
    auto* widget = window_->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Clicks an export button and waits for the file dialog it opens.
  QFileDialog* ClickExport(const char* button) {
    QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    QFileDialog* dialog = nullptr;
    const auto shown = [&] {
      dialog = window_->findChild<QFileDialog*>(QString::fromLatin1(names::kExportDialog));
      return dialog != nullptr && dialog->isVisible();
    };
    EXPECT_TRUE(QTest::qWaitFor(shown, kDialogWaitMilliseconds)) << button;
    return dialog;
  }

  // Names the file in the dialog and saves, as its Save button does;
  // answers Yes when the dialog asks whether to replace a file that is there.
  void ChooseFile(QFileDialog* dialog, const std::string& name) {
    dialog->selectFile(QString::fromStdString(name));
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++overwriteQuestions_;
        box->button(QMessageBox::Yes)->click();
      }
    });
    answer.start();
    QMetaObject::invokeMethod(dialog, "accept");
    answer.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_->findChild<QFileDialog*>() == nullptr; },
                                kDialogWaitMilliseconds))
        << "the dialog stays open";
  }

  void Export(const char* button, const std::string& name) {
    QFileDialog* dialog = ClickExport(button);
    ASSERT_NE(dialog, nullptr);
    ChooseFile(dialog, name);
  }

  QLabel* Message() { return Find<QLabel>(names::kMessage); }

  std::unique_ptr<HistoryWindow> window_;
  int overwriteQuestions_ = 0;
};

// Each button offers its own format only, and a name typed without its
// extension gets it; what is written is what the window lists (the last 30
// days: six dated uses of device A and its invalid record).
TEST_F(HistoryExportWindowTest, EachButtonExportsItsFormatThroughItsFileDialog) {
  FillTwoDevices();
  Open();
  // The last 30 days rather than the whole loan the window opens on.
  auto* range = Find<QComboBox>(names::kRange);
  range->setFocus();
  QTest::keyClick(range, Qt::Key_Home);
  QTest::keyClick(range, Qt::Key_Down);
  struct Case {
    const char* button;
    const char* filter;
    const char* file;
  };
  const Case cases[] = {
      {names::kExportCsv, "CSV (*.csv)", "week.csv"},
      {names::kExportJson, "JSON (*.json)", "week.json"},
      {names::kExportPdf, "PDF (*.pdf)", "week.pdf"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.button);
    QFileDialog* dialog = ClickExport(one.button);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList{QString::fromLatin1(one.filter)});
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    ChooseFile(dialog, scratch_.Path("week"));
    EXPECT_FALSE(Message()->isVisible()) << Message()->text().toStdString();
  }
  EXPECT_EQ(FolderNames(scratch_.path().string()),
            (std::vector<std::string>{"archive.sqlite", "settings", "week.csv", "week.json",
                                      "week.pdf"}));

  const std::string csv = ReadFileText(scratch_.Path("week.csv"));
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "device,patient,programme,date,time,duration_seconds,valid,clinic_id,loan_from,day");
  EXPECT_NE(csv.find("SER-A,\"Ward 3, bed 2\",sleep_induction,2024-03-01,22:10,600,true,,"),
            std::string::npos) << csv;
  EXPECT_NE(csv.find("SER-A,\"Ward 3, bed 2\",sleep_induction,2024-13-05,22:15,700,false,,"),
            std::string::npos) << csv;
  // A use's date follows its programme (2023-12-31 is also the loan's first day).
  EXPECT_EQ(csv.find("induction,2023-12-31"), std::string::npos) << "outside the range shown";
  EXPECT_EQ(csv.find("therapy,2023-12-31"), std::string::npos) << "outside the range shown";
  EXPECT_EQ(csv.find("SER-B"), std::string::npos) << "another device";
  const auto json = nlohmann::json::parse(ReadFileText(scratch_.Path("week.json")), nullptr, false);
  ASSERT_FALSE(json.is_discarded());
  EXPECT_EQ(json["uses"].size(), 7u);
  const std::string pdf = ReadFileText(scratch_.Path("week.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos) << "a PDF cut short";
}

// Over an export kept in a folder that cannot be written: the window says
// why in its own words and the system's, the old file stays; once the
// folder can be written, the next export replaces it and the message goes.
TEST_F(HistoryExportWindowTest, AFailedExportSaysWhyKeepsTheOldFileAndTheNextOneClearsIt) {
  FillTwoDevices();
  Open();
  const std::string folder = scratch_.Path("kept");
  std::filesystem::create_directory(folder);
  for (const char* file : {"uses.csv", "uses.json", "uses.pdf"}) {
    WriteFileText(folder + "/" + file, kOldExport);
  }
  {
    ReadOnlyPath readOnly(folder);
    if (!readOnly.refusesWrites()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    for (const char* button : {names::kExportCsv, names::kExportJson, names::kExportPdf}) {
      SCOPED_TRACE(button);
      Export(button, folder + "/uses");
      ASSERT_TRUE(Message()->isVisible());
      const std::string message = Message()->text().toStdString();
      EXPECT_EQ(message.rfind("Cannot write " + folder + "/uses.", 0), 0u) << message;
      EXPECT_TRUE(message.find("Permission denied") != std::string::npos ||
                  message.find("Operation not permitted") != std::string::npos)
          << message;
    }
    EXPECT_EQ(overwriteQuestions_, 3);
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"uses.csv", "uses.json", "uses.pdf"}));
    for (const char* file : {"uses.csv", "uses.json", "uses.pdf"}) {
      EXPECT_EQ(ReadFileText(folder + "/" + file), kOldExport) << file;
    }
  }
  Export(names::kExportCsv, folder + "/uses");
  EXPECT_FALSE(Message()->isVisible()) << Message()->text().toStdString();
  EXPECT_EQ(ReadFileText(folder + "/uses.csv").rfind("device,patient,", 0), 0u);
}

// An archive the window can only read: the label cannot be typed into, and
// the field says why; nothing reaches the archive.
TEST_F(HistoryExportWindowTest, ALabelOnAnArchiveThatCannotBeWrittenCannotBeTyped) {
  FillTwoDevices();
  ReadOnlyPath readOnly(ArchivePath());
  if (!readOnly.refusesWrites()) GTEST_SKIP() << "this file system cannot make a file read-only";
  Open();
  auto* label = Find<QLineEdit>(names::kPatientLabel);
  EXPECT_TRUE(label->isReadOnly());
  EXPECT_EQ(label->toolTip(),
            "The archive cannot be written: patient labels cannot be changed here.");
  label->setFocus();
  QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(label, QStringLiteral("Room 9"));
  QTest::keyClick(label, Qt::Key_Return);
  EXPECT_EQ(label->text(), QString(kLabelA));
  EXPECT_FALSE(Message()->isVisible()) << Message()->text().toStdString();
  window_.reset();

  archive::MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(ArchivePath(), archive::OpenMode::ReadOnly).ok());
  EXPECT_EQ(archive.PatientLabels()[kDeviceA], kLabelA);
}

// An archive whose folder turns read-only: opened for writing, its label
// write fails. The window says so, and the device list keeps the stored
// label, which comes back when the device is chosen again.
TEST_F(HistoryExportWindowTest, ALabelThatCannotBeStoredIsSaidAndNotTakenForStored) {
  FillTwoDevices();
  Open();
  ReadOnlyPath readOnly(scratch_.path().string());
  if (!readOnly.refusesWrites()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  auto* label = Find<QLineEdit>(names::kPatientLabel);
  label->setFocus();
  QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(label, QStringLiteral("Room 9"));
  QTest::keyClick(label, Qt::Key_Return);
  EXPECT_TRUE(Message()->isVisible());
  EXPECT_NE(Message()->text().indexOf(QString::fromStdString(ArchivePath())), -1)
      << Message()->text().toStdString();
  auto* device = Find<QComboBox>(names::kDevice);
  device->setFocus();
  QTest::keyClick(device, Qt::Key_Down);
  QTest::keyClick(device, Qt::Key_Up);
  ASSERT_EQ(device->currentData(history_window::kIdentityRole).toString(), QString(kDeviceA));
  EXPECT_EQ(label->text(), QString(kLabelA));
  window_.reset();

  archive::MeasurementArchive archive;
  ASSERT_TRUE(archive.Open(ArchivePath(), archive::OpenMode::ReadOnly).ok());
  EXPECT_EQ(archive.PatientLabels()[kDeviceA], kLabelA);
}

}  // namespace
}  // namespace ombrel::tests
