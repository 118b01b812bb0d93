// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/chart_view.h"

#include <QFontInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace ombrel::history_window {

ChartView::ChartView(std::unique_ptr<ColumnChart> chart, QWidget* parent)
    : QWidget(parent), chart_(std::move(chart)) {
  // Mouse tracking delivers mouseMoveEvent without a pressed button, so the hovered band follows
  // the pointer.
  setMouseTracking(true);
  // Paint fills the whole area white before drawing, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

ChartView::~ChartView() = default;

void ChartView::SetData(std::shared_ptr<const ChartData> chartData) {
  chart_->SetData(std::move(chartData));
  // The old hovered index may lie past the new data's last column, so the band is dropped until
  // the mouse moves again.
  hovered_ = -1;
  update();
}

ChartStyle ChartView::Style() const {
  QFont pixelFont = font();
  // The font is turned into its resolved pixel size on this screen.
  pixelFont.setPixelSize(QFontInfo(font()).pixelSize());
  return {pixelFont, 1};
}

bool ChartView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const long column = chart_->ColumnAt(QRectF(rect()), Style(), help->pos());
  Hover(column);
  // Outside the plot there is no tooltip, and any shown one is hidden.
  if (column < 0) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  QToolTip::showText(help->globalPos(), chart_->ToolTip(column), this);
  return true;
}

void ChartView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  chart_->Paint(painter, QRectF(rect()), Style(), hovered_);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  Hover(chart_->ColumnAt(QRectF(rect()), Style(), event->position()));
  QWidget::mouseMoveEvent(event);
}

void ChartView::leaveEvent(QEvent* event) {
  Hover(-1);
  QWidget::leaveEvent(event);
}

void ChartView::Hover(long column) {
  // Every mouse move calls Hover, so a repaint happens only when the column really changes.
  if (column == hovered_) return;
  hovered_ = column;
  update();
}

}  // namespace ombrel::history_window
