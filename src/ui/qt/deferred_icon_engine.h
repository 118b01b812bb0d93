// An icon that is only made when it is first drawn or measured: the style's
// standard icon, asked for then.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QStyle>
#include <optional>

namespace ombrel::ui::qt {

class DeferredIconEngine : public QIconEngine {
 public:
  // `style` gives the icon when it is first needed: a proxy passes its
  // base, so the request does not come back to it.
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which);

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

  QPointer<const QStyle> style_;  // gone with the application's style
  QStyle::StandardPixmap which_;
  std::optional<QIcon> icon_;  // made on first use
};

}  // namespace ombrel::ui::qt
