// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl's archive: the measurement archive itself, opened for writing at
// the first list and used synchronously (a command line has no UI thread).
#pragma once

#include <string>

#include "archive/measurement_archive.h"
#include "ctl/measurement_archive_sink.h"

namespace ombrel::archive {

class CtlArchiveSink final : public ctl::MeasurementArchiveSink {
 public:
  explicit CtlArchiveSink(std::string path) : path_(std::move(path)) {}

  bool StoreList(const ctl::CompleteList& list, std::string* error) override;
  bool NoteErased(const std::string& deviceIdentity, ctl::MeasurementList list,
                  std::string* error) override;

 private:
  bool EnsureOpen(std::string* error);

  std::string path_;
  MeasurementArchive archive_;
};

}  // namespace ombrel::archive
