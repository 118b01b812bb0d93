// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style: the platform's default style, looking the same,
// with two costs taken out of it and a dropped list that shows its items whole.
// - The clock's edits change every second and the style draws an edit's
//   rounded, anti-aliased frame anew with each repaint: two thirds of the
//   tool's painting while it sits connected. A panel of the same size, state
//   and palette is drawn once into a pixmap and copied from then on.
// - Standard icons are loaded when first drawn. A menu bar asks for the
//   icon of the button that shows when its items do not fit, which the
//   dialogs' menu bars never need: it was read from a PNG at every start.
// Qt widens a menu-like dropped list to its items itself; a plain list, as
// some styles drop, would keep the box's width and cut a longer item.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>

namespace ombrel::ui::qt {

class DialogStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Over `base` (owned), or the platform's default style when null.
  explicit DialogStyle(QStyle* base = nullptr);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                     const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget) const override;

  // Installs it as the application's style unless it already is.
  static void InstallOnApplication();

 private:
  // Everything of the option and the painter that the drawn panel depends on.
  struct PanelKey {
    int width = 0;
    int height = 0;
    int state = 0;
    int direction = 0;
    qint64 palette = 0;
    int lineWidth = 0;
    int midLineWidth = 0;
    int features = 0;
    qreal pixelRatio = 1;
    friend bool operator==(const PanelKey&, const PanelKey&) = default;
    friend size_t qHash(const PanelKey& key, size_t seed) {
      return qHashMulti(seed, key.width, key.height, key.state, key.direction, key.palette,
                        key.lineWidth, key.midLineWidth, key.features, key.pixelRatio);
    }
  };

  QPixmap Panel(const PanelKey& key, const QStyleOption& option, const QWidget* widget) const;

  // A dialog has a handful of edit sizes and states; a window of another
  // size or palette may add more, so the cache starts over past this.
  static constexpr qsizetype kMostPanels = 64;
  mutable QHash<PanelKey, QPixmap> panels_;
};

}  // namespace ombrel::ui::qt
