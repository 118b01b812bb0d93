// SPDX-License-Identifier: GPL-3.0-or-later
// The patient dialog's archive on an ArchiveWriter: lists are queued for the
// writer's thread and their outcomes read back without waiting. Lists kept
// in the local file because the server is away count as archived, and the
// user is told so once in the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "archive/archive_writer.h"
#include "core/patient_archive.h"

namespace ombrel::archive {

class PatientArchiveWriter final : public measurements::PatientArchive {
 public:
  explicit PatientArchiveWriter(ArchiveWriter& writer) : writer_(writer) {}

  std::uint64_t SubmitList(const std::string& deviceIdentity, history::Programme programme,
                           int clockCentury,
                           std::vector<device::MeasurementRecord> records) override;
  std::uint64_t SubmitErase(const std::string& deviceIdentity,
                            history::Programme programme) override;
  std::vector<measurements::ArchivedListOutcome> TakeOutcomes() override;
  void AwaitQueued(std::chrono::milliseconds limit) override { writer_.WaitUntilIdle(limit); }

 private:
  ArchiveWriter& writer_;
  std::map<std::uint64_t, std::size_t> listSizes_;  // by ticket, until its outcome
  bool keptLocallyTold_ = false;
};

}  // namespace ombrel::archive
