// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/qt_image.h"

#ifdef _WIN32
#include <QFileInfo>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

namespace ombrel::ui::qt {
namespace {

#ifdef _WIN32
// The file's bytes when it is a regular file within the size limit. Windows
// has no FIFOs in the file system; device names (CON, NUL, pipes) are no
// regular files, and a file that grew past the limit after the check is
// refused by reading one byte beyond it.
std::optional<QByteArray> ReadBitmapFileBytes(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > static_cast<qint64>(kMaxBitmapFileBytes)) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray read = file.read(static_cast<qint64>(kMaxBitmapFileBytes) + 1);
  if (read.size() > static_cast<qsizetype>(kMaxBitmapFileBytes)) return std::nullopt;
  return read;
}
#else
// The file's bytes when it is a regular file within the size limit. Opened
// without blocking and checked on the open descriptor, so a FIFO or device
// put in its place is refused instead of freezing the dialog.
std::optional<QByteArray> ReadBitmapFileBytes(const QString& path) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
      static_cast<std::size_t>(info.st_size) <= kMaxBitmapFileBytes) {
    QByteArray read(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < read.size()) {
      const ssize_t got =
          ::read(fd, read.data() + filled, static_cast<size_t>(read.size() - filled));
      if (got <= 0) break;
      filled += got;
    }
    // A file that shrank while it was read is taken as far as it went.
    read.truncate(filled);
    bytes = std::move(read);
  }
  ::close(fd);
  return bytes;
}
#endif

}  // namespace

ImageHandle LoadBitmapImage(const std::string& path, int width, int height) {
  // The dialogs name their files the Windows way ("Images\RedCircle.bmp").
  QString localPath = QString::fromStdString(path);
  localPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const std::optional<QByteArray> bytes = ReadBitmapFileBytes(localPath);
  QImage image;
  if (!bytes || !image.loadFromData(*bytes, "BMP")) return nullptr;
  if (width > 0 && height > 0) {
    image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return std::make_shared<QtImage>(QPixmap::fromImage(image));
}

}  // namespace ombrel::ui::qt
