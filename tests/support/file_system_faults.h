// SPDX-License-Identifier: GPL-3.0-or-later
// Real file-system faults for the export tests: a folder nothing can be
// written into, and a small file system that is full. Each says when this
// machine cannot make it (the test then skips with that reason).
#pragma once

#if !defined(_WIN32)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ombrel::tests {

// Sets or clears the immutable flag, which binds root too (ext4, tmpfs, ...).
inline void SetImmutable(const std::string& path, bool immutable) {
  const int file = open(path.c_str(), O_RDONLY);
  if (file < 0) return;
  int flags = 0;
  if (ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ioctl(file, FS_IOC_SETFLAGS, &flags);
  }
  close(file);
}

// Makes a folder (nothing can be added to it or renamed in it) or a file
// (its content cannot change) read-only for as long as it lives. Root
// ignores the mode, so for root it is also made immutable.
class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(std::string path) : path_(std::move(path)) {
    std::error_code ignored;
    folder_ = std::filesystem::is_directory(path_, ignored);
    chmod(path_.c_str(), folder_ ? 0555 : 0444);
    if (geteuid() == 0) SetImmutable(path_, true);
    const std::string probe = folder_ ? path_ + "/.probe" : path_;
    const int file = open(probe.c_str(), folder_ ? O_WRONLY | O_CREAT | O_EXCL : O_WRONLY, 0644);
    refusesWrites_ = file < 0;
    if (file >= 0) {
      close(file);
      if (folder_) unlink(probe.c_str());
    }
  }
  ~ReadOnlyPath() {
    if (geteuid() == 0) SetImmutable(path_, false);
    chmod(path_.c_str(), folder_ ? 0755 : 0644);
  }
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

  bool refusesWrites() const { return refusesWrites_; }

 private:
  std::string path_;
  bool folder_ = false;
  bool refusesWrites_ = false;
};

// A 64 KiB tmpfs mounted on an empty folder for as long as it lives (root
// only). Put the old files in, then Fill() takes every byte left.
class FullFolder {
 public:
  explicit FullFolder(std::string path) : path_(std::move(path)) {
    std::filesystem::create_directories(path_);
    if (mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") == 0) {
      mounted_ = true;
    } else {
      whyNot_ = "cannot mount a small tmpfs here (" + std::string(std::strerror(errno)) +
                "); the full-disk case needs root";
    }
  }
  ~FullFolder() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& whyNot() const { return whyNot_; }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

  // Writes a filler file until the file system refuses; true once it is full.
  bool Fill() const {
    const std::string filler = Path(".filler");
    const int file = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) return false;
    const std::string block(512, 'f');
    bool full = false;
    while (!full) {
      const ssize_t written = write(file, block.data(), block.size());
      full = written < 0 && errno == ENOSPC;
      if (written < 0 && !full) break;
    }
    close(file);
    return full;
  }

 private:
  std::string path_;
  bool mounted_ = false;
  std::string whyNot_;
};

// A name for the stream /dev/full (or /dev/null, `full` false), which takes
// no byte. Root gets a device node of its own, so that a writer that wrongly
// renames over it cannot replace the system's; others get a link.
inline bool MakeStream(const std::string& path, bool full = true) {
  if (geteuid() == 0) {
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, full ? 7 : 3)) == 0;
  }
  return symlink(full ? "/dev/full" : "/dev/null", path.c_str()) == 0;
}

inline void WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The names in `folder`, less the full file system's filler.
inline std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != ".filler") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace ombrel::tests
#endif
