// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/device_worker.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

namespace ombrel::device {

struct DeviceWorker::State {
  struct Request {
    std::uint64_t sequence = 0;
    Job job;
  };

  std::mutex mutex;
  std::condition_variable workAvailable;  // a request or the stop for the thread
  std::condition_variable answerReady;    // an answer, or the thread's end, for callers
  std::deque<Request> queue;
  std::uint64_t lastSequence = 0;
  std::uint64_t answeredSequence = 0;
  int answer = 0;
  bool stopping = false;
  bool finished = false;
};

DeviceWorker::DeviceWorker()
    : state_(std::make_shared<State>()), thread_(&DeviceWorker::Serve, state_) {}

DeviceWorker::~DeviceWorker() {
  std::deque<State::Request> dropped;
  bool finished = false;
  {
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    dropped.swap(state_->queue);
    state_->workAvailable.notify_all();
    finished = state_->answerReady.wait_for(lock, kStopWait, [this] { return state_->finished; });
  }
  // The shared state outlives this object, so a detached thread stays safe.
  if (finished) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

std::optional<int> DeviceWorker::Run(Job job, Clock::time_point deadline) {
  std::optional<int> result;
  State::Request abandoned;
  {
    std::unique_lock lock(state_->mutex);
    const std::uint64_t sequence = ++state_->lastSequence;
    state_->queue.push_back({sequence, std::move(job)});
    state_->workAvailable.notify_one();
    state_->answerReady.wait_until(lock, deadline,
                                   [&] { return state_->answeredSequence >= sequence; });
    if (state_->answeredSequence == sequence) {
      result = state_->answer;
    } else {
      // Too late: a request still waiting must not run after its caller gave up.
      auto& queue = state_->queue;
      const auto waiting = std::find_if(queue.begin(), queue.end(), [&](const State::Request& r) {
        return r.sequence == sequence;
      });
      if (waiting != queue.end()) {
        abandoned = std::move(*waiting);
        queue.erase(waiting);
      }
    }
  }
  return result;
}

void DeviceWorker::Serve(std::shared_ptr<State> state) {
  std::unique_lock lock(state->mutex);
  for (;;) {
    state->workAvailable.wait(lock, [&] { return state->stopping || !state->queue.empty(); });
    if (state->stopping) break;
    State::Request request = std::move(state->queue.front());
    state->queue.pop_front();
    lock.unlock();
    const int answer = request.job();
    // Release what the job holds (the device among it) outside the lock.
    request.job = nullptr;
    lock.lock();
    state->answeredSequence = request.sequence;
    state->answer = answer;
    state->answerReady.notify_all();
  }
  state->finished = true;
  state->answerReady.notify_all();
}

}  // namespace ombrel::device
