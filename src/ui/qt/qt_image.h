// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for the bitmap frames.
#pragma once

#include <QPixmap>
#include <string>
#include <utility>

#include "ui/window.h"

namespace ombrel::ui::qt {

class QtImage : public Image {
 public:
  explicit QtImage(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
  int width() const override { return pixmap_.width(); }
  int height() const override { return pixmap_.height(); }
  const QPixmap& pixmap() const { return pixmap_; }

 private:
  QPixmap pixmap_;
};

// A Windows bitmap file stretched to width x height (its own size when
// either is not positive); null when the file cannot be read as a bitmap.
ImageHandle LoadBitmapImage(const std::string& path, int width, int height);

}  // namespace ombrel::ui::qt
