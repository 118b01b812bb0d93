// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/texts/archive_texts.h"

#include <QCoreApplication>

namespace ombrel::archive {
namespace {

// The context every Tr lookup uses, so translation files must list these texts under it.
constexpr char kContext[] = "ombrel::archive";


bool IsServer(const QString& path) {
  return path.startsWith(QLatin1String("postgresql://")) ||
         path.startsWith(QLatin1String("postgres://"));
}

// Gives the untranslated-then-translated sentence for a problem, with %1 where the archive's path
// goes. None gives an empty text.
QString Template(ArchiveProblem problem, bool server) {
  switch (problem) {
    case ArchiveProblem::None:
      return {};
    // Names the environment variables that the platform's data folder is taken from.
    case ArchiveProblem::NoLocation:
#ifdef _WIN32
      return Tr("There is no place for the archive: APPDATA is not set.");
#else
      return Tr("There is no place for the archive: neither XDG_DATA_HOME nor HOME is set.");
#endif
    case ArchiveProblem::CannotOpen:
      return Tr("The archive %1 cannot be opened.");
    case ArchiveProblem::ReadOnly:
      return Tr("The archive %1 is read-only.");
    case ArchiveProblem::Locked:
      return Tr("The archive %1 is locked by another program.");
    case ArchiveProblem::DiskFull:
      return Tr("The disk that holds the archive %1 is full.");
    case ArchiveProblem::NotAnArchive:
      if (server) return Tr("The database %1 is not a measurement archive, or it is damaged.");
      return Tr("The file %1 is not a measurement archive, or it is damaged.");
    case ArchiveProblem::NewerVersion:
      return Tr("The archive %1 was written by a newer version of this program.");
    case ArchiveProblem::OlderVersionReadOnly:
      return Tr(
          "The archive %1 is of an older version and must be opened once with write "
          "access to be updated.");
    case ArchiveProblem::Unreachable:
      return Tr("The archive server %1 cannot be reached.");
    case ArchiveProblem::BadUrl:
      // Ends in a colon because the parser's detail is appended after it.
      return Tr("The archive server address %1 is not a valid postgresql:// URL (a /, ? or @ "
                "in its user name or password is written percent-encoded):");
    case ArchiveProblem::NoSuchDatabase:
      return Tr("The archive server of %1 has no database of that name.");
    case ArchiveProblem::LoanRefused:
      // Ends in a colon because the loan detail (an unknown device, say) follows it.
      return Tr("The archive %1 did not record the loan:");
    case ArchiveProblem::Failed:
      return Tr("The archive %1 could not be read or written.");
  }
  // Reached only for a value outside the listed cases, and gives an empty reason.
  return {};
}

}  // namespace

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// For example, Locked with "/d/a.db" and detail "(tried 3 times)" gives "The archive /d/a.db is
// locked by another program. (tried 3 times)". An empty detail adds no trailing space.
QString ProblemReason(ArchiveProblem problem, const QString& path, const QString& detail) {
  QString reason = Template(problem, IsServer(path));
  // Templates without %1, such as NoLocation, are left as they are and ignore the path.
  if (reason.contains(QStringLiteral("%1"))) reason = reason.arg(path);
  if (!detail.isEmpty()) reason += QLatin1Char(' ') + detail;
  return reason;
}

// Pairs the problem kind with its reason as a UTF-8 std::string.
ArchiveResult Problem(ArchiveProblem problem, const QString& path, const QString& detail) {
  return {problem, ProblemReason(problem, path, detail).toStdString()};
}

QString NewerVersionDetail(int fileVersion, int readableVersion) {
  // Chained arg calls fill %1 and then %2. For example, 5 and 4 give "(schema 5; this version
  // reads up to 4)".
  return Tr("(schema %1; this version reads up to %2)").arg(fileVersion).arg(readableVersion);
}

}  // namespace ombrel::archive

namespace ombrel::archive {

QString MissingFileDetail() { return Tr("There is no such file."); }

QString FolderNotMadeDetail(const QString& folder) {
  return Tr("The folder %1 cannot be made.").arg(folder);
}

QString MissingDriverDetail(const QString& driver) {
  return Tr("The database driver %1 is not installed.").arg(driver);
}

QString ConnectionTakenDetail(const QString& name) {
  return Tr("Another archive of this program already uses the connection %1.").arg(name);
}

QString ServerSilentDetail(int seconds) {
  return Tr("The server did not answer within %1 s.").arg(seconds);
}

QString StoreRetriedDetail(int attempts) {
  return Tr("(tried %1 times)").arg(attempts);
}

// A single arg call with two values fills %1 and %2 in one pass. A "%2" inside the server text is
// therefore never replaced by the file.
QString KeptLocallyNotice(const QString& server, const QString& file) {
  return Tr("The archive server %1 cannot be reached: the records are kept in %2 and go to the "
            "server at its next connection (or with ombrelctl history sync).")
      .arg(server, file);
}

}  // namespace ombrel::archive

namespace ombrel::archive {

QString UnknownDeviceDetail(const QString& device) {
  return Tr("it holds no device %1.").arg(device);
}

// currentStart is inserted as the caller has already formatted it.
QString LoanBeforeCurrentDetail(const QString& currentStart) {
  return Tr("the device's current loan starts on %1; a new loan starts on that day or later.")
      .arg(currentStart);
}

QString NamelessPatientDetail() { return Tr("a patient needs a name."); }

QString NamesakesDetail(const QString& name) {
  return Tr("several patients are called %1; give the clinic identifier too.").arg(name);
}

}  // namespace ombrel::archive
