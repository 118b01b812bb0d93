// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_window.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

#include "archive/archive_target.h"
#include "history_window/chart_view.h"
#include "history_window/history_charts.h"
#include "history_window/history_export_file.h"
#include "history_window/history_texts.h"
#include "history_window/report_painter.h"

namespace ombrel::history_window {
namespace {

constexpr int kSortRole = Qt::UserRole;
constexpr int kMaxThresholdMinutes = 24 * 60;
constexpr int kDefaultCustomDays = 30;
constexpr int kDefaultRangeIndex = 1;  // last 30 days
const QSize kDefaultSize{1100, 820};
const QSize kChartMinimum{420, 260};

history::CalendarDate SystemToday() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

QDate ToQDate(const history::CalendarDate& date) { return {date.year, date.month, date.day}; }
history::CalendarDate FromQDate(const QDate& date) {
  return {date.year(), date.month(), date.day()};
}

QString RangeTitle(history::RangeChoice choice) {
  switch (choice) {
    case history::RangeChoice::Last7Days:
      return HistoryTexts::tr("Last 7 days");
    case history::RangeChoice::Last30Days:
      return HistoryTexts::tr("Last 30 days");
    case history::RangeChoice::Last90Days:
      return HistoryTexts::tr("Last 90 days");
    case history::RangeChoice::Last365Days:
      return HistoryTexts::tr("Last 365 days");
    case history::RangeChoice::All:
      return HistoryTexts::tr("All");
    case history::RangeChoice::Custom:
      return HistoryTexts::tr("From – to");
  }
  return {};
}

ChartView* AddChartView(QWidget* parent, QLayout* layout, HistoryChart kind, const char* name) {
  auto* view = new ChartView(MakeChart(kind, std::make_shared<const ChartData>()), parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setMinimumSize(kChartMinimum);
  layout->addWidget(view);
  return view;
}

QDateEdit* NewDateEdit(const char* name, const QDate& date, QWidget* parent) {
  auto* edit = new QDateEdit(date, parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  edit->setCalendarPopup(true);
  return edit;
}

QPushButton* NewButton(const QString& text, const char* name, QLayout* layout) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromLatin1(name));
  layout->addWidget(button);
  return button;
}

QStandardItem* SessionItem(const QString& text, const QVariant& sortKey, bool invalid) {
  auto* item = new QStandardItem(text);
  item->setData(sortKey, kSortRole);
  item->setEditable(false);
  if (invalid) item->setForeground(QBrush(Qt::darkRed));
  return item;
}

}  // namespace

HistoryWindow::HistoryWindow(HistoryWindowOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
  if (!options_.today) options_.today = SystemToday;
  setWindowTitle(HistoryTexts::tr("Usage history"));
  BuildControls();
  OpenArchive();
  FillDevices();
  ReadUses();
  resize(kDefaultSize);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HistoryWindow::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildChoiceRow());
  message_ = new QLabel(this);
  message_->setObjectName(QString::fromLatin1(names::kMessage));
  message_->setWordWrap(true);
  message_->setStyleSheet(QStringLiteral("color: darkred"));
  message_->hide();
  layout->addWidget(message_);
  readAt_ = new QLabel(this);
  readAt_->setObjectName(QString::fromLatin1(names::kReadAt));
  readAt_->hide();
  layout->addWidget(readAt_);
  rangeText_ = new QLabel(this);
  rangeText_->setObjectName(QString::fromLatin1(names::kRangeText));
  layout->addWidget(rangeText_);

  auto* charts = new QHBoxLayout;
  minutesChart_ = AddChartView(this, charts, HistoryChart::MinutesPerDay, names::kMinutesChart);
  sessionTimesChart_ =
      AddChartView(this, charts, HistoryChart::StartTimes, names::kSessionTimesChart);
  layout->addLayout(charts, 3);

  auto* tables = new QSplitter(Qt::Horizontal, this);
  statistics_ = new QTableWidget(kStatisticsRows, 2, tables);
  statistics_->setObjectName(QString::fromLatin1(names::kStatistics));
  statistics_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  statistics_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  sessionModel_ = new QStandardItemModel(0, kSessionColumns, this);
  sessionOrder_ = new QSortFilterProxyModel(this);
  sessionOrder_->setSourceModel(sessionModel_);
  sessionOrder_->setSortRole(kSortRole);
  sessions_ = new QTableView(tables);
  sessions_->setObjectName(QString::fromLatin1(names::kSessions));
  sessions_->setModel(sessionOrder_);
  sessions_->setSortingEnabled(true);
  sessions_->sortByColumn(static_cast<int>(SessionColumn::Date), Qt::AscendingOrder);
  sessions_->verticalHeader()->hide();
  sessions_->horizontalHeader()->setStretchLastSection(true);
  sessions_->setSelectionBehavior(QAbstractItemView::SelectRows);
  layout->addWidget(tables, 2);
  layout->addWidget(BuildButtonRow());
}

QWidget* HistoryWindow::BuildChoiceRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  device_ = new QComboBox(row);
  device_->setObjectName(QString::fromLatin1(names::kDevice));
  device_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  patientLabel_ = new QLineEdit(row);
  patientLabel_->setObjectName(QString::fromLatin1(names::kPatientLabel));
  patientLabel_->setPlaceholderText(HistoryTexts::tr("Patient label"));
  range_ = new QComboBox(row);
  range_->setObjectName(QString::fromLatin1(names::kRange));
  for (history::RangeChoice choice : kRangeChoices) range_->addItem(RangeTitle(choice));
  const QDate today = ToQDate(options_.today());
  from_ = NewDateEdit(names::kFrom, today.addDays(1 - kDefaultCustomDays), row);
  to_ = NewDateEdit(names::kTo, today, row);
  if (options_.range) {
    range_->setCurrentIndex(range_->count() - 1);  // "from – to"
    from_->setDate(ToQDate(options_.range->from));
    to_->setDate(ToQDate(options_.range->to));
  } else {
    range_->setCurrentIndex(kDefaultRangeIndex);
    from_->setEnabled(false);
    to_->setEnabled(false);
  }
  threshold_ = new QSpinBox(row);
  threshold_->setObjectName(QString::fromLatin1(names::kThreshold));
  threshold_->setRange(0, kMaxThresholdMinutes);
  threshold_->setValue(static_cast<int>(kDefaultThresholdMinutes));
  threshold_->setSuffix(HistoryTexts::tr(" min"));

  layout->addWidget(new QLabel(HistoryTexts::tr("Device:"), row));
  layout->addWidget(device_);
  layout->addWidget(new QLabel(HistoryTexts::tr("Patient:"), row));
  layout->addWidget(patientLabel_, 1);
  layout->addWidget(new QLabel(HistoryTexts::tr("Range:"), row));
  layout->addWidget(range_);
  layout->addWidget(from_);
  layout->addWidget(to_);
  layout->addWidget(new QLabel(HistoryTexts::tr("Threshold:"), row));
  layout->addWidget(threshold_);

  connect(device_, &QComboBox::currentIndexChanged, this, [this] { ChooseDevice(); });
  connect(patientLabel_, &QLineEdit::editingFinished, this, [this] { SaveLabel(); });
  connect(range_, &QComboBox::currentIndexChanged, this, [this] {
    const bool custom = CurrentRange().choice == history::RangeChoice::Custom;
    from_->setEnabled(custom);
    to_->setEnabled(custom);
    ReadUses();
  });
  connect(from_, &QDateEdit::dateChanged, this, [this] { ReadUses(); });
  connect(to_, &QDateEdit::dateChanged, this, [this] { ReadUses(); });
  connect(threshold_, &QSpinBox::valueChanged, this, [this] { Recompute(); });
  return row;
}

QWidget* HistoryWindow::BuildButtonRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  connect(NewButton(HistoryTexts::tr("Export CSV…"), names::kExportCsv, layout),
          &QPushButton::clicked, this, [this] { AskExport(history::ExportFormat::Csv); });
  connect(NewButton(HistoryTexts::tr("Export JSON…"), names::kExportJson, layout),
          &QPushButton::clicked, this, [this] { AskExport(history::ExportFormat::Json); });
  connect(NewButton(HistoryTexts::tr("Export PDF…"), names::kExportPdf, layout),
          &QPushButton::clicked, this, [this] { AskExport(history::ExportFormat::Pdf); });
  connect(NewButton(HistoryTexts::tr("Print…"), names::kPrint, layout), &QPushButton::clicked,
          this, [this] { Print(); });
  connect(NewButton(HistoryTexts::tr("Close"), "close", layout), &QPushButton::clicked, this,
          &QWidget::close);
  return row;
}

void HistoryWindow::OpenArchive() {
  const std::string path = options_.archivePath.toStdString();
  // A missing file is reported, not created: a mistyped path must not look
  // like an empty history.
  if (archive::IsServerUrl(path) || QFileInfo::exists(options_.archivePath)) {
    const archive::ArchiveResult opened = archive_.Open(path, archive::OpenMode::ReadWrite);
    labelWritable_ = opened.ok();
    if (labelWritable_) return;
    // A server that does not answer is not asked twice: the window waits for each time-out.
    if (opened.problem == archive::ArchiveProblem::Unreachable) {
      ShowMessage(QString::fromStdString(opened.reason));
      patientLabel_->setReadOnly(true);
      return;
    }
  }
  const archive::ArchiveResult result = archive_.Open(path, archive::OpenMode::ReadOnly);
  if (!result.ok()) ShowMessage(QString::fromStdString(result.reason));
  patientLabel_->setReadOnly(true);
}

void HistoryWindow::FillDevices() {
  const QSignalBlocker blocker(device_);
  device_->clear();
  if (!archive_.isOpen()) return;
  const archive::DevicesResult result = archive_.Devices();
  if (!result.result.ok()) {
    ShowMessage(QString::fromStdString(result.result.reason));
    return;
  }
  for (const archive::ArchivedDevice& device : result.devices) {
    device_->addItem(QString::fromStdString(device.identity),
                     QString::fromStdString(device.patientLabel));
  }
  if (options_.deviceIdentity) {
    const QString wanted = QString::fromStdString(*options_.deviceIdentity);
    if (device_->findText(wanted) < 0) device_->addItem(wanted, QString());
    device_->setCurrentIndex(device_->findText(wanted));
  }
  patientLabel_->setText(device_->currentData().toString());
}

void HistoryWindow::ChooseDevice() {
  patientLabel_->setText(device_->currentData().toString());
  ReadUses();
}

void HistoryWindow::SaveLabel() {
  if (!labelWritable_ || device_->currentIndex() < 0) return;
  const QString label = patientLabel_->text();
  if (label == device_->currentData().toString()) return;
  const archive::ArchiveResult result = archive_.SetPatientLabel(CurrentDevice(), label.toStdString());
  if (!result.ok()) {
    ShowMessage(QString::fromStdString(result.reason));
    return;
  }
  device_->setItemData(device_->currentIndex(), label);
  report_.patientLabel = label.toStdString();
}

void HistoryWindow::ReadUses() {
  uses_.clear();
  if (archive_.isOpen() && device_->currentIndex() >= 0) {
    const archive::UsesResult result = archive_.Uses({CurrentDevice(), std::nullopt});
    if (result.result.ok()) {
      uses_ = result.uses;
      ShowMessage({});
      if (archive::IsServerUrl(options_.archivePath.toStdString())) {
        readAt_->setText(HistoryTexts::tr("Read from the server at %1.")
                             .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
        readAt_->show();
      }
    } else {
      ShowMessage(QString::fromStdString(result.result.reason));
    }
  }
  Recompute();
}

void HistoryWindow::Recompute() {
  report_ = BuildHistoryReport(CurrentDevice(), patientLabel_->text().toStdString(), uses_,
                               CurrentRange(), options_.today(), threshold_->value());
  QString rangeText = HistoryTexts::RangeText(report_.range);
  if (report_.invalidLeftOut > 0) {
    rangeText += QStringLiteral(" — ") + HistoryTexts::InvalidNote(report_.invalidLeftOut);
  }
  rangeText_->setText(rangeText);
  const auto chartData = ChartDataOf(report_);
  minutesChart_->SetData(chartData);
  sessionTimesChart_->SetData(chartData);
  ShowStatistics();
  ShowSessions();
}

void HistoryWindow::ShowStatistics() {
  QStringList titles;
  for (history::Programme programme : history::kProgrammes) {
    titles << HistoryTexts::ProgrammeTitle(programme);
  }
  statistics_->setHorizontalHeaderLabels(titles);
  QStringList rows;
  for (int row = 0; row < kStatisticsRows; ++row) {
    const auto statisticsRow = static_cast<StatisticsRow>(row);
    rows << HistoryTexts::RowTitle(statisticsRow, report_.thresholdMinutes);
    for (int column = 0; column < 2; ++column) {
      auto* item = new QTableWidgetItem(
          HistoryTexts::Cell(statisticsRow, report_.statistics[static_cast<std::size_t>(column)]));
      statistics_->setItem(row, column, item);
    }
  }
  statistics_->setVerticalHeaderLabels(rows);
}

void HistoryWindow::ShowSessions() {
  sessionModel_->removeRows(0, sessionModel_->rowCount());
  QStringList titles;
  for (int column = 0; column < kSessionColumns; ++column) {
    titles << HistoryTexts::ColumnTitle(static_cast<SessionColumn>(column));
  }
  sessionModel_->setHorizontalHeaderLabels(titles);
  for (const history::ArchivedUse& use : report_.ListedUses()) {
    const bool invalid = !use.valid();
    const QString date = QString::fromStdString(history::RawDateText(use.record, use.clockCentury));
    const QString time = QString::fromStdString(history::RawTimeText(use.record));
    const QString programme = HistoryTexts::ProgrammeTitle(use.programme);
    sessionModel_->appendRow({
        SessionItem(programme, programme, invalid),
        // Invalid records sort by their raw numbers; the time breaks ties of a day.
        SessionItem(date, date + QLatin1Char(' ') + time, invalid),
        SessionItem(time, time, invalid),
        SessionItem(HistoryTexts::DurationText(use.record.durationSeconds),
                    static_cast<int>(use.record.durationSeconds), invalid),
        SessionItem(invalid ? HistoryTexts::InvalidMark() : QString(),
                    invalid ? 1 : 0, invalid),
    });
  }
}

void HistoryWindow::ShowMessage(const QString& text) {
  message_->setText(text);
  message_->setVisible(!text.isEmpty());
}

std::string HistoryWindow::CurrentDevice() const { return device_->currentText().toStdString(); }

RangeRequest HistoryWindow::CurrentRange() const {
  const int index = std::max(0, range_->currentIndex());
  RangeRequest request{kRangeChoices[index], std::nullopt};
  if (request.choice == history::RangeChoice::Custom) {
    request.custom = history::DateRange{FromQDate(from_->date()), FromQDate(to_->date())};
  }
  return request;
}

bool HistoryWindow::ExportTo(history::ExportFormat format, const QString& path) {
  QString error;
  if (!WriteHistoryFile(format, path, report_, QDateTime::currentDateTime(), error)) {
    ShowMessage(error);
    return false;
  }
  ShowMessage({});
  return true;
}

void HistoryWindow::AskExport(history::ExportFormat format) {
  const QString filter = format == history::ExportFormat::Csv    ? HistoryTexts::tr("CSV (*.csv)")
                         : format == history::ExportFormat::Json ? HistoryTexts::tr("JSON (*.json)")
                                                                 : HistoryTexts::tr("PDF (*.pdf)");
  const QString path = QFileDialog::getSaveFileName(this, HistoryTexts::tr("Export history"),
                                                    QString(), filter);
  if (!path.isEmpty()) ExportTo(format, path);
}

void HistoryWindow::Print() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PaintHistoryReport(printer, report_, QDateTime::currentDateTime())) {
    ShowMessage(HistoryTexts::tr("The report could not be printed."));
  }
}

HistoryWindow* OpenHistoryWindow(const QString& archivePath,
                                 const std::optional<std::string>& deviceIdentity,
                                 QWidget* parent, const std::optional<history::DateRange>& range) {
  auto* window = new HistoryWindow({archivePath, deviceIdentity, range, {}}, parent);
  // A separate top-level window even when a dialog opens it.
  window->setWindowFlag(Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace ombrel::history_window
