// SPDX-License-Identifier: GPL-3.0-or-later
// A module that opens an archive with its own copy of the archive code, as
// the history module does beside the tool: the test loads it to see that
// the two copies' connections never take each other's place.
#include <memory>
#include <string>

#include "archive/measurement_archive.h"

namespace {

std::unique_ptr<ombrel::archive::MeasurementArchive>& Archive() {
  static std::unique_ptr<ombrel::archive::MeasurementArchive> archive;
  return archive;
}

}  // namespace

// Opens `path` for reading; true when it opened.
extern "C" __attribute__((visibility("default"))) bool ombrel_test_module_open(const char* path) {
  Archive() = std::make_unique<ombrel::archive::MeasurementArchive>();
  return Archive()->Open(path, ombrel::archive::OpenMode::ReadOnly).ok();
}

// The number of uses the module's archive reads; -1 when it cannot.
extern "C" __attribute__((visibility("default"))) int ombrel_test_module_uses() {
  if (!Archive()) return -1;
  const auto read = Archive()->Uses();
  return read.result.ok() ? static_cast<int>(read.uses.size()) : -1;
}

extern "C" __attribute__((visibility("default"))) void ombrel_test_module_close() {
  Archive().reset();
}
