// SPDX-License-Identifier: GPL-3.0-or-later
// A HidTransport whose calls the test scripts; records what was sent.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "device/hidapi/hid_transport.h"

namespace ombrel::device::testing {

// A scripted HidTransport for the channel tests. Sends log a copy of each report and answer with
// sendResult, or with the full length. GetInputReport defers to onGetInputReport and otherwise
// fails. ReadInputReport defers to onReadInputReport, or otherwise pops the next queued
// ScriptedRead and answers 0 when the queue is empty. The mutex guards the queue and both logs, so
// one thread can queue reads and inspect the logs while another calls the transport; the hook
// functions themselves are not guarded.
class FakeTransport : public HidTransport {
 public:
  using Bytes = std::vector<std::uint8_t>;
  static constexpr int kFailure = -1;

  // One scripted interrupt read: a report, or a failure.
  struct ScriptedRead {
    Bytes report;
    bool fails = false;
  };

  std::function<int(std::span<std::uint8_t>)> onGetInputReport;
  std::function<int(std::span<std::uint8_t>, int)> onReadInputReport;
  // Bytes a send claims to have moved; -1 for a failure. Default: all of them.
  std::function<int(std::span<const std::uint8_t>)> sendResult;

  int WriteOutputReport(std::span<const std::uint8_t> report) override {
    Record(outputReports_, report);
    // Logged before the result is chosen, so even a failing or short send appears in the log.
    return sendResult ? sendResult(report) : static_cast<int>(report.size());
  }
  int SendFeatureReport(std::span<const std::uint8_t> report) override {
    Record(featureReports_, report);
    return sendResult ? sendResult(report) : static_cast<int>(report.size());
  }
  int GetInputReport(std::span<std::uint8_t> report) override {
    return onGetInputReport ? onGetInputReport(report) : kFailure;
  }
  int ReadInputReport(std::span<std::uint8_t> report, int timeoutMs) override {
    if (onReadInputReport) return onReadInputReport(report, timeoutMs);
    std::lock_guard lock(mutex_);
    if (reads_.empty()) return 0;  // nothing came within the time-out
    // Copied out before the pop, since front() refers to the element being removed.
    const ScriptedRead next = reads_.front();
    reads_.pop_front();
    if (next.fails) return kFailure;
    // Truncated to the caller's span; a shorter report leaves the span's other bytes untouched.
    const std::size_t length = std::min(next.report.size(), report.size());
    std::copy_n(next.report.begin(), length, report.begin());
    return static_cast<int>(length);
  }

  void QueueReads(std::initializer_list<ScriptedRead> reads) {
    std::lock_guard lock(mutex_);
    reads_.insert(reads_.end(), reads);
  }
  std::vector<Bytes> OutputReports() const {
    std::lock_guard lock(mutex_);
    return outputReports_;
  }
  std::vector<Bytes> FeatureReports() const {
    std::lock_guard lock(mutex_);
    return featureReports_;
  }

 private:
  void Record(std::vector<Bytes>& log, std::span<const std::uint8_t> report) {
    std::lock_guard lock(mutex_);
    log.emplace_back(report.begin(), report.end());
  }

  mutable std::mutex mutex_;
  std::deque<ScriptedRead> reads_;
  std::vector<Bytes> outputReports_;
  std::vector<Bytes> featureReports_;
};

}  // namespace ombrel::device::testing
