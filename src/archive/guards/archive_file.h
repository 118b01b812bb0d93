// SPDX-License-Identifier: GPL-3.0-or-later
// The file an SQLite archive lives in, checked before SQLite opens it: only
// a regular file, or a name that does not exist yet, is opened (a FIFO
// would block the open for ever, a device or a folder cannot be an archive),
// and the archive holds patients' data, so it is private to its owner as
// the HID trace is.
#pragma once

#include <QString>
#include <string>

namespace ombrel::archive {

// Why `path` cannot be an archive file, in a sentence for the user; empty
// when it is a regular file (or a link to one) or does not exist.
QString NotAFileDetail(const std::string& path);

// Makes the missing folders of `path` (0700) and, when `path` does not
// exist, an empty private file (0600) for SQLite to fill; empty, or why not.
QString CreatePrivateArchiveFile(const std::string& path);

// Takes the group's and others' rights off an existing archive its owner
// opens; a file it cannot change is left as it is.
void NarrowArchiveFile(const std::string& path);

}  // namespace ombrel::archive
