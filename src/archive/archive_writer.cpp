// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_writer.h"

#include <exception>

#include "archive/archive_texts.h"

namespace ombrel::archive {

ArchiveWriter::ArchiveWriter(std::string path, ArchiveOptions options)
    : path_(std::move(path)), options_(options), worker_([this] { Run(); }) {}

ArchiveWriter::~ArchiveWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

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

WriteOutcome ArchiveWriter::Execute(MeasurementArchive& archive, const Job& job) {
  WriteOutcome outcome{job.ticket, {}};
  if (!archive.isOpen()) {
    const ArchiveResult opened = archive.Open(path_, OpenMode::ReadWrite, options_);
    std::lock_guard lock(mutex_);
    openResult_ = opened;
  }
  if (!archive.isOpen()) {
    std::lock_guard lock(mutex_);
    outcome.store.result = *openResult_;
    return outcome;
  }
  if (job.list) return {job.ticket, archive.Store(*job.list)};
  outcome.store.result = archive.NoteListErased(job.erasedDevice, job.erasedProgramme);
  return outcome;
}

void ArchiveWriter::Run() {
  // The connection lives and dies on this thread, as Qt SQL asks.
  MeasurementArchive archive;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) break;  // stopping, with everything stored
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    WriteOutcome outcome;
    try {
      outcome = Execute(archive, job);
    } catch (const std::exception& error) {
      // Out of memory, most likely: report it as this job's failure.
      outcome = {job.ticket,
                 {Problem(ArchiveProblem::Failed, QString::fromStdString(path_),
                          QString::fromLocal8Bit(error.what())),
                  0, 0, 0}};
    }
    lock.lock();
    outcomes_.push_back(std::move(outcome));
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace ombrel::archive
