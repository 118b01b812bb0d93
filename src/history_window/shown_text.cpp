// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/shown_text.h"

#include "device/device_strings.h"

namespace ombrel::history_window {

QString ShownText(const std::string& raw) {
  return QString::fromStdString(device::DisplayText(raw));
}

QString ShownIdentity(const std::string& raw) {
  QString shown = ShownText(raw);
  if (shown.size() <= kLongestShownIdentity) return shown;
  qsizetype cut = kLongestShownIdentity - 1;
  // Never half of a character beyond the basic plane.
  if (shown.at(cut - 1).isHighSurrogate()) --cut;
  return shown.left(cut) + QChar(0x2026);
}

}  // namespace ombrel::history_window
