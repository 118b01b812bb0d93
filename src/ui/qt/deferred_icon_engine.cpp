// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/deferred_icon_engine.h"

#include <utility>

namespace ombrel::ui::qt {

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

const QIcon& DeferredIconEngine::Icon() {
  // Builds the icon on the first call from any draw or measure method and keeps it; with no maker
  // it keeps a null icon, and a null result is kept too, so the maker runs at most once per
  // engine.
  if (!icon_) icon_ = make_ ? make_() : QIcon();
  return *icon_;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
  Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return Icon().pixmap(size, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return Icon().actualSize(size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
  return Icon().availableSizes(mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale) {
  // Passes the device pixel ratio on to QIcon so the pixmap is made for that ratio, not only for
  // the logical size.
  return Icon().pixmap(size, scale, mode, state);
}

// Asked while the icon is being set, before anything draws it: the icon is
// taken to exist, so asking does not make it.
bool DeferredIconEngine::isNull() { return false; }

QString DeferredIconEngine::key() const { return QStringLiteral("ombrel.deferred"); }

// The copy takes the maker and whatever icon is already built, so a clone made after first use
// draws at once, and one made before builds its own icon when first used.
QIconEngine* DeferredIconEngine::clone() const { return new DeferredIconEngine(*this); }

}  // namespace ombrel::ui::qt
