// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/control_line_reader.h"

namespace ombrel::app {

std::vector<ReceivedLine> ControlLineReader::Append(std::string_view bytes) {
  std::vector<ReceivedLine> lines;
  for (const char byte : bytes) {
    if (byte == '\n') {
      EndLine(lines);
    } else if (overflowed_) {
      continue;
    } else if (pending_.size() < maxLineBytes_ + 1) {
      // One byte beyond the limit is kept so a "\r" before the "\n" still fits.
      pending_.push_back(byte);
    } else {
      overflowed_ = true;
      pending_.clear();
    }
  }
  return lines;
}

void ControlLineReader::EndLine(std::vector<ReceivedLine>& lines) {
  if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
  if (overflowed_ || pending_.size() > maxLineBytes_) {
    lines.push_back({{}, true});
  } else if (!pending_.empty()) {
    lines.push_back({pending_, false});
  }
  pending_.clear();
  overflowed_ = false;
}

}  // namespace ombrel::app
