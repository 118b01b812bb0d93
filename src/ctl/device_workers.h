// SPDX-License-Identifier: GPL-3.0-or-later
// One worker thread per device for `--all`, while the calling thread keeps
// what must stay on it: the archive's connection belongs to the thread that
// opened it, so workers hand their archive calls over and wait for them,
// and the results are printed there as each worker ends.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "ctl/measurement_archive_sink.h"

namespace ombrel::ctl {

class DeviceWorkers {
 public:
  // Runs work(i) for each i below `count` on a thread of its own; meanwhile
  // runs the tasks they hand over and ended(i) as each ends, in that order.
  void Run(std::size_t count, const std::function<void(std::size_t)>& work,
           const std::function<void(std::size_t)>& ended);
  // From a worker: runs `task` on the thread of Run; returns when it has.
  void RunOnMainThread(const std::function<void()>& task);

 private:
  struct Task {
    const std::function<void()>* task;
    bool* done;
  };
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Task> tasks_;
  std::deque<std::size_t> ended_;
};

// The archive of the main thread, called from the workers one at a time.
class RelayedArchive : public MeasurementArchiveSink {
 public:
  RelayedArchive(DeviceWorkers& workers, MeasurementArchiveSink& archive)
      : workers_(workers), archive_(archive) {}
  bool StoreList(const CompleteList& list, std::string* error) override;
  bool NoteErased(const std::string& deviceIdentity, MeasurementList list,
                  std::string* error) override;

 private:
  DeviceWorkers& workers_;
  MeasurementArchiveSink& archive_;
};

}  // namespace ombrel::ctl
