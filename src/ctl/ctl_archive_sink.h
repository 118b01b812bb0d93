// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl's archive: the measurement archive itself, opened for writing at
// the first list and used synchronously (a command line has no UI thread).
// With a server that cannot be reached, the lists go to the local fallback
// file instead, said once on stderr, for `history sync` to push later.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "archive/archive_location.h"
#include "archive/measurement_archive.h"
#include "ctl/measurement_archive_sink.h"

namespace ombrel::archive {

class CtlArchiveSink final : public ctl::MeasurementArchiveSink {
 public:
  CtlArchiveSink(ArchiveChoice choice, std::ostream& notices)
      : choice_(std::move(choice)), notices_(notices) {}

  bool StoreList(const ctl::CompleteList& list, std::string* error) override;
  bool NoteErased(const std::string& deviceIdentity, ctl::MeasurementList list,
                  std::string* error) override;

 private:
  // Runs `work` on the archive, or on the fallback file when the server is away.
  ArchiveResult OnAnArchive(const std::function<ArchiveResult(MeasurementArchive&)>& work);
  void TellKeptLocally();

  ArchiveChoice choice_;
  std::ostream& notices_;
  MeasurementArchive archive_;
  MeasurementArchive local_;
  bool toldKeptLocally_ = false;
};

}  // namespace ombrel::archive
