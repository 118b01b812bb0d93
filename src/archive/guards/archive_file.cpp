// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/guards/archive_file.h"

#include <QDir>
#include <QFileInfo>

#include "archive/texts/archive_texts.h"

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace ombrel::archive {
namespace {

#if defined(__unix__)
// Read and write for the owner only. The process umask can take rights away from this mode at open
// time but never adds any.
constexpr mode_t kOwnerOnlyFile = 0600;
constexpr mode_t kOwnerOnlyFolder = 0700;
// The permission bits of the group and of others. NarrowArchiveFile changes nothing when none of
// them is set.
constexpr mode_t kGroupAndOthers = 077;

// Reads errno, so it must run right after the failing system call, before another call can
// overwrite it.
QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Every missing folder on the way to `folder`, made one by one so each gets 0700.
bool MakeFolders(const QString& folder) {
  // The path is made absolute and cleaned so the split yields every component from the root. For
  // example, folder "data" under /home/u is made as /home, then /home/u, then /home/u/data.
  const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  QString made;
  for (const QString& part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    made += QLatin1Char('/') + part;
    const QByteArray name = QFile::encodeName(made);
    // EEXIST passes for a folder that is already there, whatever its rights. A plain file of that
    // name also gives EEXIST, and the isDir check below refuses it.
    if (::mkdir(name.constData(), kOwnerOnlyFolder) != 0 && errno != EEXIST) return false;
  }
  return QFileInfo(absolute).isDir();
}
#endif

}  // namespace

QString NotAFileDetail(const std::string& path) {
#if defined(__unix__)
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) return {};  // missing (or unreadable: SQLite says so)
  if (S_ISREG(found.st_mode)) return {};
  if (S_ISDIR(found.st_mode)) return Tr("It is a folder, not an archive file.");
  if (S_ISFIFO(found.st_mode)) return Tr("It is a named pipe (FIFO), not an archive file.");
  if (S_ISSOCK(found.st_mode)) return Tr("It is a socket, not an archive file.");
  if (S_ISCHR(found.st_mode) || S_ISBLK(found.st_mode)) {
    return Tr("It is a device, not an archive file.");
  }
  return Tr("It is not a regular file.");
#else
  const QFileInfo info(QString::fromStdString(path));
  if (!info.exists() || info.isFile()) return {};
  if (info.isDir()) return Tr("It is a folder, not an archive file.");
  return Tr("It is not a regular file.");
#endif
}

QString CreatePrivateArchiveFile(const std::string& path) {
  const QString file = QString::fromStdString(path);
  const QString folder = QFileInfo(file).absolutePath();
#if defined(__unix__)
  if (!MakeFolders(folder)) return FolderNotMadeDetail(folder);
  // O_EXCL: a file that appeared meanwhile is opened as it is, not replaced.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
             kOwnerOnlyFile);
  // The descriptor only served to create the file; SQLite opens it again by its path.
  if (fd >= 0) {
    ::close(fd);
  } else if (errno != EEXIST) {
    return Tr("The file cannot be made: %1.").arg(SystemReason());
  }
  return {};
#else
  // Off Unix the folders get the platform's default rights and no file is made here, so SQLite
  // creates it.
  if (!QDir().mkpath(folder)) return FolderNotMadeDetail(folder);
  return {};
#endif
}

void NarrowArchiveFile(const std::string& path) {
#if defined(__unix__)
  struct stat found {};
  // stat follows a link, and so does chmod, so a link to a regular file narrows its target.
  if (::stat(path.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return;
  // Only a file owned by the effective user is changed, and one already private is left alone. The
  // 0700 mask keeps the owner's bits and drops the rest, for example 0644 becomes 0600.
  if (found.st_uid != ::geteuid() || (found.st_mode & kGroupAndOthers) == 0) return;
  ::chmod(path.c_str(), found.st_mode & 0700);
#else
  (void)path;
#endif
}

}  // namespace ombrel::archive
