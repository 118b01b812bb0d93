// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_sync.h"

namespace ombrel::archive {
namespace {

// The generation is passed apart from the use, so the caller compares against the generation of
// the list it opened last.
bool SameList(const history::ArchivedUse& use, const DownloadedList& list, int generation,
              int listGeneration) {
  return use.deviceIdentity == list.deviceIdentity && use.programme == list.programme &&
         generation == listGeneration;
}

}  // namespace

// A new list opens whenever device, programme or generation differs from the use before it. Lists
// are therefore consecutive runs, and one list whose uses are interleaved with another's comes out
// as several lists.
std::vector<DownloadedList> ListsToReplay(const std::vector<history::ArchivedUse>& uses,
                                          int* unplaced) {
  std::vector<DownloadedList> lists;
  int generation = -1;
  int skipped = 0;
  for (const history::ArchivedUse& use : uses) {
    if (lists.empty() || !SameList(use, lists.back(), use.listGeneration, generation)) {
      DownloadedList list;
      list.deviceIdentity = use.deviceIdentity;
      list.programme = use.programme;
      list.clockCentury = use.clockCentury;
      list.downloadedAt = use.firstDownloadedAt;
      lists.push_back(std::move(list));
      generation = use.listGeneration;
    }
    DownloadedList& list = lists.back();
    // Example: positions 0, 1, 3, 4 keep the first two; 3 and 4 are both skipped, since the list's
    // size stays at 2. A run that starts past 0 keeps nothing.
    if (static_cast<std::size_t>(use.position) != list.records.size()) {
      ++skipped;  // a gap (or a repeat) in the positions: its place is unknown
      continue;
    }
    list.records.push_back(use.record);
    // Ends as the earliest non-empty first-download text among the placed uses, compared as
    // strings.
    if (!use.firstDownloadedAt.empty() &&
        (list.downloadedAt.empty() || use.firstDownloadedAt < list.downloadedAt)) {
      list.downloadedAt = use.firstDownloadedAt;
    }
  }
  // Removes runs that placed no record, so nothing empty is stored.
  std::erase_if(lists, [](const DownloadedList& list) { return list.records.empty(); });
  if (unplaced != nullptr) *unplaced = skipped;
  return lists;
}

// Lists are stored before any loan; at the first refusal the outcome keeps the counts of the lists
// already stored.
SyncOutcome PushArchive(const MeasurementArchive& from, MeasurementArchive& to) {
  SyncOutcome outcome;
  // Both read before anything is pushed: a file that cannot be read whole pushes nothing.
  const UsesResult read = from.Uses();
  const DevicesResult devices = from.Devices();
  if (!read.result.ok() || !devices.result.ok()) {
    outcome.result = !read.result.ok() ? read.result : devices.result;
    return outcome;
  }
  for (const DownloadedList& list : ListsToReplay(read.uses, &outcome.unplaced)) {
    const StoreOutcome stored = to.StoreKept(list);
    if (!stored.result.ok()) {
      outcome.result = stored.result;
      return outcome;
    }
    ++outcome.lists;
    outcome.added += stored.added;
    outcome.alreadyKept += stored.alreadyKept;
  }
  // A loan the receiving archive has on a day is the newer word: only the days it lacks are added.
  const LoansResult loans = from.Loans();
  // Loans are read only after the lists are stored, so a failure here leaves those lists in the
  // receiving archive.
  if (!loans.result.ok()) {
    outcome.result = loans.result;
    return outcome;
  }
  // Loans are taken device by device from the source's device list; a loan of a device not in that
  // list is not pushed.
  for (const ArchivedDevice& device : devices.devices) {
    for (const history::Loan& loan : loans.loans.LoansOf(device.identity)) {
      if (const ArchiveResult kept = to.KeepLoan(loan); !kept.ok()) {
        outcome.result = kept;
        return outcome;
      }
    }
  }
  return outcome;
}

SyncOutcome SyncArchive(const std::string& from, const std::string& to,
                        const ArchiveOptions& options) {
  SyncOutcome outcome;
  MeasurementArchive source;
  MeasurementArchive target;
  outcome.result = source.Open(from, OpenMode::ReadOnly, options);
  // The target is opened only after the source has opened, so the result reports whichever open
  // failed first.
  if (outcome.result.ok()) outcome.result = target.Open(to, OpenMode::ReadWrite, options);
  if (!outcome.result.ok()) return outcome;
  return PushArchive(source, target);
}

}  // namespace ombrel::archive
