// SPDX-License-Identifier: GPL-3.0-or-later
// Pushing what a local archive kept (while the server was away, or from
// before the clinic had one) into another archive. Each kept list is stored
// again as the device sent it, so the receiving archive's own key and list
// generations decide: a list pushed twice adds nothing the second time.
#pragma once

#include <vector>

#include "archive/downloaded_list.h"
#include "archive/measurement_archive.h"
#include "history/archived_use.h"

namespace ombrel::archive {

// The lists `uses` (in the archive's order) came from: one per device,
// programme and generation, its records at their positions from 0. Uses past
// a gap in the positions cannot be placed and are counted in `unplaced`.
std::vector<DownloadedList> ListsToReplay(const std::vector<history::ArchivedUse>& uses,
                                          int* unplaced = nullptr);

struct SyncOutcome {
  ArchiveResult result;
  int lists = 0;        // lists stored in the receiving archive
  int added = 0;        // uses new to it
  int alreadyKept = 0;  // uses it held already
  int unplaced = 0;     // uses that could not be pushed (see ListsToReplay)
};

// Stores every use of `from` into `to`, list by list; stops at the first
// list `to` refuses (each list is one transaction: nothing half stored).
SyncOutcome PushArchive(const MeasurementArchive& from, MeasurementArchive& to);

// `history sync`: opens the file `from` read-only and `to` (a file or a
// server URL) for writing, then pushes.
SyncOutcome SyncArchive(const std::string& from, const std::string& to,
                        const ArchiveOptions& options = {});

}  // namespace ombrel::archive
