// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/history_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "archive/archive_target.h"
#include "archive/stored_uses_notice.h"
#include "history_window/chart_texts.h"
#include "history_window/chart_view.h"
#include "history_window/device_names.h"
#include "history_window/history_charts.h"
#include "history_window/history_export_file.h"
#include "history_window/history_texts.h"
#include "history_window/lend_dialog.h"
#include "history_window/report_painter.h"
#include "history_window/shown_dates.h"
#include "history_window/shown_text.h"

namespace ombrel::history_window {
namespace {

// Session items store their sort key under this role, and the proxy sorts by it instead of by the
// shown, locale-formatted text.
constexpr int kSortRole = Qt::UserRole;
// Thresholds and the rule's minutes go up to a whole day.
constexpr int kMaxThresholdMinutes = 24 * 60;
constexpr int kDefaultCustomDays = 30;
// Index into the range combo box, which holds kRangeChoices in order.
constexpr int kLastDaysRangeIndex = 1;   // last 30 days: where "Show the last use" goes
// Also used after a new loan, so the window turns to it.
constexpr int kDefaultRangeIndex = 5;    // the current loan, else the last 30 days
// Upper bound of the rule's window and its "within the first" spin boxes.
constexpr int kMaxRuleDays = 3660;
constexpr int kPercent = 100;
// Multiplies the available screen size in FitToScreen.
constexpr double kScreenShare = 0.9;  // the most of the screen the window takes
constexpr int kWindowMinutesPerHour = 60;
// Used when no valid size has been remembered, then capped by the screen.
const QSize kDefaultSize{1100, 820};
const QSize kChartMinimum{320, 180};

// Keys in the history window's settings file; SaveSettings writes each, and RestoreSettings or
// ProposedFileName reads them back.
const QString kSizeKey = QStringLiteral("window/size");
const QString kRangeKey = QStringLiteral("range/choice");
const QString kFromKey = QStringLiteral("range/from");
const QString kToKey = QStringLiteral("range/to");
const QString kSleepThresholdKey = QStringLiteral("threshold/sleepInduction");
const QString kLightThresholdKey = QStringLiteral("threshold/lightTherapy");
const QString kSplitKey = QStringLiteral("daySplit");
const QString kRuleMinutesKey = QStringLiteral("rule/minutes");
const QString kRulePercentKey = QStringLiteral("rule/percent");
const QString kRuleWindowKey = QStringLiteral("rule/windowDays");
const QString kRuleWithinKey = QStringLiteral("rule/withinDays");
const QString kFolderKey = QStringLiteral("export/folder");

// The default "today" when the opener gives no clock of its own.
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
    case history::RangeChoice::CurrentLoan:
      return HistoryTexts::tr("Current loan");
    case history::RangeChoice::Custom:
      return HistoryTexts::tr("From – to");
  }
  return {};
}

// The chart starts with empty data; Recompute hands it the report's data.
ChartView* AddChartView(QWidget* parent, QLayout* layout, HistoryChart kind, const char* name) {
  auto* view = new ChartView(MakeChart(kind, std::make_shared<const ChartData>()), parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setMinimumSize(kChartMinimum);
  layout->addWidget(view);
  return view;
}

// Shows dates in the same format as the rest of the window, with a calendar to pick from.
QDateEdit* NewDateEdit(const char* name, const QDate& date, QWidget* parent) {
  auto* edit = new QDateEdit(date, parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setDisplayFormat(ShownDateFormat());
  edit->setCalendarPopup(true);
  return edit;
}

QSpinBox* NewSpinBox(const char* name, int lowest, int highest, int value, const QString& suffix,
                     QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(lowest, highest);
  box->setValue(value);
  box->setSuffix(suffix);
  return box;
}

QString FileNamePart(QString text) {
  // Each run of characters other than word characters, dots and hyphens becomes one underscore, so
  // "Room 4/B" gives "Room_4_B".
  text.replace(QRegularExpression(QStringLiteral("[^\\w.-]+")), QStringLiteral("_"));
  return text;
}

QPushButton* NewButton(const QString& text, const char* name, QLayout* layout) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromLatin1(name));
  layout->addWidget(button);
  return button;
}

// Cells are read-only; invalid records are shown in dark red in every column.
QStandardItem* SessionItem(const QString& text, const QVariant& sortKey, bool invalid) {
  auto* item = new QStandardItem(text);
  item->setData(sortKey, kSortRole);
  item->setEditable(false);
  if (invalid) item->setForeground(QBrush(Qt::darkRed));
  return item;
}

}  // namespace

// Order matters: the controls must exist before settings are restored into them, the archive must
// be open before devices are listed, and ReadUses ends in Recompute, so the window is filled
// before it is sized.
HistoryWindow::HistoryWindow(HistoryWindowOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
  if (!options_.today) options_.today = SystemToday;
  setWindowTitle(HistoryTexts::tr("Usage history"));
  BuildControls();
  RestoreSettings();
  OpenArchive();
  FillDevices();
  ReadUses();
  FitToScreen();
  // The filter on the whole application sees the archive's stored-uses notices from any sender.
  QCoreApplication::instance()->installEventFilter(this);
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
  // Set only for a stored-uses notice, holding the identity of the device whose uses were stored.
  const auto stored = archive::StoredUsesDevice(watched, event);
  // Only the device in hand, or a device not listed yet, needs a refresh; refreshQueued_ folds a
  // burst of notices into one refresh.
  if (stored && !refreshQueued_ &&
      (*stored == CurrentDevice() || device_->findData(QByteArray::fromStdString(*stored),
                                                       kIdentityRole) < 0)) {
    // After the notice has been delivered: the archive is read outside its sender's call.
    refreshQueued_ = true;
    // A zero timer runs once the event loop is back, after the notice's sender has returned.
    QTimer::singleShot(0, this, [this] {
      refreshQueued_ = false;
      Refresh();
    });
  }
  // The event is always passed on; the filter never takes it.
  return QWidget::eventFilter(watched, event);
}

// One INI file in the user's scope holds the window's size, range, thresholds, rule and export
// folder.
QSettings HistorySettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ombrel"),
                   QStringLiteral("history-window"));
}

void HistoryWindow::FitToScreen() {
  // The window opens on its opener's screen when it has a parent.
  const QScreen* shown = parentWidget() != nullptr ? parentWidget()->screen() : screen();
  const QSize remembered = HistorySettings().value(kSizeKey, kDefaultSize).toSize();
  // A missing or invalid remembered size falls back to the default.
  QSize wanted = remembered.isValid() ? remembered : kDefaultSize;
  if (shown != nullptr) {
    const QSize available = shown->availableGeometry().size();
    // On a 1366 by 768 screen area the cap is 1229 by 691, so the default 1100 by 820 becomes 1100
    // by 691.
    wanted = wanted.boundedTo(QSize(static_cast<int>(available.width() * kScreenShare),
                                    static_cast<int>(available.height() * kScreenShare)));
  }
  resize(wanted);
}

void HistoryWindow::RestoreSettings() {
  const QSettings settings = HistorySettings();
  const auto setValue = [&settings](QSpinBox* box, const QString& key) {
    // A key that is missing keeps the spin box's current value, which is its default.
    box->setValue(settings.value(key, box->value()).toInt());
  };
  setValue(threshold_, kSleepThresholdKey);
  setValue(lightThreshold_, kLightThresholdKey);
  setValue(ruleMinutes_, kRuleMinutesKey);
  setValue(rulePercent_, kRulePercentKey);
  setValue(ruleWindow_, kRuleWindowKey);
  setValue(ruleWithin_, kRuleWithinKey);
  // A missing or unreadable split time leaves the default split in place.
  const QTime split = QTime::fromString(settings.value(kSplitKey).toString(), QStringLiteral("HH:mm"));
  if (split.isValid()) daySplit_->setTime(split);
  // A range given by the opener wins over the one remembered.
  if (options_.range) return;
  // An index out of the combo box's range, as from an edited file, leaves the range and its dates
  // untouched.
  const int choice = settings.value(kRangeKey, kDefaultRangeIndex).toInt();
  if (choice < 0 || choice >= range_->count()) return;
  const QDate from = QDate::fromString(settings.value(kFromKey).toString(), Qt::ISODate);
  const QDate to = QDate::fromString(settings.value(kToKey).toString(), Qt::ISODate);
  if (from.isValid()) from_->setDate(from);
  if (to.isValid()) to_->setDate(to);
  // The index is set after the dates, so the range slot enables the date edits for a custom choice
  // and recomputes with the restored dates.
  range_->setCurrentIndex(choice);
}

void HistoryWindow::SaveSettings() const {
  QSettings settings = HistorySettings();
  settings.setValue(kSizeKey, size());
  // The index is saved, not the choice, so it relies on the combo box keeping kRangeChoices'
  // order.
  settings.setValue(kRangeKey, range_->currentIndex());
  settings.setValue(kFromKey, from_->date().toString(Qt::ISODate));
  settings.setValue(kToKey, to_->date().toString(Qt::ISODate));
  settings.setValue(kSleepThresholdKey, threshold_->value());
  settings.setValue(kLightThresholdKey, lightThreshold_->value());
  settings.setValue(kSplitKey, daySplit_->time().toString(QStringLiteral("HH:mm")));
  settings.setValue(kRuleMinutesKey, ruleMinutes_->value());
  settings.setValue(kRulePercentKey, rulePercent_->value());
  settings.setValue(kRuleWindowKey, ruleWindow_->value());
  settings.setValue(kRuleWithinKey, ruleWithin_->value());
}

void HistoryWindow::closeEvent(QCloseEvent* event) {
  SaveSettings();
  QWidget::closeEvent(event);
}

void HistoryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  // Losing activation marks the window, so the next return to it reads the uses again.
  if (!isActiveWindow()) {
    leftSinceRead_ = true;
  } else if (leftSinceRead_) {
    // The device in hand only: reading every device's uses at each return would cost too much.
    leftSinceRead_ = false;
    ReadUses();
  }
}

// Unlike a return to the window, this also lists the devices again.
void HistoryWindow::Refresh() {
  leftSinceRead_ = false;
  FillDevices();
  ReadUses();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
  // Only a plain Escape or F5 is taken; other keys and modified ones go to QWidget.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
    Refresh();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HistoryWindow::BuildControls() {
  // Everything but the buttons scrolls, so Export, Print and Close stay in
  // reach on a small screen or at a large scale factor.
  auto* outer = new QVBoxLayout(this);
  // The scroll area resizes its content to fit, so it scrolls only when the content cannot shrink
  // further.
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  scroll->setWidget(content);
  outer->addWidget(scroll, 1);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BuildChoiceRow());
  layout->addWidget(BuildSettingsRow());
  // Hidden until ShowMessage gets a text.
  message_ = new QLabel(this);
  message_->setObjectName(QString::fromLatin1(names::kMessage));
  message_->setWordWrap(true);
  message_->setStyleSheet(QStringLiteral("color: darkred"));
  message_->hide();
  layout->addWidget(message_);
  // Shown only after a read from a server.
  readAt_ = new QLabel(this);
  readAt_->setObjectName(QString::fromLatin1(names::kReadAt));
  readAt_->hide();
  layout->addWidget(readAt_);
  rangeText_ = new QLabel(this);
  rangeText_->setObjectName(QString::fromLatin1(names::kRangeText));
  rangeText_->setWordWrap(true);
  showLastUse_ = new QPushButton(HistoryTexts::tr("Show the last use"), this);
  showLastUse_->setObjectName(QString::fromLatin1(names::kShowLastUse));
  showLastUse_->hide();
  connect(showLastUse_, &QPushButton::clicked, this, [this] { ShowLastUse(); });
  auto* rangeRow = new QHBoxLayout;
  rangeRow->addWidget(rangeText_, 1);
  rangeRow->addWidget(showLastUse_);
  layout->addLayout(rangeRow);
  compliance_ = new QLabel(this);
  compliance_->setObjectName(QString::fromLatin1(names::kCompliance));
  compliance_->setWordWrap(true);
  layout->addWidget(compliance_);

  auto* charts = new QHBoxLayout;
  minutesChart_ = AddChartView(this, charts, HistoryChart::MinutesPerDay, names::kMinutesChart);
  sessionTimesChart_ =
      AddChartView(this, charts, HistoryChart::StartTimes, names::kSessionTimesChart);
  layout->addLayout(charts, 3);

  auto* tables = new QSplitter(Qt::Horizontal, this);
  // Starts with two columns; ShowStatistics sets one column per programme and period.
  statistics_ = new QTableWidget(kStatisticsRows, 2, tables);
  statistics_->setObjectName(QString::fromLatin1(names::kStatistics));
  statistics_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  statistics_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  sessionModel_ = new QStandardItemModel(0, kSessionColumns, this);
  sessionOrder_ = new QSortFilterProxyModel(this);
  // The view shows the proxy, so a sort never reorders the model that ShowSessions fills.
  sessionOrder_->setSourceModel(sessionModel_);
  sessionOrder_->setSortRole(kSortRole);
  sessions_ = new QTableView(tables);
  sessions_->setObjectName(QString::fromLatin1(names::kSessions));
  sessions_->setModel(sessionOrder_);
  sessions_->setSortingEnabled(true);
  // The date column's sort key is the raw date and time, so this opening sort is chronological.
  sessions_->sortByColumn(static_cast<int>(SessionColumn::Date), Qt::AscendingOrder);
  sessions_->verticalHeader()->hide();
  // The columns keep their texts' width (a stretched last column was cut
  // short); what does not fit scrolls inside the table.
  sessions_->horizontalHeader()->setStretchLastSection(false);
  sessions_->setSelectionBehavior(QAbstractItemView::SelectRows);
  statistics_->setMinimumHeight(kChartMinimum.height());
  layout->addWidget(tables, 2);
  outer->addWidget(BuildButtonRow());
}

QWidget* HistoryWindow::BuildChoiceRow() {
  // Two lines, the device with its loan and the range: on one, with the
  // loan's label and button, the longer languages made the window scroll
  // sideways.
  auto* row = new QWidget(this);
  auto* lines = new QVBoxLayout(row);
  lines->setContentsMargins(0, 0, 0, 0);
  auto* layout = new QHBoxLayout;
  auto* rangeLine = new QHBoxLayout;
  lines->addLayout(layout);
  lines->addLayout(rangeLine);
  device_ = new QComboBox(row);
  device_->setObjectName(QString::fromLatin1(names::kDevice));
  // The combo box widens to its longest device entry.
  device_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  patientLabel_ = new QLineEdit(row);
  patientLabel_->setObjectName(QString::fromLatin1(names::kPatientLabel));
  patientLabel_->setPlaceholderText(HistoryTexts::tr("Patient label"));
  patientLabel_->setToolTip(
      HistoryTexts::tr("Renames the patient of the current loan only: earlier loans keep theirs."));
  loan_ = new QLabel(row);
  loan_->setObjectName(QString::fromLatin1(names::kLoan));
  lend_ = new QPushButton(HistoryTexts::tr("Lend to…"), row);
  lend_->setObjectName(QString::fromLatin1(names::kLend));
  range_ = new QComboBox(row);
  range_->setObjectName(QString::fromLatin1(names::kRange));
  // Items follow kRangeChoices in order, so CurrentRange can turn the current index back into a
  // choice.
  for (history::RangeChoice choice : kRangeChoices) range_->addItem(RangeTitle(choice));
  const QDate today = ToQDate(options_.today());
  // The custom range starts 29 days before today, so it spans 30 days counting both ends.
  from_ = NewDateEdit(names::kFrom, today.addDays(1 - kDefaultCustomDays), row);
  to_ = NewDateEdit(names::kTo, today, row);
  if (options_.range) {
    // The opener's range is shown as the last choice, the custom one.
    range_->setCurrentIndex(range_->count() - 1);  // "from – to"
    from_->setDate(ToQDate(options_.range->from));
    to_->setDate(ToQDate(options_.range->to));
  } else {
    // The date edits are enabled only for a custom range; indices and dates are set before the
    // connections below exist, so nothing recomputes yet.
    range_->setCurrentIndex(kDefaultRangeIndex);
    from_->setEnabled(false);
    to_->setEnabled(false);
  }
  layout->addWidget(new QLabel(HistoryTexts::tr("Device:"), row));
  layout->addWidget(device_);
  layout->addWidget(new QLabel(HistoryTexts::tr("Patient:"), row));
  layout->addWidget(patientLabel_, 1);
  layout->addWidget(loan_);
  layout->addWidget(lend_);
  rangeLine->addWidget(new QLabel(HistoryTexts::tr("Range:"), row));
  rangeLine->addWidget(range_);
  rangeLine->addWidget(from_);
  rangeLine->addWidget(to_);
  rangeLine->addStretch(1);

  // Each change of device, range or dates rebuilds the report.
  connect(device_, &QComboBox::currentIndexChanged, this, [this] { ChooseDevice(); });
  connect(patientLabel_, &QLineEdit::editingFinished, this, [this] { SaveLabel(); });
  connect(lend_, &QPushButton::clicked, this, [this] { AskLend(); });
  // CurrentRange reads the new index, so the date edits follow the new choice.
  connect(range_, &QComboBox::currentIndexChanged, this, [this] {
    const bool custom = CurrentRange().choice == history::RangeChoice::Custom;
    from_->setEnabled(custom);
    to_->setEnabled(custom);
    Recompute();
  });
  connect(from_, &QDateEdit::dateChanged, this, [this] { Recompute(); });
  connect(to_, &QDateEdit::dateChanged, this, [this] { Recompute(); });
  return row;
}

QWidget* HistoryWindow::BuildSettingsRow() {
  // Two lines, the thresholds and the rule: on one the longer languages
  // made the window scroll sideways and cut the first label.
  auto* row = new QWidget(this);
  auto* lines = new QVBoxLayout(row);
  lines->setContentsMargins(0, 0, 0, 0);
  auto* layout = new QHBoxLayout;
  auto* ruleLine = new QHBoxLayout;
  lines->addLayout(layout);
  lines->addLayout(ruleLine);
  // The suffixes start with a space so the number and its unit stay apart.
  const QString minutes = HistoryTexts::tr(" min");
  const QString days = HistoryTexts::tr(" days");
  const int defaultThreshold = static_cast<int>(kDefaultThresholdMinutes);
  threshold_ = NewSpinBox(names::kThreshold, 0, kMaxThresholdMinutes, defaultThreshold, minutes, row);
  lightThreshold_ =
      NewSpinBox(names::kLightThreshold, 0, kMaxThresholdMinutes, defaultThreshold, minutes, row);
  // The default split minute is split into hours and minutes for the time edit.
  daySplit_ = new QTimeEdit(QTime(history::kDefaultDaySplitMinute / kWindowMinutesPerHour,
                                  history::kDefaultDaySplitMinute % kWindowMinutesPerHour),
                            row);
  daySplit_->setObjectName(QString::fromLatin1(names::kDaySplit));
  daySplit_->setDisplayFormat(QStringLiteral("HH:mm"));
  // The rule's spin boxes start from a default-built ComplianceRule.
  const history::ComplianceRule rule;
  ruleMinutes_ = NewSpinBox(names::kRuleMinutes, 0, kMaxThresholdMinutes,
                            static_cast<int>(rule.minutesPerDay), minutes, row);
  rulePercent_ = NewSpinBox(names::kRulePercent, 0, kPercent, static_cast<int>(rule.percentOfDays),
                            QStringLiteral(" %"), row);
  ruleWindow_ = NewSpinBox(names::kRuleWindow, 1, kMaxRuleDays, static_cast<int>(rule.windowDays),
                           days, row);
  ruleWithin_ = NewSpinBox(names::kRuleWithin, 1, kMaxRuleDays, static_cast<int>(rule.withinDays),
                           days, row);

  layout->addWidget(new QLabel(HistoryTexts::tr("Threshold, sleep induction:"), row));
  layout->addWidget(threshold_);
  layout->addWidget(new QLabel(HistoryTexts::tr("light therapy:"), row));
  layout->addWidget(lightThreshold_);
  layout->addWidget(new QLabel(HistoryTexts::tr("Days start at:"), row));
  layout->addWidget(daySplit_);
  layout->addStretch(1);
  ruleLine->addWidget(new QLabel(HistoryTexts::tr("Rule: at least"), row));
  ruleLine->addWidget(ruleMinutes_);
  ruleLine->addWidget(new QLabel(HistoryTexts::tr("on"), row));
  ruleLine->addWidget(rulePercent_);
  ruleLine->addWidget(new QLabel(HistoryTexts::tr("of any"), row));
  ruleLine->addWidget(ruleWindow_);
  ruleLine->addWidget(new QLabel(HistoryTexts::tr("within the first"), row));
  ruleLine->addWidget(ruleWithin_);
  ruleLine->addStretch(1);
  // Any threshold or rule change rebuilds the report at once.
  for (QSpinBox* box : {threshold_, lightThreshold_, ruleMinutes_, rulePercent_, ruleWindow_,
                        ruleWithin_}) {
    connect(box, &QSpinBox::valueChanged, this, [this] { Recompute(); });
  }
  connect(daySplit_, &QTimeEdit::timeChanged, this, [this] { Recompute(); });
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
  // Closing goes through closeEvent, which saves the settings.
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
    // Labels and loans can be changed only after a read-write open succeeds.
    labelWritable_ = opened.ok();
    if (labelWritable_) return;
    // A server that does not answer is not asked twice: the window waits for each time-out.
    if (opened.problem == archive::ArchiveProblem::Unreachable) {
      ShowMessage(QString::fromStdString(opened.reason));
      patientLabel_->setReadOnly(true);
      lend_->setEnabled(false);
      return;
    }
  }
  // A failed read-write open, or a local path that does not exist, falls back to read-only, whose
  // reason is shown if it fails too.
  const archive::ArchiveResult result = archive_.Open(path, archive::OpenMode::ReadOnly);
  if (!result.ok()) ShowMessage(QString::fromStdString(result.reason));
  // Editing is off whether the read-only open worked or not.
  patientLabel_->setReadOnly(true);
  lend_->setEnabled(false);
  if (result.ok()) {
    patientLabel_->setToolTip(
        HistoryTexts::tr("The archive cannot be written: patient labels cannot be changed here."));
  }
}

void HistoryWindow::FillDevices() {
  // Blocks the signals so clearing and filling the list fires no ChooseDevice.
  const QSignalBlocker blocker(device_);
  // A refresh keeps the device in hand; the first fill takes the opener's.
  const QByteArray kept =
      device_->currentIndex() >= 0 ? device_->currentData(kIdentityRole).toByteArray()
      : options_.deviceIdentity    ? QByteArray::fromStdString(*options_.deviceIdentity)
                                   : QByteArray();
  device_->clear();
  // With no archive the list stays empty, and Recompute then shows the no-device note.
  if (!archive_.isOpen()) return;
  const archive::DevicesResult result = archive_.Devices();
  if (!result.result.ok()) {
    ShowMessage(QString::fromStdString(result.result.reason));
    return;
  }
  // Devices with no use are left out (a label set on a device never read);
  // without a device asked for, the one downloaded last comes first.
  std::map<std::string, std::string> lastDownload;
  // Reads every device's uses to find each device's latest first-download time, compared as
  // strings.
  const archive::UsesResult all = archive_.Uses({});
  for (const history::ArchivedUse& use : all.uses) {
    std::string& last = lastDownload[use.deviceIdentity];
    last = std::max(last, use.firstDownloadedAt);
  }
  QByteArray newest;
  std::string newestAt;
  for (const archive::ArchivedDevice& device : result.devices) {
    const auto found = lastDownload.find(device.identity);
    // If that read failed, no device is left out, since it is not known which ones have uses.
    if (all.result.ok() && found == lastDownload.end()) continue;
    AddDevice(device.identity, device.patientLabel);
    if (found != lastDownload.end() && found->second > newestAt) {
      newestAt = found->second;
      newest = QByteArray::fromStdString(device.identity);
    }
  }
  // Without a device kept or asked for, the newest download is selected.
  if (kept.isEmpty() && !newest.isEmpty()) {
    device_->setCurrentIndex(device_->findData(newest, kIdentityRole));
  } else if (!kept.isEmpty()) {
    // A device asked for but missing from the list is still added, unlabelled, so it can be
    // selected.
    if (device_->findData(kept, kIdentityRole) < 0) AddDevice(kept.toStdString(), {});
    device_->setCurrentIndex(device_->findData(kept, kIdentityRole));
  }
  // The label field follows the selected device's stored label.
  patientLabel_->setText(device_->currentData(kLabelRole).toString());
}

void HistoryWindow::AddDevice(const std::string& identity, const std::string& patientLabel) {
  // Shown cleaned; the raw bytes stay for asking the archive.
  device_->addItem(ShownIdentity(DeviceListText(identity, patientLabel)));
  const int index = device_->count() - 1;
  device_->setItemData(index, QByteArray::fromStdString(identity), kIdentityRole);
  device_->setItemData(index, ShownText(patientLabel), kLabelRole);
  device_->setItemData(index, ShownIdentity(identity), Qt::ToolTipRole);
}

void HistoryWindow::ChooseDevice() {
  // The label shown is replaced by the label stored for the newly selected device.
  patientLabel_->setText(device_->currentData(kLabelRole).toString());
  ReadUses();
}

// Runs on each editingFinished, which includes losing focus; a read-only archive or an empty list
// writes nothing.
void HistoryWindow::SaveLabel() {
  if (!labelWritable_ || device_->currentIndex() < 0) return;
  const QString label = patientLabel_->text();
  // An unchanged label writes nothing to the archive.
  if (label == device_->currentData(kLabelRole).toString()) return;
  const archive::ArchiveResult result = archive_.SetPatientLabel(CurrentDevice(), label.toStdString());
  if (!result.ok()) {
    ShowMessage(QString::fromStdString(result.reason));
    return;
  }
  const int index = device_->currentIndex();
  device_->setItemData(index, label, kLabelRole);
  device_->setItemText(index, QString::fromStdString(DeviceListText(CurrentDevice(), label.toStdString())));
  // Rereads because setting the label changes the loans, and so the label AttachLoans builds.
  ReadUses();  // the loans changed
}

void HistoryWindow::AskLend() {
  // Same guard as SaveLabel: no lending without a writable archive and a device.
  if (!labelWritable_ || device_->currentIndex() < 0) return;
  const archive::PatientsResult known = archive_.Patients();
  auto* dialog = new LendDialog(known.patients, ToQDate(options_.today()), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The device is captured now, so choosing another device while the dialog is open does not move
  // the loan.
  const std::string device = CurrentDevice();
  connect(dialog, &QDialog::accepted, this, [this, dialog, device] {
    const archive::ArchiveResult lent = archive_.Lend(device, dialog->patient(), dialog->from());
    if (!lent.ok()) {
      ShowMessage(QString::fromStdString(lent.reason));
      return;
    }
    // The new loan is the one to look at.
    range_->setCurrentIndex(kDefaultRangeIndex);
    Refresh();
  });
  // Window-modal and not waited for: the window keeps painting meanwhile.
  dialog->open();
}

// Returns the newest loan that has a patient, looked up again through LoanOn, because a pointer
// into the local vector would not outlive this call.
const history::Loan* HistoryWindow::ShownLoan() const {
  const std::vector<history::Loan> held = loans_.LoansOf(CurrentDevice());
  for (auto loan = held.rbegin(); loan != held.rend(); ++loan) {
    if (loan->patient) return loans_.LoanOn(CurrentDevice(), loan->from);
  }
  return nullptr;
}

// Three states: never lent, back with nobody, lent to a patient since a date.
void HistoryWindow::ShowLoan() {
  const history::Loan* current = loans_.Current(CurrentDevice());
  if (current == nullptr) {
    loan_->setText(HistoryTexts::tr("Not lent yet"));
  } else if (!current->patient) {
    loan_->setText(HistoryTexts::tr("Back since %1, lent to nobody").arg(ShownDate(current->from)));
  } else {
    loan_->setText(HistoryTexts::tr("Lent to %1 since %2")
                       .arg(ShownText(current->patient->name), ShownDate(current->from)));
  }
}

void HistoryWindow::ReadUses() {
  // Cleared first, so a failed read leaves empty figures, not the last device's.
  uses_.clear();
  loans_ = {};
  if (archive_.isOpen() && device_->currentIndex() >= 0) {
    const archive::UsesResult result = archive_.Uses({CurrentDevice(), std::nullopt});
    archive::LoansResult loans = archive_.Loans();
    // Uses and loans are kept only when both reads succeed.
    if (result.result.ok() && loans.result.ok()) {
      uses_ = result.uses;
      loans_ = std::move(loans.loans);
      const history::Loan* current = loans_.Current(CurrentDevice());
      const QString patient = current != nullptr && current->patient
                                  ? ShownText(current->patient->name)
                                  : QString();
      // A label being typed is not overwritten.
      if (!patientLabel_->hasFocus()) patientLabel_->setText(patient);
      // The stored label data follows the current loan's patient, empty when the device is back.
      device_->setItemData(device_->currentIndex(), patient, kLabelRole);
      ShowMessage({});
      // Only a server archive shows when it was read.
      if (archive::IsServerUrl(options_.archivePath.toStdString())) {
        readAt_->setText(HistoryTexts::tr("Read from the server at %1.")
                             .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
        readAt_->show();
      }
    } else {
      ShowMessage(QString::fromStdString(!result.result.ok() ? result.result.reason
                                                             : loans.result.reason));
    }
  }
  // Runs even after a failed read, so the loan text and figures match the emptied state.
  ShowLoan();
  Recompute();
}

// The whole report is rebuilt from the uses read last and the current controls; nothing is updated
// in place.
void HistoryWindow::Recompute() {
  report_ = BuildHistoryReport(CurrentDevice(), patientLabel_->text().toStdString(), uses_,
                               CurrentRange(), options_.today(), CurrentSettings());
  // AttachLoans can replace the label typed in the field with the names of the loans that meet the
  // range.
  AttachLoans(report_, loans_);
  QStringList rangeText{HistoryTexts::RangeText(report_.range),
                        HistoryTexts::DaySplitText(report_.settings.splitMinute)};
  if (report_.invalidLeftOut > 0) rangeText << HistoryTexts::InvalidNote(report_.invalidLeftOut);
  // At most one of these notes is added, in this order of precedence.
  if (device_->currentIndex() < 0) {
    rangeText << HistoryTexts::NoDeviceNote();
  } else if (!report_.usedSpan) {
    rangeText << HistoryTexts::NoUseNote();
  } else if (report_.RangeMissesTheUses()) {
    rangeText << HistoryTexts::RangeMissesNote(report_.usedSpan->to);
  }
  rangeText_->setText(rangeText.join(QStringLiteral(" — ")));
  showLastUse_->setVisible(report_.RangeMissesTheUses());
  ShowCompliance();
  // The two charts share one data object built from the report.
  const auto chartData = ChartDataOf(report_);
  minutesChart_->SetData(chartData);
  sessionTimesChart_->SetData(chartData);
  ShowStatistics();
  ShowSessions();
}

// Columns come in one block per programme, each block holding every period: with 5 periods, sleep
// induction fills columns 0 to 4 and light therapy 5 to 9.
void HistoryWindow::ShowStatistics() {
  const int periods = static_cast<int>(report_.periods.size());
  statistics_->setColumnCount(periods * 2);
  QStringList titles;
  for (history::Programme programme : history::kProgrammes) {
    for (const PeriodFigures& period : report_.periods) {
      titles << HistoryTexts::ProgrammeWithThreshold(programme, report_.ThresholdMinutes(programme)) +
                    QLatin1Char('\n') + HistoryTexts::PeriodTitle(period.lastDays);
    }
  }
  statistics_->setHorizontalHeaderLabels(titles);
  QStringList rows;
  for (int row = 0; row < kStatisticsRows; ++row) {
    const auto statisticsRow = static_cast<StatisticsRow>(row);
    rows << HistoryTexts::RowTitle(statisticsRow);
    for (history::Programme programme : history::kProgrammes) {
      // The first column of this programme's block.
      const int first = static_cast<int>(ProgrammeIndex(programme)) * periods;
      for (int period = 0; period < periods; ++period) {
        const PeriodFigures& figures = report_.periods[static_cast<std::size_t>(period)];
        auto* item = new QTableWidgetItem(
            HistoryTexts::Cell(statisticsRow, figures.statistics[ProgrammeIndex(programme)]));
        // A cell whose period has a range shows that range as its tooltip.
        if (figures.range) item->setToolTip(HistoryTexts::RangeText(figures.range));
        statistics_->setItem(row, first + period, item);
      }
    }
  }
  statistics_->setVerticalHeaderLabels(rows);
  // After filling, the columns fit their texts, replacing the stretch set in BuildControls.
  statistics_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void HistoryWindow::ShowCompliance() {
  QStringList lines;
  for (history::Programme programme : history::kProgrammes) {
    lines << HistoryTexts::ComplianceText(programme, report_.compliance[ProgrammeIndex(programme)],
                                          report_.settings.rule);
  }
  compliance_->setText(lines.join(QLatin1Char('\n')));
}

void HistoryWindow::ShowSessions() {
  // Emptied before each fill, so a refill never keeps old rows.
  sessionModel_->removeRows(0, sessionModel_->rowCount());
  QStringList titles;
  for (int column = 0; column < kSessionColumns; ++column) {
    titles << HistoryTexts::ColumnTitle(static_cast<SessionColumn>(column));
  }
  sessionModel_->setHorizontalHeaderLabels(titles);
  for (const history::ArchivedUse& use : report_.ListedUses()) {
    const bool invalid = !use.valid();
    // Raw date and time serve as sort keys for valid and invalid records alike.
    const QString date = QString::fromStdString(history::RawDateText(use.record, use.clockCentury));
    const QString time = QString::fromStdString(history::RawTimeText(use.record));
    const QString programme = HistoryTexts::ProgrammeTitle(use.programme);
    // Record key: an invalid record adds 2^40, the list generation sits from bit 20 up, the
    // position below it; a valid use in generation 2 at position 7 sorts by 2097159.
    sessionModel_->appendRow({
        SessionItem(programme, programme, invalid),
        // Invalid records sort by their raw numbers; the time breaks ties of a day.
        SessionItem(HistoryTexts::UseDate(use), date + QLatin1Char(' ') + time, invalid),
        SessionItem(HistoryTexts::UseTime(use), time, invalid),
        SessionItem(HistoryTexts::DurationText(use.record.durationSeconds),
                    static_cast<int>(use.record.durationSeconds), invalid),
        // Invalid records last, then by list and place in it.
        SessionItem(HistoryTexts::RecordText(use),
                    (invalid ? 1LL << 40 : 0LL) + (static_cast<qlonglong>(use.listGeneration) << 20) +
                        use.position,
                    invalid),
    });
  }
  // Each column as wide as its title and texts in this language: a fixed
  // width cut "Luminothérapie" short.
  sessions_->resizeColumnsToContents();
}

void HistoryWindow::ShowMessage(const QString& text) {
  message_->setText(text);
  message_->setVisible(!text.isEmpty());
}

// An empty string when no device is selected, because the item data is then empty.
std::string HistoryWindow::CurrentDevice() const {
  return device_->currentData(kIdentityRole).toByteArray().toStdString();
}

ReportSettings HistoryWindow::CurrentSettings() const {
  ReportSettings settings;
  settings.thresholdMinutes = {static_cast<double>(threshold_->value()),
                               static_cast<double>(lightThreshold_->value())};
  const QTime split = daySplit_->time();
  // Minutes after midnight: 12:00 gives 720.
  settings.splitMinute = split.hour() * kWindowMinutesPerHour + split.minute();
  // Positional fields: minutes per day, percent of days, window days, within days.
  settings.rule = {static_cast<double>(ruleMinutes_->value()),
                   static_cast<double>(rulePercent_->value()), ruleWindow_->value(),
                   ruleWithin_->value()};
  return settings;
}

void HistoryWindow::ShowLastUse() {
  if (!report_.usedSpan) return;
  // Only the index changes; the range slot then recomputes.
  range_->setCurrentIndex(kLastDaysRangeIndex);  // the last days end on the last use
}

RangeRequest HistoryWindow::CurrentRange() const {
  // A combo box with no selection reports -1, which is read as the first choice.
  const int index = std::max(0, range_->currentIndex());
  RangeRequest request{kRangeChoices[index], std::nullopt};
  if (request.choice == history::RangeChoice::Custom) {
    request.custom = history::DateRange{FromQDate(from_->date()), FromQDate(to_->date())};
  }
  if (request.choice == history::RangeChoice::CurrentLoan) {
    const history::Loan* loan = ShownLoan();
    // With no loan to a patient, the range falls back to the last 30 days.
    if (loan == nullptr) return {history::RangeChoice::Last30Days, std::nullopt};
    // From its first day to its last, or to its last use while it runs.
    history::CalendarDate to = loan->from;
    // An ended loan runs to its last day; a running one to the last used day when that is later
    // than its start, else it is the single day it started.
    if (const auto last = loans_.LastDayOf(*loan)) {
      to = *last;
    } else if (const auto used = history::UsedSpan(uses_, CurrentSettings().splitMinute);
               used && loan->from < used->to) {
      to = used->to;
    }
    return {history::RangeChoice::Custom, history::DateRange{loan->from, to}};
  }
  return request;
}

bool HistoryWindow::ExportTo(history::ExportFormat format, const QString& path) {
  QString error;
  // Any write error is shown; success clears the message line.
  if (!WriteHistoryFile(format, path, report_, QDateTime::currentDateTime(), error)) {
    ShowMessage(error);
    return false;
  }
  ShowMessage({});
  return true;
}

void HistoryWindow::AskExport(history::ExportFormat format) {
  // The filter and suffix follow the format.
  const QString filter = format == history::ExportFormat::Csv    ? HistoryTexts::tr("CSV (*.csv)")
                         : format == history::ExportFormat::Json ? HistoryTexts::tr("JSON (*.json)")
                                                                 : HistoryTexts::tr("PDF (*.pdf)");
  const QString suffix = format == history::ExportFormat::Csv    ? QStringLiteral("csv")
                         : format == history::ExportFormat::Json ? QStringLiteral("json")
                                                                 : QStringLiteral("pdf");
  // Window-modal and not waited for: the window keeps painting meanwhile.
  auto* dialog = new QFileDialog(this, HistoryTexts::tr("Export history"), QString(), filter);
  dialog->setObjectName(QString::fromLatin1(names::kExportDialog));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(suffix);  // "week" is written as week.csv
  dialog->selectFile(ProposedFileName(suffix));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::fileSelected, this, [this, format, suffix](QString path) {
    // A name typed without a suffix gets the format's.
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + suffix;
    // The folder is remembered, and ProposedFileName proposes it next time.
    HistorySettings().setValue(kFolderKey, QFileInfo(path).absolutePath());
    ExportTo(format, path);
  });
  dialog->open();
}

// Joins the label when set, the device's name and the range's ISO dates with underscores, e.g.
// label_device_from_to.pdf.
QString HistoryWindow::ProposedFileName(const QString& extension) const {
  QStringList parts;
  if (!report_.patientLabel.empty()) parts << FileNamePart(QString::fromStdString(report_.patientLabel));
  parts << FileNamePart(QString::fromStdString(DeviceDisplayName(report_.deviceIdentity)));
  if (report_.range) {
    parts << HistoryTexts::IsoDate(report_.range->from) + QStringLiteral("_") +
                 HistoryTexts::IsoDate(report_.range->to);
  }
  const QString folder = HistorySettings().value(kFolderKey).toString();
  const QString name = parts.join(QLatin1Char('_')) + QLatin1Char('.') + extension;
  // Without a remembered folder the bare name is proposed.
  return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

void HistoryWindow::Print() {
  // Unlike exporting, printing waits for its dialog.
  QPrinter printer(QPrinter::HighResolution);
  // The name a print to a file proposes.
  printer.setDocName(QFileInfo(ProposedFileName(QStringLiteral("pdf"))).completeBaseName());
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The report already built is painted; nothing is recomputed for printing.
  if (!PaintHistoryReport(printer, report_, QDateTime::currentDateTime())) {
    ShowMessage(HistoryTexts::tr("The report could not be printed."));
  }
}

HistoryWindow* OpenHistoryWindow(const QString& archivePath,
                                 const std::optional<std::string>& deviceIdentity,
                                 QWidget* parent, const std::optional<history::DateRange>& range) {
  // The empty last option is the clock; the constructor fills it with the system's date.
  auto* window = new HistoryWindow({archivePath, deviceIdentity, range, {}}, parent);
  // A separate top-level window even when a dialog opens it.
  window->setWindowFlag(Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace ombrel::history_window
