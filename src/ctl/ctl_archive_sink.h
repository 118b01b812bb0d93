// SPDX-License-Identifier: GPL-3.0-or-later
// ombrelctl's archive: the tool's archive writer, opened at the first list
// and waited on for each (a command line has nothing else to do meanwhile).
// With a server that cannot be reached, the writer keeps the lists in the
// local fallback file, said once on stderr, and pushes them at its next
// connection, as the window tool's writer does: one fallback path for both.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "archive/archive_location.h"
#include "archive/archive_writer.h"
#include "ctl/measurement_archive_sink.h"

namespace ombrel::archive {

class CtlArchiveSink final : public ctl::MeasurementArchiveSink {
 public:
  CtlArchiveSink(ArchiveChoice choice, std::ostream& notices)
      : choice_(std::move(choice)), notices_(notices) {}

  bool StoreList(const ctl::CompleteList& list, std::string* error) override;
  bool NoteErased(const std::string& deviceIdentity, ctl::MeasurementList list,
                  std::string* error) override;

  // Far beyond the writer's own bounds (statement deadlines, lock waits):
  // only a writer that stopped answering reaches it.
  static constexpr std::chrono::minutes kJobLimit{10};

 private:
  ArchiveWriter& Writer();
  // The outcome of the job with `ticket`, once the writer has done it; none
  // (with the reason in `error`) when it did not end in time.
  std::optional<WriteOutcome> Await(std::uint64_t ticket, std::string* error);
  void TellKeptLocally();

  ArchiveChoice choice_;
  std::ostream& notices_;
  // Made at the first list: a command that stores nothing never connects.
  std::unique_ptr<ArchiveWriter> writer_;
  bool toldKeptLocally_ = false;
};

}  // namespace ombrel::archive
