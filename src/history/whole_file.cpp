// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/whole_file.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <random>

namespace ombrel::history {
namespace {

namespace fs = std::filesystem;

// Names tried for the new file before giving up (each taken by another writer).
constexpr int kTemporaryNameTries = 16;
// Bytes handed to one write call, so a huge export reports progress errors early.
constexpr std::size_t kLargestWrite = 1 << 20;

fs::path NativePath(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string Reason(const std::error_code& error) { return error.message(); }

// Every byte, or the error that stopped the writing.
std::error_code WriteAll(const FileCalls& calls, int file, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t written = 0;
    const std::error_code error =
        calls.write(file, bytes.substr(0, std::min(bytes.size(), kLargestWrite)), written);
    if (error) return error;
    // A write that takes nothing and says nothing would loop for ever.
    if (written == 0) return std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(std::min(written, bytes.size()));
  }
  return {};
}

// A name beside `target` no other writer uses: hidden, so a half-written
// file never looks like an export.
std::string TemporaryName(const fs::path& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  const std::string suffix =
      std::to_string(seed) + "-" + std::to_string(counter++) + "-" + std::to_string(attempt);
  const std::u8string name =
      u8"." + target.filename().u8string() + u8".part-" + std::u8string(suffix.begin(), suffix.end());
  return Utf8(target.parent_path() / fs::path(name));
}

std::string WriteStraight(const std::string& path, std::string_view bytes, const FileCalls& calls) {
  int file = -1;
  if (const std::error_code error = calls.openExisting(path, file)) return Reason(error);
  const std::error_code written = WriteAll(calls, file, bytes);
  const std::error_code closed = calls.close(file);
  if (written) return Reason(written);
  if (closed) return Reason(closed);
  return {};
}

std::string WriteBeside(const fs::path& target, std::string_view bytes, const FileCalls& calls,
                        const std::optional<fs::perms>& keptPermissions) {
  int file = -1;
  std::string temporary;
  std::error_code created;
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    temporary = TemporaryName(target, attempt);
    created = calls.createNew(temporary, file);
    if (created != std::errc::file_exists) break;
  }
  if (created) return Reason(created);
  std::error_code error = WriteAll(calls, file, bytes);
  if (!error) error = calls.sync(file);
  // Closed whatever happened; a failing close can be the first word of a lost write.
  const std::error_code closed = calls.close(file);
  if (!error) error = closed;
  if (!error && keptPermissions) {
    std::error_code ignored;  // a file system without modes keeps its own
    fs::permissions(NativePath(temporary), *keptPermissions, ignored);
  }
  if (!error) error = calls.replace(temporary, Utf8(target));
  if (error) {
    calls.remove(temporary);
    return Reason(error);
  }
  const fs::path folder = target.parent_path().empty() ? fs::path(u8".") : target.parent_path();
  if (const std::error_code synced = calls.syncFolder(Utf8(folder))) return Reason(synced);
  return {};
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes,
                           const FileCalls& calls) {
  fs::path target = NativePath(path);
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (status.type() == fs::file_type::directory) {
    return Reason(std::make_error_code(std::errc::is_a_directory));
  }
  if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular &&
      status.type() != fs::file_type::none) {
    return WriteStraight(path, bytes, calls);
  }
  std::optional<fs::perms> keptPermissions;
  if (status.type() == fs::file_type::regular) {
    keptPermissions = status.permissions();
    // The link stays; the file it names gets the new content.
    if (fs::is_symlink(fs::symlink_status(target, error))) {
      const fs::path resolved = fs::canonical(target, error);
      if (!error) target = resolved;
    }
  }
  if (target.filename().empty()) return Reason(std::make_error_code(std::errc::is_a_directory));
  return WriteBeside(target, bytes, calls, keptPermissions);
}

}  // namespace ombrel::history
