// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_writer.h"

#include <exception>
#include <filesystem>

#include "archive/archive_sync.h"
#include "archive/archive_target.h"
#include "archive/texts/archive_texts.h"

namespace ombrel::archive {

// busy_ is set before worker_ starts, because worker_ is the last member. Run therefore sees the
// pending start push, and an early WaitUntilIdle waits for it.
ArchiveWriter::ArchiveWriter(std::string path, ArchiveOptions options)
    : path_(std::move(path)),
      options_(std::move(options)),
      busy_(PushesAtStart()),
      worker_([this] { Run(); }) {}

// Setting stopping_ makes Execute send queued jobs to the fallback file first. After kQuitGrace, a
// server still busy is interrupted. join then waits until the worker has emptied the queue.
ArchiveWriter::~ArchiveWriter() {
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_one();
    // Uses the same idle test as WaitUntilIdle: an empty queue and no job in progress.
    const bool stored = idle_.wait_for(lock, kQuitGrace, [this] { return jobs_.empty() && !busy_; });
    // A silent server holds the quit no longer: what it has not taken is kept locally.
    if (!stored && server_ != nullptr && IsServerUrl(path_)) server_->Interrupt();
  }
  worker_.join();
}

bool ArchiveWriter::Stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

// A fallback file is used only when the archive is a server URL.
bool ArchiveWriter::KeepsLocally() const {
  return !options_.fallbackPath.empty() && IsServerUrl(path_);
}

// The ticket is taken and the job queued under one lock, so tickets follow queue order. The single
// worker then appends outcomes in that order.
std::uint64_t ArchiveWriter::Queue(Job job) {
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(mutex_);
    ticket = nextTicket_++;
    job.ticket = ticket;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return ticket;
}

std::uint64_t ArchiveWriter::Submit(DownloadedList list) {
  Job job;
  job.list = std::move(list);
  return Queue(std::move(job));
}

std::uint64_t ArchiveWriter::SubmitErase(std::string deviceIdentity, history::Programme programme) {
  Job job;
  job.erasedDevice = std::move(deviceIdentity);
  job.erasedProgramme = programme;
  return Queue(std::move(job));
}

std::uint64_t ArchiveWriter::SubmitEndOfLoan(std::string deviceIdentity, history::CalendarDate day) {
  Job job;
  job.erasedDevice = std::move(deviceIdentity);
  job.loanEndsOn = day;
  return Queue(std::move(job));
}

// Swapping leaves outcomes_ empty, so each outcome is returned once.
std::vector<WriteOutcome> ArchiveWriter::TakeOutcomes() {
  std::lock_guard lock(mutex_);
  std::vector<WriteOutcome> taken;
  taken.swap(outcomes_);
  return taken;
}

std::optional<ArchiveResult> ArchiveWriter::OpenResult() const {
  std::lock_guard lock(mutex_);
  return openResult_;
}

bool ArchiveWriter::WaitUntilIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return jobs_.empty() && !busy_; });
}

// A job with a list is stored. Without one, loanEndsOn separates an end of loan from an erase
// note.
WriteOutcome ArchiveWriter::RunJob(MeasurementArchive& archive, const Job& job) {
  WriteOutcome outcome{job.ticket, {}, false};
  if (job.list) {
    outcome.store = archive.Store(*job.list);
  } else if (job.loanEndsOn) {
    outcome.store.result = archive.EndLoan(job.erasedDevice, *job.loanEndsOn);
  } else {
    outcome.store.result = archive.NoteListErased(job.erasedDevice, job.erasedProgramme);
  }
  return outcome;
}

// A primary archive is opened through OpenPrimary, which records openResult_ and pushes kept
// lists. Any other archive is opened directly.
WriteOutcome ArchiveWriter::ExecuteOn(MeasurementArchive& archive, const std::string& location,
                                     bool primary, const Job& job) {
  WriteOutcome outcome{job.ticket, {}, false};
  const bool wasOpen = archive.isOpen();
  if (!wasOpen) {
    ArchiveResult opened;
    if (primary) {
      OpenPrimary(archive, opened);
    } else {
      opened = archive.Open(location, OpenMode::ReadWrite, options_);
    }
    if (!opened.ok()) {
      outcome.store.result = opened;
      return outcome;
    }
  }
  outcome = RunJob(archive, job);
  // Only Unreachable gets a retry; success and other failures are returned as they are.
  if (outcome.store.result.problem != ArchiveProblem::Unreachable) return outcome;
  // A connection lost mid-way: opened anew once (a quit does not wait for it).
  archive.Close();
  // A retry is made only for a primary archive that was already open before this job, and not
  // while quitting. A connection that was opened and then dropped during this same job is not
  // retried.
  if (!wasOpen || !primary || Stopping()) return outcome;
  ArchiveResult opened;
  if (!OpenPrimary(archive, opened)) return outcome;
  outcome = RunJob(archive, job);
  // The archive is closed again so that the next job starts with a fresh Open.
  if (outcome.store.result.problem == ArchiveProblem::Unreachable) archive.Close();
  return outcome;
}

WriteOutcome ArchiveWriter::Execute(MeasurementArchive& archive, MeasurementArchive& local,
                                    const Job& job) {
  // Quitting: lists still queued for a server go to the local file first.
  if (KeepsLocally() && Stopping()) {
    // If the fallback file fails too, the job falls through to the server below.
    WriteOutcome kept = ExecuteOn(local, options_.fallbackPath, false, job);
    kept.keptLocally = kept.store.result.ok();
    if (kept.keptLocally) return kept;
  }
  WriteOutcome outcome = ExecuteOn(archive, path_, true, job);
  if (outcome.store.result.problem != ArchiveProblem::Unreachable ||
      options_.fallbackPath.empty()) {
    return outcome;
  }
  WriteOutcome kept = ExecuteOn(local, options_.fallbackPath, false, job);
  // When the fallback file also fails, the server's outcome is returned, so the caller sees the
  // server's reason.
  if (!kept.store.result.ok()) return outcome;
  kept.keptLocally = true;
  return kept;
}

bool ArchiveWriter::OpenPrimary(MeasurementArchive& archive, ArchiveResult& opened) {
  // Every attempt, good or bad, is recorded for OpenResult.
  opened = archive.Open(path_, OpenMode::ReadWrite, options_);
  {
    std::lock_guard lock(mutex_);
    openResult_ = opened;
  }
  if (opened.ok()) PushKeptLists(archive);
  return opened.ok();
}

bool ArchiveWriter::PushesAtStart() const {
  std::error_code ignored;
  // Passing the error_code keeps exists from throwing; an error counts as no file.
  return !options_.fallbackPath.empty() && IsServerUrl(path_) &&
         std::filesystem::exists(options_.fallbackPath, ignored);
}

void ArchiveWriter::PushKeptLists(MeasurementArchive& archive) {
  if (options_.fallbackPath.empty() || !IsServerUrl(path_)) return;
  MeasurementArchive kept;
  // The fallback file is opened read-only. If it cannot be opened, nothing is pushed and the next
  // connection tries again.
  if (!kept.Open(options_.fallbackPath, OpenMode::ReadOnly, options_).ok()) return;
  PushArchive(kept, archive);  // what fails now is pushed at the next connection
}

void ArchiveWriter::Run() {
  // The connection lives and dies on this thread, as Qt SQL asks.
  MeasurementArchive archive;
  // Opened only when the fallback file is written to.
  MeasurementArchive local;
  std::unique_lock lock(mutex_);
  // Set under the lock because the destructor reads it under the same lock to interrupt.
  server_ = &archive;
  if (busy_) {  // set at construction when the kept lists go at start
    // The start push runs unlocked, so Submit can queue jobs while it lasts.
    lock.unlock();
    try {
      ArchiveResult opened;
      OpenPrimary(archive, opened);  // what cannot go now goes at the first job's connection
    } catch (const std::exception&) {
      // Out of memory, most likely: the first job connects again.
    }
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  while (true) {
    // Wakes for a job or for the quit.
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // The loop ends only once the queue is empty, so every job queued before the quit is still
    // run.
    if (jobs_.empty()) break;  // stopping, with everything stored
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // busy_ is set before unlocking, so WaitUntilIdle cannot report idle between the pop and the
    // stored outcome.
    busy_ = true;
    lock.unlock();
    WriteOutcome outcome;
    try {
      outcome = Execute(archive, local, job);
    } catch (const std::exception& error) {
      // Out of memory, most likely: report it as this job's failure.
      outcome = {job.ticket,
                 {Problem(ArchiveProblem::Failed, QString::fromStdString(MaskUrlPassword(path_)),
                          QString::fromLocal8Bit(error.what())),
                  0, 0, 0},
                 false};
    }
    lock.lock();
    outcomes_.push_back(std::move(outcome));
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  // The lock is still held here and is released before `archive` is destroyed, so the destructor
  // never interrupts an archive that no longer exists.
  server_ = nullptr;
  idle_.notify_all();
}

}  // namespace ombrel::archive
