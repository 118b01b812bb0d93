// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a rendered history chart back: pixels of a colour, the faded
// edges of antialiased lines, and where a programme's bar stands, computed
// from the plot's frame alone.
#pragma once

#include <QColor>
#include <QImage>
#include <cmath>
#include <vector>

#include "history_window/column_chart.h"

namespace ombrel::tests {

inline bool Near(QRgb pixel, const QColor& colour, int tolerance = 12) {
  return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
         std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
         std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Whether the pixel is the colour laid over white at some strength, as the
// edges of an antialiased line are.
inline bool Tinted(QRgb pixel, const QColor& colour) {
  const int channels[3][2] = {{qRed(pixel), colour.red()},
                              {qGreen(pixel), colour.green()},
                              {qBlue(pixel), colour.blue()}};
  double strength = -1;
  for (const auto& [seen, full] : channels) {
    if (full > 200) continue;  // too close to white to tell
    const double share = (255.0 - seen) / (255.0 - full);
    if (strength >= 0 && std::abs(share - strength) > 0.15) return false;
    strength = share;
  }
  return strength > 0.3 && strength < 1.15;
}

// The rows of the plot, top to bottom, whose pixel at x has the colour.
inline std::vector<int> RowsOf(const QImage& image, const history_window::ChartGeometry& geometry, double x,
                        const QColor& colour) {
  std::vector<int> rows;
  for (int y = static_cast<int>(geometry.plot.top()); y < static_cast<int>(geometry.plot.bottom());
       ++y) {
    if (Near(image.pixel(static_cast<int>(x), y), colour)) rows.push_back(y);
  }
  return rows;
}

// x of a programme's bar in a column, from the plot alone: the pair of bars
// fills four fifths of the column, sleep induction on the left.
inline double BarX(const history_window::ChartGeometry& geometry, long column, history::Programme programme) {
  const double width = geometry.plot.width() / static_cast<double>(geometry.columns);
  const double centre = geometry.plot.left() + (static_cast<double>(column) + 0.5) * width;
  return centre + (programme == history::Programme::SleepInduction ? -0.2 : 0.2) * width;
}

}  // namespace ombrel::tests
