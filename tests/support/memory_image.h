// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures without a toolkit: a loaded bitmap file is remembered by its path
// and the size it was asked for, which is all the dialogs can observe.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "ui/window.h"

namespace ombrel::testing {

class MemoryImage final : public ui::Image {
 public:
  MemoryImage(std::string path, int width, int height)
      : path_(std::move(path)), width_(width), height_(height) {}

  int width() const override { return width_; }
  int height() const override { return height_; }
  // The path as the program named it.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int width_;
  int height_;
};

// An image of width x height when `path` (relative paths under
// `workingDirectory`, '\' read as a separator) names a regular file of at
// most ui::kMaxBitmapFileBytes that starts like a Windows bitmap; null
// otherwise.
ui::ImageHandle LoadBitmapFile(const std::filesystem::path& workingDirectory,
                               const std::string& path, int width, int height);

}  // namespace ombrel::testing
