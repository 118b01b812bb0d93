// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dialog_style.h"

#include "ui/qt/deferred_icon_engine.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOption>
#include <algorithm>

namespace ombrel::ui::qt {
namespace {

// The copied pixmap is only the same picture when it lands as drawn: moved,
// not turned or scaled, fully opaque, composed over what is beneath.
bool DrawsAsIs(const QPainter& painter) {
  return painter.transform().type() <= QTransform::TxTranslate && painter.opacity() == 1.0 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The width a combo box's dropped list needs to show every item whole:
// the widest item, the list's frame and scroll bar, the frame around it.
int DroppedListWidth(const QComboBox& combo) {
  const QAbstractItemView* list = combo.view();
  int width = list->sizeHintForColumn(combo.modelColumn()) + 2 * list->frameWidth();
  if (combo.count() > combo.maxVisibleItems())
    width += list->verticalScrollBar()->sizeHint().width();
  if (const auto* frame = qobject_cast<const QFrame*>(list->parentWidget())) {
    width += 2 * frame->frameWidth();
    if (frame->layout() != nullptr) {
      const QMargins margins = frame->layout()->contentsMargins();
      width += margins.left() + margins.right();
    }
  }
  return width;
}

}  // namespace

DialogStyle::DialogStyle(QStyle* base) : QProxyStyle(base) {}

void DialogStyle::InstallOnApplication() {
  if (qobject_cast<DialogStyle*>(QApplication::style()) != nullptr) return;
  QApplication::setStyle(new DialogStyle);
}

void DialogStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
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
    if (panels_.size() >= kMostPanels) panels_.clear();
    cached = panels_.insert(key, Panel(key, *option, widget));
  }
  painter->drawPixmap(option->rect.topLeft(), *cached);
}

QIcon DialogStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                const QWidget* widget) const {
  // Options and widgets only matter to some platforms' icons; the deferred
  // icon asks without them, so only the plain requests wait.
  if (option != nullptr) return QProxyStyle::standardIcon(standardIcon, option, widget);
  // The base style answers, so the request does not come back here.
  return QIcon(new DeferredIconEngine([base = QPointer<QStyle>(baseStyle()), standardIcon] {
    return base.isNull() ? QIcon() : base->standardIcon(standardIcon);
  }));
}

QRect DialogStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const {
  QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
  const auto* combo = qobject_cast<const QComboBox*>(widget);
  if (control != CC_ComboBox || subControl != SC_ComboBoxListBoxPopup || combo == nullptr ||
      styleHint(SH_ComboBox_Popup, option, widget) != 0) {
    return rect;
  }
  // Asked for as the list drops, once the box holds the items it shows.
  rect.setWidth(std::max(rect.width(), DroppedListWidth(*combo)));
  return rect;
}

QPixmap DialogStyle::Panel(const PanelKey& key, const QStyleOption& option,
                           const QWidget* widget) const {
  QPixmap panel(QSize(key.width, key.height) * key.pixelRatio);
  panel.setDevicePixelRatio(key.pixelRatio);
  panel.fill(Qt::transparent);
  QPainter painter(&panel);
  QStyleOptionFrame atOrigin = *qstyleoption_cast<const QStyleOptionFrame*>(&option);
  atOrigin.rect.moveTopLeft(QPoint(0, 0));
  QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &painter, widget);
  return panel;
}

}  // namespace ombrel::ui::qt
