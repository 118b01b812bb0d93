// SPDX-License-Identifier: GPL-3.0-or-later
// Stores downloaded lists on a thread of its own, so the user-interface
// thread only queues them: Submit moves the list into a queue under a lock
// and returns. The worker opens the archive (ReadWrite) before the first
// job and tries again at each later job while it cannot, so a lock that
// clears or a disk that empties heals by itself. With a server and a
// fallback file, what the server cannot take is kept in the file, and the
// file's lists are pushed to the server each time the writer connects, the
// first time as soon as it starts. A connection lost in the middle of a job
// is opened again once before the job goes to the file. Outcomes wait in
// order until the caller takes them (the dialogs poll on their timer).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "archive/measurement_archive.h"

namespace ombrel::archive {

struct WriteOutcome {
  std::uint64_t ticket = 0;
  StoreOutcome store;  // for an erase note, only `result` tells
  // The server could not be reached: stored in the local fallback file.
  bool keptLocally = false;
};

class ArchiveWriter {
 public:
  ArchiveWriter(std::string path, ArchiveOptions options = {});
  // Stores what is queued, then ends the thread. A server gets a few
  // seconds (kQuitGrace): then its statement is cut, and what it has not
  // stored goes to the local file, as the lists still queued do at once.
  ~ArchiveWriter();
  ArchiveWriter(const ArchiveWriter&) = delete;
  ArchiveWriter& operator=(const ArchiveWriter&) = delete;

  // Queue a list, or the note that a list was erased; each returns its
  // ticket (counting from 1) at once.
  std::uint64_t Submit(DownloadedList list);
  std::uint64_t SubmitErase(std::string deviceIdentity, history::Programme programme);
  // Queue the end of the device's current loan on `day` (MeasurementArchive::EndLoan).
  std::uint64_t SubmitEndOfLoan(std::string deviceIdentity, history::CalendarDate day);

  // The outcomes finished since the last call, in ticket order.
  std::vector<WriteOutcome> TakeOutcomes();
  // The result of the latest attempt to open the archive; none before the first.
  std::optional<ArchiveResult> OpenResult() const;
  // Waits until every queued job is done; false when `timeout` passed first.
  bool WaitUntilIdle(std::chrono::milliseconds timeout);

  // The archive (a file, or a server URL that may hold a password) and the
  // local file that keeps what a server cannot take (empty: none).
  const std::string& location() const { return path_; }
  const std::string& fallbackPath() const { return options_.fallbackPath; }

  static constexpr std::chrono::milliseconds kQuitGrace{2000};

 private:
  struct Job {
    std::uint64_t ticket = 0;
    std::optional<DownloadedList> list;  // none: an erase note
    std::string erasedDevice;
    history::Programme erasedProgramme = history::Programme::SleepInduction;
    std::optional<history::CalendarDate> loanEndsOn;  // set: the end of erasedDevice's loan
  };

  std::uint64_t Queue(Job job);
  void Run();
  WriteOutcome Execute(MeasurementArchive& archive, MeasurementArchive& local, const Job& job);
  WriteOutcome RunJob(MeasurementArchive& archive, const Job& job);
  bool Stopping() const;
  bool KeepsLocally() const;
  WriteOutcome ExecuteOn(MeasurementArchive& archive, const std::string& location, bool primary,
                         const Job& job);
  // Opens the archive and pushes the fallback file's lists; false when it cannot be opened.
  bool OpenPrimary(MeasurementArchive& archive, ArchiveResult& opened);
  void PushKeptLists(MeasurementArchive& archive);
  // A server with a fallback file that holds lists: connect at once to push them.
  bool PushesAtStart() const;

  const std::string path_;
  const ArchiveOptions options_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::vector<WriteOutcome> outcomes_;
  std::optional<ArchiveResult> openResult_;
  std::uint64_t nextTicket_ = 1;
  bool busy_ = false;
  bool stopping_ = false;
  MeasurementArchive* server_ = nullptr;  // the worker's primary archive, for a quit to cut
  std::thread worker_;  // last: starts once everything above exists
};

}  // namespace ombrel::archive
