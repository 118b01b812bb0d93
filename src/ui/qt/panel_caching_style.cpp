/*
 * Draws the frame of every line edit once and copies it from then on. For a PE_PanelLineEdit
 * request with a frame option, a non-empty rectangle and a painter that only translates,
 * drawPrimitive builds a key from size, state, direction, palette, frame widths and pixel ratio.
 * It looks the key up in a cache shared by all calls on this style, and has Panel paint a missing
 * one into a transparent pixmap. Any other request goes straight to the base style.
 * InstallOnApplication sets a new instance as the application's style unless one already is.
 */
#include "ui/qt/panel_caching_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace ombrel::ui::qt {
namespace {

// The copied pixmap is only the same picture when it lands as drawn: moved,
// not turned or scaled, fully opaque, composed over what is beneath.
bool DrawsAsIs(const QPainter& painter) {
  return painter.transform().type() <= QTransform::TxTranslate && painter.opacity() == 1.0 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

}  // namespace

PanelCachingStyle::PanelCachingStyle(QStyle* base) : QProxyStyle(base) {}

void PanelCachingStyle::InstallOnApplication() {
  if (qobject_cast<PanelCachingStyle*>(QApplication::style()) != nullptr) return;
  QApplication::setStyle(new PanelCachingStyle);
}

void PanelCachingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (element != PE_PanelLineEdit || frame == nullptr || painter == nullptr ||
      painter->device() == nullptr || option->rect.isEmpty() || !DrawsAsIs(*painter)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const PanelKey key{option->rect.width(),
                     option->rect.height(),
                     static_cast<int>(option->state),
                     static_cast<int>(option->direction),
                     option->palette.cacheKey(),
                     frame->lineWidth,
                     frame->midLineWidth,
                     static_cast<int>(frame->features),
                     painter->device()->devicePixelRatio()};
  auto cached = panels_.constFind(key);
  if (cached == panels_.constEnd()) {
    // Once the limit is reached the whole cache is dropped, not a single entry, so the next
    // requests are drawn afresh.
    if (panels_.size() >= kMostPanels) panels_.clear();
    cached = panels_.insert(key, Panel(key, *option, widget));
  }
  painter->drawPixmap(option->rect.topLeft(), *cached);
}

QPixmap PanelCachingStyle::Panel(const PanelKey& key, const QStyleOption& option,
                                 const QWidget* widget) const {
  // Sized in device pixels: a 100 x 20 panel at ratio 2 becomes 200 x 40, and the ratio set next
  // makes it paint back at 100 x 20.
  QPixmap panel(QSize(key.width, key.height) * key.pixelRatio);
  panel.setDevicePixelRatio(key.pixelRatio);
  panel.fill(Qt::transparent);
  QPainter painter(&panel);
  QStyleOptionFrame atOrigin = *qstyleoption_cast<const QStyleOptionFrame*>(&option);
  // The pixmap's own coordinates start at 0,0, so the frame is drawn there and placed at the
  // rect's corner when copied.
  atOrigin.rect.moveTopLeft(QPoint(0, 0));
  QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &painter, widget);
  return panel;
}

}  // namespace ombrel::ui::qt
