// SPDX-License-Identifier: GPL-3.0-or-later
// One thread per open device that makes its blocking calls, so the caller
// waits only as long as its own time-out: a silent device can hold a
// control transfer in the kernel for seconds.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace ombrel::device {

class DeviceWorker {
 public:
  using Clock = std::chrono::steady_clock;
  // A blocking call; what it returns is handed back as the answer.
  using Job = std::function<int()>;

  // How long destruction waits for a stuck job before leaving the thread to
  // finish it alone.
  static constexpr std::chrono::milliseconds kStopWait{100};

  DeviceWorker();
  // Jobs not yet started are dropped. A job still running after kStopWait
  // keeps the thread, which ends by itself once the job returns; the job
  // must therefore own what it touches.
  ~DeviceWorker();
  DeviceWorker(const DeviceWorker&) = delete;
  DeviceWorker& operator=(const DeviceWorker&) = delete;

  // Runs `job` on the worker and returns its answer, or nothing when the
  // deadline passed first; a job that had not started by then never runs.
  // Each request carries a sequence number, so the late answer of an
  // abandoned job is never taken for a later request. One caller at a time.
  std::optional<int> Run(Job job, Clock::time_point deadline);

 private:
  struct State;
  static void Serve(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace ombrel::device
