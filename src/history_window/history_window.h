// SPDX-License-Identifier: GPL-3.0-or-later
// The history window: one device's archived uses over a range, as two
// charts, a statistics table and a session table, with CSV, JSON and PDF
// exports and printing. It reads the archive on the user-interface thread
// once per choice of device, on F5, when it is activated again (another
// desk or ombrelctl may have stored uses) and when this process stores a
// download of the device in hand; a change of range, threshold,
// day split or rule only computes again. An archive that cannot be read
// leaves the window open with the reason shown in it. Its size, range,
// thresholds, split and rule are remembered (HistorySettings).
#pragma once

#include <QDate>
#include <QSettings>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "archive/measurement_archive.h"
#include "history/history_export.h"
#include "history_window/history_report.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class QTimeEdit;

namespace ombrel::history_window {

class ChartView;

struct HistoryWindowOptions {
  QString archivePath;
  std::optional<std::string> deviceIdentity;  // chosen first when given
  std::optional<history::DateRange> range;     // shown first as "from – to" when given
  // Today's date, for the "last N days" ranges; the computer's by default.
  std::function<history::CalendarDate()> today;
};

// Objects the tests and the screenshots find by name.
namespace names {
inline constexpr char kDevice[] = "device";
inline constexpr char kPatientLabel[] = "patientLabel";
inline constexpr char kLoan[] = "loan";  // whose the device is now, and since when
inline constexpr char kLend[] = "lend";  // "Lend to…"
inline constexpr char kRange[] = "range";
inline constexpr char kFrom[] = "from";
inline constexpr char kTo[] = "to";
inline constexpr char kThreshold[] = "threshold";  // sleep induction's
inline constexpr char kLightThreshold[] = "lightThreshold";
inline constexpr char kDaySplit[] = "daySplit";
inline constexpr char kRuleMinutes[] = "ruleMinutes";
inline constexpr char kRulePercent[] = "rulePercent";
inline constexpr char kRuleWindow[] = "ruleWindow";
inline constexpr char kRuleWithin[] = "ruleWithin";
inline constexpr char kCompliance[] = "compliance";
inline constexpr char kShowLastUse[] = "showLastUse";
inline constexpr char kMessage[] = "message";
inline constexpr char kReadAt[] = "readAt";  // when a server's data was read; hidden for a file
inline constexpr char kRangeText[] = "rangeText";
inline constexpr char kStatistics[] = "statistics";
inline constexpr char kSessions[] = "sessions";
inline constexpr char kMinutesChart[] = "minutesChart";
inline constexpr char kSessionTimesChart[] = "sessionTimesChart";
inline constexpr char kExportCsv[] = "exportCsv";
inline constexpr char kExportJson[] = "exportJson";
inline constexpr char kExportPdf[] = "exportPdf";
inline constexpr char kPrint[] = "print";
inline constexpr char kExportDialog[] = "exportDialog";  // the file dialog an export button opens
}  // namespace names

// Where the window keeps what it remembers; tests point QSettings' IniFormat
// user path at a scratch folder.
QSettings HistorySettings();

// The device list's roles: the archive's key, and the patient label.
inline constexpr int kIdentityRole = Qt::UserRole;
inline constexpr int kLabelRole = Qt::UserRole + 1;

// The range list's entries, in order.
inline constexpr history::RangeChoice kRangeChoices[] = {
    history::RangeChoice::Last7Days,   history::RangeChoice::Last30Days,
    history::RangeChoice::Last90Days,  history::RangeChoice::Last365Days,
    history::RangeChoice::All,         history::RangeChoice::CurrentLoan,
    history::RangeChoice::Custom};

class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HistoryWindow(HistoryWindowOptions options, QWidget* parent = nullptr);
  ~HistoryWindow() override;

  const HistoryReport& report() const { return report_; }

  // Writes what the window shows (the sessions listed) to `path`; false with
  // the reason shown in the window when it cannot.
  bool ExportTo(history::ExportFormat format, const QString& path);

 protected:
  // Escape closes the window, as it closes a dialog; F5 reads the archive again.
  void keyPressEvent(QKeyEvent* event) override;
  // Coming back to the window reads the archive again: uses may have been stored meanwhile.
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // A download of the device in hand stored by this process (the patient dialog) reads it again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildChoiceRow();
  QWidget* BuildSettingsRow();
  QWidget* BuildButtonRow();
  void RestoreSettings();
  void SaveSettings() const;
  void FitToScreen();
  void Refresh();
  void ShowLastUse();
  void ShowCompliance();
  ReportSettings CurrentSettings() const;
  QString ProposedFileName(const QString& extension) const;
  void OpenArchive();
  void FillDevices();
  void AddDevice(const std::string& identity, const std::string& patientLabel);
  void ChooseDevice();
  void SaveLabel();
  void AskLend();
  void ShowLoan();
  // The loan the "current loan" range shows: the latest that has a patient.
  const history::Loan* ShownLoan() const;
  void ReadUses();
  void Recompute();
  void ShowStatistics();
  void ShowSessions();
  void ShowMessage(const QString& text);
  void AskExport(history::ExportFormat format);
  void Print();
  std::string CurrentDevice() const;
  RangeRequest CurrentRange() const;

  HistoryWindowOptions options_;
  archive::MeasurementArchive archive_;
  bool labelWritable_ = false;
  std::vector<history::ArchivedUse> uses_;  // of the chosen device
  history::LoanBook loans_;
  HistoryReport report_;

  QComboBox* device_ = nullptr;
  QLineEdit* patientLabel_ = nullptr;
  QLabel* loan_ = nullptr;
  QPushButton* lend_ = nullptr;
  bool refreshQueued_ = false;
  QComboBox* range_ = nullptr;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
  QSpinBox* threshold_ = nullptr;
  QSpinBox* lightThreshold_ = nullptr;
  QTimeEdit* daySplit_ = nullptr;
  QSpinBox* ruleMinutes_ = nullptr;
  QSpinBox* rulePercent_ = nullptr;
  QSpinBox* ruleWindow_ = nullptr;
  QSpinBox* ruleWithin_ = nullptr;
  QLabel* compliance_ = nullptr;
  QPushButton* showLastUse_ = nullptr;
  bool leftSinceRead_ = false;  // deactivated since the last read
  QLabel* message_ = nullptr;
  QLabel* readAt_ = nullptr;
  QLabel* rangeText_ = nullptr;
  QTableWidget* statistics_ = nullptr;
  QStandardItemModel* sessionModel_ = nullptr;
  QSortFilterProxyModel* sessionOrder_ = nullptr;
  QTableView* sessions_ = nullptr;
  ChartView* minutesChart_ = nullptr;
  ChartView* sessionTimesChart_ = nullptr;
};

// The entry point for other windows and the command line: a new history
// window on the archive at `archivePath`, with `deviceIdentity` chosen when
// given, shown and deleted when closed.
HistoryWindow* OpenHistoryWindow(const QString& archivePath,
                                 const std::optional<std::string>& deviceIdentity = std::nullopt,
                                 QWidget* parent = nullptr,
                                 const std::optional<history::DateRange>& range = std::nullopt);

}  // namespace ombrel::history_window
