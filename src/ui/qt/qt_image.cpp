#include "ui/qt/qt_image.h"

#include <QImage>
#include <QString>
#include <memory>

namespace ombrel::ui::qt {

ImageHandle LoadBitmapImage(const std::string& path, int width, int height) {
  // The dialogs name their files the Windows way ("Images\RedCircle.bmp").
  QString localPath = QString::fromStdString(path);
  localPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QImage image;
  if (!image.load(localPath, "BMP")) return nullptr;
  if (width > 0 && height > 0) {
    image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return std::make_shared<QtImage>(QPixmap::fromImage(image));
}

}  // namespace ombrel::ui::qt
