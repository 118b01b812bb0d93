// SPDX-License-Identifier: GPL-3.0-or-later
// Where the patient dialog archives the lists it downloads. Every call but
// AwaitQueued returns at once: the storing happens elsewhere, and its outcomes are
// taken later (the dialog takes them on its timer).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "device/measurement_reports.h"
#include "core/programme.h"

namespace ombrel::measurements {

struct ArchivedListOutcome {
  std::uint64_t ticket = 0;
  bool allKept = false;  // every record of the submitted list is in the archive
  std::string problem;   // translated reason when the archive failed; empty otherwise
  std::string notice;    // translated, to be said as it is (kept elsewhere, say); empty: none
};

class PatientArchive {
 public:
  virtual ~PatientArchive() = default;
  // Queues a whole list (position 0 first); returns its ticket.
  virtual std::uint64_t SubmitList(const std::string& deviceIdentity, history::Programme programme,
                                   int clockCentury,
                                   std::vector<device::MeasurementRecord> records) = 0;
  // Queues the note that the device's list was erased; returns its ticket.
  virtual std::uint64_t SubmitErase(const std::string& deviceIdentity,
                                    history::Programme programme) = 0;
  // The outcomes finished since the last call, in ticket order.
  virtual std::vector<ArchivedListOutcome> TakeOutcomes() = 0;
  // Waits at most `limit` for what is queued to be stored. The one call that
  // may wait: an erase asked for just after a download waits for its list
  // rather than calling its records unsaved.
  virtual void AwaitQueued(std::chrono::milliseconds limit) = 0;
};

}  // namespace ombrel::measurements
