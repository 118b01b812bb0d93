// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_archive_sink.h"

#include <QCoreApplication>

#include "archive/archive_target.h"
#include "archive/texts/archive_texts.h"

namespace ombrel::archive {
namespace {

history::Programme ProgrammeOf(ctl::MeasurementList list) {
  return list == ctl::MeasurementList::SleepInduction ? history::Programme::SleepInduction
                                                      : history::Programme::LightTherapy;
}

}  // namespace

ArchiveWriter& CtlArchiveSink::Writer() {
  if (!writer_) {
    ArchiveOptions options;
    options.fallbackPath = choice_.fallbackPath;
    writer_ = std::make_unique<ArchiveWriter>(choice_.location, options);
  }
  return *writer_;
}

std::optional<WriteOutcome> CtlArchiveSink::Await(std::uint64_t ticket, std::string* error) {
  if (!Writer().WaitUntilIdle(kJobLimit)) {
    *error = "the archive did not answer";
    return std::nullopt;
  }
  for (WriteOutcome& outcome : Writer().TakeOutcomes()) {
    if (outcome.ticket != ticket) continue;
    if (outcome.keptLocally) TellKeptLocally();
    return std::move(outcome);
  }
  *error = "the archive gave no outcome";
  return std::nullopt;
}

void CtlArchiveSink::TellKeptLocally() {
  if (toldKeptLocally_) return;
  toldKeptLocally_ = true;
  notices_ << "ombrelctl: "
           << KeptLocallyNotice(QString::fromStdString(MaskUrlPassword(choice_.location)),
                                QString::fromStdString(choice_.fallbackPath))
                  .toStdString()
           << "\n";
}

bool CtlArchiveSink::StoreList(const ctl::CompleteList& list, std::string* error) {
  DownloadedList downloaded;
  downloaded.deviceIdentity = list.deviceIdentity;
  downloaded.programme = ProgrammeOf(list.list);
  downloaded.clockCentury = list.clockCentury;
  downloaded.records = list.records;
  const auto outcome = Await(Writer().Submit(std::move(downloaded)), error);
  if (!outcome) return false;
  if (!outcome->store.result.ok()) {
    *error = outcome->store.result.reason;
    return false;
  }
  if (!outcome->store.AllKept(list.records.size())) {
    *error =
        QCoreApplication::translate("ombrel::archive", "not every record was stored").toStdString();
    return false;
  }
  return true;
}

bool CtlArchiveSink::NoteErased(const std::string& deviceIdentity, ctl::MeasurementList list,
                                std::string* error) {
  const auto outcome = Await(Writer().SubmitErase(deviceIdentity, ProgrammeOf(list)), error);
  if (!outcome) return false;
  if (!outcome->store.result.ok()) *error = outcome->store.result.reason;
  return outcome->store.result.ok();
}

}  // namespace ombrel::archive
