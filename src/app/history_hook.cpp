// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_hook.h"

#include <cstdio>

namespace ombrel::app {

// Until the history window is part of the tool, the button only says so on stderr.
void OpenHistoryWindow(const std::optional<std::string>& archivePath) {
  std::fprintf(stderr, "ombrel: the history window is not available yet (archive: %s)\n",
               archivePath ? archivePath->c_str() : "default");
}

}  // namespace ombrel::app
