// SPDX-License-Identifier: GPL-3.0-or-later
// The archive's user-visible reasons, through Qt's translation with English
// source texts.
#pragma once

#include <QString>

#include "archive/archive_result.h"

namespace ombrel::archive {

// `text` through Qt's translation, in the archive's context.
QString Tr(const char* text);

// The reason shown for `problem`; `path` names the archive file, `detail` is
// the database's own words (may be empty).
QString ProblemReason(ArchiveProblem problem, const QString& path, const QString& detail);

ArchiveResult Problem(ArchiveProblem problem, const QString& path, const QString& detail = {});

QString NewerVersionDetail(int fileVersion, int readableVersion);

}  // namespace ombrel::archive

namespace ombrel::archive {

// Details added to a reason.
QString MissingFileDetail();
QString FolderNotMadeDetail(const QString& folder);
QString MissingDriverDetail(const QString& driver);
QString ConnectionTakenDetail(const QString& name);
// A statement the server left unanswered past the client's own limit.
QString ServerSilentDetail(int seconds);
// After a reason that held through every try (a lock, say).
QString StoreRetriedDetail(int attempts);

// Said once per run when lists go to the local file because the server is away.
QString KeptLocallyNotice(const QString& server, const QString& file);

}  // namespace ombrel::archive

namespace ombrel::archive {

// Why a loan was not recorded.
QString UnknownDeviceDetail(const QString& device);
QString LoanBeforeCurrentDetail(const QString& currentStart);
QString NamelessPatientDetail();
QString NamesakesDetail(const QString& name);

}  // namespace ombrel::archive
