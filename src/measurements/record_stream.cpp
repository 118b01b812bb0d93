// SPDX-License-Identifier: GPL-3.0-or-later
#include "measurements/record_stream.h"

#include <algorithm>

namespace ombrel::measurements {
namespace {

// A stream is over once no record came for this many of its gaps.
constexpr int kGapsOfQuiet = 3;
// A device whose pace was never seen (no record before the cut) gets half a second.
constexpr int kUnknownPaceQuietTicks = 50;
constexpr int kMinQuietTicks = 3;
// Two seconds of silence ends any stream, however slow its pace.
constexpr int kMaxQuietTicks = 200;
// A minute: longer than a full list of 255 + 255 at a tenth of a second a record.
constexpr int kMaxWaitTicks = 6000;

}  // namespace

std::size_t RecordStream::Index(history::Programme list) {
  return list == history::Programme::SleepInduction ? 0 : 1;
}

void RecordStream::Requested(history::Programme list, int records) {
  owed_[Index(list)] += std::max(records, 0);
  requested_ = Owed();
  mustFallQuiet_ = false;
  ticksSinceRecord_ = 0;
  longestGap_ = 0;
  ticksWaited_ = 0;
}

void RecordStream::Polled(int sleepInductionTaken, int lightTherapyTaken) {
  ++ticksSinceRecord_;
  ++ticksWaited_;
  if (sleepInductionTaken + lightTherapyTaken == 0) return;
  owed_[0] = std::max(0, owed_[0] - sleepInductionTaken);
  owed_[1] = std::max(0, owed_[1] - lightTherapyTaken);
  longestGap_ = std::max(longestGap_, ticksSinceRecord_);
  ticksSinceRecord_ = 0;
}

void RecordStream::Erased(history::Programme list) { owed_[Index(list)] = 0; }

void RecordStream::Completed() {
  owed_ = {};
  requested_ = 0;
  ticksWaited_ = 0;
}

void RecordStream::Disturbed() {
  mustFallQuiet_ = true;
  ticksWaited_ = 0;
}

int RecordStream::QuietTicksNeeded() const {
  if (longestGap_ == 0) return kUnknownPaceQuietTicks;
  return std::clamp(kGapsOfQuiet * longestGap_, kMinQuietTicks, kMaxQuietTicks);
}

int RecordStream::WaitBoundTicks() const {
  const int pace = std::max(longestGap_, 1);
  // Twice the time the whole answer takes at the pace seen, then the quiet.
  const long bound = 2L * (requested_ + 1) * pace + QuietTicksNeeded();
  return static_cast<int>(std::min<long>(bound, kMaxWaitTicks));
}

bool RecordStream::Settled() const {
  if (Owed() == 0 && !mustFallQuiet_) return true;
  return ticksSinceRecord_ >= QuietTicksNeeded() || ticksWaited_ >= WaitBoundTicks();
}

}  // namespace ombrel::measurements
