// SPDX-License-Identifier: GPL-3.0-or-later
// The device's answer to the patient dialog's requests, followed record by
// record: how many records are still owed, and how the device paces them.
// One device's. A request cut short (the dialog closed during its transfer) leaves the
// device sending; a new request must wait until that stream has ended, or
// its records would be taken for the new request's first ones.
#pragma once

#include <array>
#include <cstddef>

#include "core/programme.h"

namespace ombrel::measurements {

class RecordStream {
 public:
  // A request for `records` records of the list went out.
  void Requested(history::Programme list, int records);
  // One poll has passed; `taken` records of each list arrived in it.
  void Polled(int sleepInductionTaken, int lightTherapyTaken);
  // The list was erased (or emptied by the device): none of it is owed any more.
  void Erased(history::Programme list);
  // The transfer got all it asked for.
  void Completed();
  // Records came that no request accounts for: the count of what is owed is
  // no guide any more, only the device falling quiet is.
  void Disturbed();
  // Asking again is safe: nothing is owed, or the device has been quiet for
  // a few of its gaps, or the wait has reached its bound.
  bool Settled() const;

  int Owed() const { return owed_[0] + owed_[1]; }
  int longestGapTicks() const { return longestGap_; }
  // How many quiet polls count as the end of the stream, and the longest wait.
  int QuietTicksNeeded() const;
  int WaitBoundTicks() const;

 private:
  static std::size_t Index(history::Programme list);

  std::array<int, 2> owed_{};
  int requested_ = 0;         // records owed when the last request went out
  int ticksSinceRecord_ = 0;  // since the last record, or the request when none came
  int longestGap_ = 0;        // 0: no record seen since the request
  int ticksWaited_ = 0;       // polls since the stream was last asked for or completed
  bool mustFallQuiet_ = false;
};

}  // namespace ombrel::measurements
