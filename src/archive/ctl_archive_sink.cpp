// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ctl_archive_sink.h"

namespace ombrel::archive {
namespace {

// Any list other than SleepInduction maps to LightTherapy.
history::Programme ProgrammeOf(ctl::MeasurementList list) {
  return list == ctl::MeasurementList::SleepInduction ? history::Programme::SleepInduction
                                                      : history::Programme::LightTherapy;
}

}  // namespace

// Opens at the first call. After a failed open, the next call tries again. `error` is written only
// on failure.
bool CtlArchiveSink::EnsureOpen(std::string* error) {
  if (archive_.isOpen()) return true;
  const ArchiveResult opened = archive_.Open(path_, OpenMode::ReadWrite);
  if (!opened.ok()) *error = opened.reason;
  return opened.ok();
}

bool CtlArchiveSink::StoreList(const ctl::CompleteList& list, std::string* error) {
  if (!EnsureOpen(error)) return false;
  DownloadedList downloaded;
  downloaded.deviceIdentity = list.deviceIdentity;
  downloaded.programme = ProgrammeOf(list.list);
  downloaded.clockCentury = list.clockCentury;
  downloaded.records = list.records;
  const StoreOutcome outcome = archive_.Store(downloaded);
  // A successful result can still drop records, so that case gets its own message.
  if (!outcome.AllKept(list.records.size())) {
    *error = outcome.result.ok() ? "not every record was stored" : outcome.result.reason;
    return false;
  }
  return true;
}

bool CtlArchiveSink::NoteErased(const std::string& deviceIdentity, ctl::MeasurementList list,
                                std::string* error) {
  if (!EnsureOpen(error)) return false;
  const ArchiveResult noted = archive_.NoteListErased(deviceIdentity, ProgrammeOf(list));
  if (!noted.ok()) *error = noted.reason;
  return noted.ok();
}

}  // namespace ombrel::archive
