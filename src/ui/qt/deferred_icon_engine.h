// SPDX-License-Identifier: GPL-3.0-or-later
// An icon that is only made when it is first drawn or measured. Setting an
// icon on a window or a button does neither, so an icon that a platform
// never shows (offscreen, or a menu bar's overflow button that never
// appears) costs nothing.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <functional>
#include <optional>

namespace ombrel::ui::qt {

class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override;
  bool isNull() override;
  QString key() const override;
  QIconEngine* clone() const override;

 private:
  const QIcon& Icon();

  std::function<QIcon()> make_;
  std::optional<QIcon> icon_;  // made on first use
};

}  // namespace ombrel::ui::qt
