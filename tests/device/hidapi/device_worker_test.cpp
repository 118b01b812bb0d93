// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi/device_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "device/hidapi/gate.h"

namespace ombrel::device {
namespace {

using namespace std::chrono_literals;
using Clock = DeviceWorker::Clock;
using testing::Eventually;
using testing::Gate;

// Tests DeviceWorker::Run, which runs a job and returns its result, or std::nullopt once an
// absolute deadline passes. The fixture starts a job blocked on a Gate. The tests then check that
// its late answer is not given to the next request, that a request queued behind it times out and
// never runs, and that destroying the worker neither waits for the stuck job nor frees what that
// job captured.
constexpr auto kTimeout = 50ms;
// Scheduling on a shared machine is slow; the blocked job never returns on its own.
constexpr auto kWorkerLateness = 500ms;

TEST(DeviceWorker, AnswersWithTheJobsResult) {
  DeviceWorker worker;
  EXPECT_EQ(worker.Run([] { return 42; }, Clock::now() + 1s), 42);
  EXPECT_EQ(worker.Run([] { return -1; }, Clock::now() + 1s), -1);
}

class StuckWorkerTest : public ::testing::Test {
 protected:
  // Starts a job that blocks until the gate opens and then answers kLateAnswer.
  void StartStuckJob() {
    const auto start = Clock::now();
    EXPECT_EQ(worker_.Run(
                  [gate = gate_, finished = stuckJobFinished_] {
                    gate->Wait();
                    *finished = true;
                    return kLateAnswer;
                  },
                  start + kTimeout),
              std::nullopt);
    const auto waited = Clock::now() - start;
    // Run must not give up before the deadline passes.
    EXPECT_GE(waited, kTimeout);
    EXPECT_LT(waited, kTimeout + kWorkerLateness);
  }

  static constexpr int kLateAnswer = 7;
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
  std::shared_ptr<std::atomic<bool>> stuckJobFinished_ = std::make_shared<std::atomic<bool>>(false);
  DeviceWorker worker_;
};

TEST_F(StuckWorkerTest, LateAnswerIsNotTakenForTheNextRequest) {
  StartStuckJob();
  gate_->Open();
  ASSERT_TRUE(Eventually([&] { return stuckJobFinished_->load(); }));
  EXPECT_EQ(worker_.Run([] { return 8; }, Clock::now() + 1s), 8);
}

TEST_F(StuckWorkerTest, RequestBehindStuckJobTimesOutAndNeverRuns) {
  StartStuckJob();
  std::atomic<bool> ran = false;
  const auto start = Clock::now();
  EXPECT_EQ(worker_.Run(
                [&ran] {
                  ran = true;
                  return 1;
                },
                start + kTimeout),
            std::nullopt);
  EXPECT_LT(Clock::now() - start, kTimeout + kWorkerLateness);

  gate_->Open();
  EXPECT_EQ(worker_.Run([] { return 9; }, Clock::now() + 1s), 9);
  // The queued job stayed unrun even after a later request completed, so it was dropped, not just
  // delayed.
  EXPECT_FALSE(ran);
}

TEST(DeviceWorkerStop, DestructionDoesNotWaitForAStuckJobAndTheJobStillEnds) {
  auto gate = std::make_shared<Gate>();
  auto resource = std::make_shared<int>(0);
  // The job owns the only strong reference after the move, so the weak pointer shows when the job
  // has released it.
  std::weak_ptr<int> watch = resource;
  const auto start = Clock::now();
  {
    DeviceWorker worker;
    EXPECT_EQ(worker.Run(
                  [gate, resource = std::move(resource)] {
                    gate->Wait();
                    return ++*resource;
                  },
                  Clock::now() + kTimeout),
              std::nullopt);
  }
  // The bound allows kStopWait for destruction on top of the job's time-out.
  EXPECT_LT(Clock::now() - start, kTimeout + DeviceWorker::kStopWait + kWorkerLateness);
  EXPECT_FALSE(watch.expired()) << "the stuck job still owns what it uses";
  gate->Open();
  EXPECT_TRUE(Eventually([&] { return watch.expired(); })) << "the detached job released it";
}

}  // namespace
}  // namespace ombrel::device
