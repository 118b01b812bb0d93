// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/ctl_archive_sink.h"

#include "archive/archive_target.h"
#include "archive/archive_texts.h"

namespace ombrel::archive {
namespace {

// Maps the command line's list to the archive's programme; any value other than SleepInduction,
// including LightTherapy, becomes LightTherapy.
history::Programme ProgrammeOf(ctl::MeasurementList list) {
  return list == ctl::MeasurementList::SleepInduction ? history::Programme::SleepInduction
                                                      : history::Programme::LightTherapy;
}

// Opens the archive at `location` for reading and writing only when it is closed, runs `work`, and
// tries once more after a lost connection. After success the archive stays open, so the next list
// reuses the same connection.
ArchiveResult RunOpened(MeasurementArchive& archive, const std::string& location,
                        const std::function<ArchiveResult(MeasurementArchive&)>& work) {
  // Decides whether a retry is worth it: an archive opened in this very call that turns out
  // unreachable is not opened a second time.
  const bool wasOpen = archive.isOpen();
  if (!wasOpen) {
    const ArchiveResult opened = archive.Open(location, OpenMode::ReadWrite);
    if (!opened.ok()) return opened;
  }
  ArchiveResult done = work(archive);
  // Any result other than Unreachable, a success or any other failure, is final and returned as it
  // is.
  if (done.problem != ArchiveProblem::Unreachable) return done;
  // A connection lost mid-way is opened anew once, then next time.
  archive.Close();
  // Only an archive that was open before this call gets a second try. One opened just now has
  // already failed to connect. The Close above leaves it closed either way, so the next call
  // starts with a fresh Open.
  if (!wasOpen || !archive.Open(location, OpenMode::ReadWrite).ok()) return done;
  done = work(archive);
  // Closed again after a second loss, so the next list does not reuse a dead connection.
  if (done.problem == ArchiveProblem::Unreachable) archive.Close();
  return done;
}

}  // namespace

ArchiveResult CtlArchiveSink::OnAnArchive(
    const std::function<ArchiveResult(MeasurementArchive&)>& work) {
  const ArchiveResult done = RunOpened(archive_, choice_.location, work);
  // Only an unreachable server sends the work to the fallback, and only when a fallback path is
  // set. A refusal or any other failure is reported as the server gave it.
  if (done.problem != ArchiveProblem::Unreachable || choice_.fallbackPath.empty()) return done;
  const ArchiveResult kept = RunOpened(local_, choice_.fallbackPath, work);
  // When the local file fails too, the caller sees the server's unreachable reason, not the local
  // one.
  if (!kept.ok()) return done;  // the server's reason is the one that matters
  TellKeptLocally();
  return kept;
}

void CtlArchiveSink::TellKeptLocally() {
  // The flag keeps the notice to one line per sink, however many lists go to the local file.
  if (toldKeptLocally_) return;
  toldKeptLocally_ = true;
  // The password in the server location is masked before the location is written out.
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
  StoreOutcome outcome;
  // `outcome` is captured by reference because OnAnArchive returns only the ArchiveResult. When
  // the work runs more than once (a retry or the fallback), it holds the last run's outcome.
  const ArchiveResult stored = OnAnArchive([&](MeasurementArchive& archive) {
    outcome = archive.Store(downloaded);
    return outcome.result;
  });
  if (!stored.ok()) {
    *error = stored.reason;
    return false;
  }
  // An ok result is not enough: the outcome is also checked against the number of records
  // downloaded, so a partial store is reported as an error.
  if (!outcome.AllKept(list.records.size())) {
    *error = "not every record was stored";
    return false;
  }
  return true;
}

bool CtlArchiveSink::NoteErased(const std::string& deviceIdentity, ctl::MeasurementList list,
                                std::string* error) {
  const ArchiveResult noted = OnAnArchive([&](MeasurementArchive& archive) {
    return archive.NoteListErased(deviceIdentity, ProgrammeOf(list));
  });
  // `error` is written only on failure and is left untouched on success.
  if (!noted.ok()) *error = noted.reason;
  return noted.ok();
}

}  // namespace ombrel::archive
