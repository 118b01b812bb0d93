// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/patient_archive_writer.h"

#include <QDate>
#include <QString>
#include <utility>

#include "archive/archive_target.h"
#include "archive/texts/archive_texts.h"
#include "archive/stored_uses_notice.h"

namespace ombrel::archive {

// Builds a DownloadedList and hands it to the writer's queue. The list's record count and device
// are kept under the returned ticket, so TakeOutcomes can later judge whether every record was
// kept.
std::uint64_t PatientArchiveWriter::SubmitList(const std::string& deviceIdentity,
                                               history::Programme programme, int clockCentury,
                                               std::vector<device::MeasurementRecord> records) {
  DownloadedList list;
  list.deviceIdentity = deviceIdentity;
  list.programme = programme;
  list.clockCentury = clockCentury;
  // The count is read before the move, because the records cannot be read from the vector once
  // they are moved into the list.
  const std::size_t size = records.size();
  list.records = std::move(records);
  const auto ticket = writer_.Submit(std::move(list));
  // Held by ticket until TakeOutcomes sees that ticket's outcome.
  lists_[ticket] = {size, deviceIdentity};
  return ticket;
}

std::uint64_t PatientArchiveWriter::SubmitErase(const std::string& deviceIdentity,
                                                history::Programme programme) {
  return writer_.SubmitErase(deviceIdentity, programme);
}

std::uint64_t PatientArchiveWriter::SubmitEndOfLoan(const std::string& deviceIdentity) {
  // The loan ends on the local calendar day of the call, not on the day the writer gets to it.
  const QDate today = QDate::currentDate();
  return writer_.SubmitEndOfLoan(deviceIdentity, {today.year(), today.month(), today.day()});
}

// Drains, without waiting, the outcomes the writer has finished since the last call. Each becomes
// one entry with the same ticket.
std::vector<measurements::ArchivedListOutcome> PatientArchiveWriter::TakeOutcomes() {
  std::vector<measurements::ArchivedListOutcome> taken;
  for (const auto& outcome : writer_.TakeOutcomes()) {
    measurements::ArchivedListOutcome entry;
    entry.ticket = outcome.ticket;
    const auto list = lists_.find(outcome.ticket);
    // Only list tickets are in lists_, so erase outcomes skip the kept count and the announcement.
    // They still carry a problem or a notice.
    if (list != lists_.end()) {
      entry.allKept = outcome.store.AllKept(list->second.size);
      // Other windows are told only when the store succeeded and added at least one record. A list
      // whose records were all archived already announces nothing.
      if (outcome.store.result.ok() && outcome.store.added > 0) {
        AnnounceStoredUses(list->second.deviceIdentity);
      }
      lists_.erase(list);
    }
    if (!outcome.store.result.ok()) entry.problem = outcome.store.result.reason;
    // The local-file notice rides on the first such outcome of the run only. The server location
    // has its password masked before it is shown.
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
