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

// Makes a folder read-only for as long as it lives. Root ignores the mode,
// so for root the folder is also made immutable, which binds root too.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    chmod(path_.c_str(), 0555);
    if (geteuid() == 0) SetImmutable(true);
    const std::string probe = path_ + "/.probe";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    refusesWrites_ = file < 0;
    if (file >= 0) {
      close(file);
      unlink(probe.c_str());
    }
  }
  ~ReadOnlyFolder() {
    if (geteuid() == 0) SetImmutable(false);
    chmod(path_.c_str(), 0755);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool refusesWrites() const { return refusesWrites_; }

 private:
  void SetImmutable(bool immutable) {
    const int folder = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return;
    int flags = 0;
    if (ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ioctl(folder, FS_IOC_SETFLAGS, &flags);
    }
    close(folder);
  }

  std::string path_;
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
