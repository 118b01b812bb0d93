// SPDX-License-Identifier: GPL-3.0-or-later
// What went wrong with the archive, as a kind the caller can act on and a
// translated reason it can show. No archive call throws.
#pragma once

#include <string>

namespace ombrel::archive {

enum class ArchiveProblem {
  None,
  NoLocation,  // no archive path given and none from the environment
  CannotOpen,  // missing file (read-only open), no directory, no permission
  ReadOnly,    // the file or its directory cannot be written
  Locked,      // another program holds the archive beyond the wait allowed
  DiskFull,
  NotAnArchive,          // not a database, damaged, or some other program's database
  NewerVersion,          // written by a later version of this tool
  OlderVersionReadOnly,  // needs an update that a read-only open cannot make
  Unreachable,           // the archive's server does not answer or was lost mid-way
  BadUrl,                // a postgresql:// location that cannot be read as a URL
  NoSuchDatabase,        // the server answers but has no database of the URL's name
  LoanRefused,           // a loan that would rewrite an earlier one, or names nothing known
  Failed,                // any other refusal of the database
};

struct ArchiveResult {
  ArchiveProblem problem = ArchiveProblem::None;
  std::string reason;  // translated, for the user; empty when ok
  bool ok() const { return problem == ArchiveProblem::None; }
};

}  // namespace ombrel::archive
