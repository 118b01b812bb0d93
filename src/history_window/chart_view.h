// SPDX-License-Identifier: GPL-3.0-or-later
// A history chart in the window: paints its ColumnChart at the widget's
// size with the widget's font, shades the column under the mouse and shows
// that column's figures as a tooltip.
#pragma once

#include <QWidget>
#include <memory>

#include "history_window/column_chart.h"

namespace ombrel::history_window {

class ChartView : public QWidget {
  Q_OBJECT

 public:
  ChartView(std::unique_ptr<ColumnChart> chart, QWidget* parent = nullptr);
  ~ChartView() override;

  void SetData(std::shared_ptr<const ChartData> chartData);
  const ColumnChart& chart() const { return *chart_; }
  ChartStyle Style() const;
  long hovered() const { return hovered_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Hover(long column);

  std::unique_ptr<ColumnChart> chart_;
  long hovered_ = -1;
};

}  // namespace ombrel::history_window
