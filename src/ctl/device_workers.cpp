// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/device_workers.h"

#include <thread>
#include <vector>

namespace ombrel::ctl {

void DeviceWorkers::Run(std::size_t count, const std::function<void(std::size_t)>& work,
                        const std::function<void(std::size_t)>& ended) {
  std::vector<std::thread> threads;
  threads.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // After its work, each worker queues its index under the mutex and wakes the calling thread.
    threads.emplace_back([this, i, &work] {
      work(i);
      const std::lock_guard lock(mutex_);
      ended_.push_back(i);
      changed_.notify_all();
    });
  }
  std::size_t endedCount = 0;
  std::unique_lock lock(mutex_);
  while (endedCount < count) {
    // Sleeps until a worker has handed over a task or ended.
    changed_.wait(lock, [this] { return !tasks_.empty() || !ended_.empty(); });
    // Handed-over tasks run before ended callbacks, with the mutex released so others can queue.
    // `done` is set under the lock and all waiters woken so the waiting worker returns.
    while (!tasks_.empty()) {
      const Task task = tasks_.front();
      tasks_.pop_front();
      lock.unlock();
      (*task.task)();
      lock.lock();
      *task.done = true;
      changed_.notify_all();
    }
    while (!ended_.empty()) {
      const std::size_t index = ended_.front();
      ended_.pop_front();
      ++endedCount;
      lock.unlock();
      // Runs without the mutex, so workers keep queueing while results print.
      ended(index);
      lock.lock();
    }
  }
  lock.unlock();
  // Every worker has queued its end, so each join waits only for that thread's last lines.
  for (std::thread& thread : threads) thread.join();
}

void DeviceWorkers::RunOnMainThread(const std::function<void()>& task) {
  bool done = false;
  std::unique_lock lock(mutex_);
  // The task and flag are locals. Their addresses stay valid because this call waits until the Run
  // thread has set `done`.
  tasks_.push_back({&task, &done});
  changed_.notify_all();
  changed_.wait(lock, [&done] { return done; });
}

bool RelayedArchive::StoreList(const CompleteList& list, std::string* error) {
  bool stored = false;
  // The result and error are written on the Run thread through references captured here, before
  // RunOnMainThread returns.
  workers_.RunOnMainThread([&] { stored = archive_.StoreList(list, error); });
  return stored;
}

bool RelayedArchive::NoteErased(const std::string& deviceIdentity, MeasurementList list,
                                std::string* error) {
  bool noted = false;
  workers_.RunOnMainThread([&] { noted = archive_.NoteErased(deviceIdentity, list, error); });
  return noted;
}

}  // namespace ombrel::ctl
