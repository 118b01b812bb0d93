// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/patient_archive_writer.h"

#include <QString>
#include <utility>

#include "archive/archive_target.h"
#include "archive/texts/archive_texts.h"

namespace ombrel::archive {

std::uint64_t PatientArchiveWriter::SubmitList(const std::string& deviceIdentity,
                                               history::Programme programme, int clockCentury,
                                               std::vector<device::MeasurementRecord> records) {
  DownloadedList list;
  list.deviceIdentity = deviceIdentity;
  list.programme = programme;
  list.clockCentury = clockCentury;
  const std::size_t size = records.size();
  list.records = std::move(records);
  const auto ticket = writer_.Submit(std::move(list));
  listSizes_[ticket] = size;
  return ticket;
}

std::uint64_t PatientArchiveWriter::SubmitErase(const std::string& deviceIdentity,
                                                history::Programme programme) {
  return writer_.SubmitErase(deviceIdentity, programme);
}

std::vector<measurements::ArchivedListOutcome> PatientArchiveWriter::TakeOutcomes() {
  std::vector<measurements::ArchivedListOutcome> taken;
  for (const auto& outcome : writer_.TakeOutcomes()) {
    measurements::ArchivedListOutcome entry;
    entry.ticket = outcome.ticket;
    const auto size = listSizes_.find(outcome.ticket);
    if (size != listSizes_.end()) {
      entry.allKept = outcome.store.AllKept(size->second);
      listSizes_.erase(size);
    }
    if (!outcome.store.result.ok()) entry.problem = outcome.store.result.reason;
    if (outcome.keptLocally && !keptLocallyTold_) {
      keptLocallyTold_ = true;
      entry.notice = KeptLocallyNotice(QString::fromStdString(MaskUrlPassword(writer_.location())),
                                       QString::fromStdString(writer_.fallbackPath()))
                         .toStdString();
    }
    taken.push_back(std::move(entry));
  }
  return taken;
}

}  // namespace ombrel::archive
