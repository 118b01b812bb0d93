// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/history_options.h"

namespace ombrel::app {
namespace {

// Takes the option's name without its dashes, which the message adds; an absent value is no error.
bool ReadDate(const char* option, const std::optional<std::string>& text,
              std::optional<history::CalendarDate>& date, std::string& error) {
  if (!text) return true;
  date = history::ParseIsoDate(*text);
  if (!date) error = std::string("--") + option + ": \"" + *text + "\" is not a date (YYYY-MM-DD)";
  return date.has_value();
}

// An option that is present but empty is refused; an absent one passes.
bool NotEmpty(const char* option, const std::optional<std::string>& value, std::string& error) {
  if (value && value->empty()) {
    error = std::string("--") + option + " needs a value";
    return false;
  }
  return true;
}

}  // namespace

bool InterpretHistoryArguments(const RawHistoryArguments& raw, HistoryOptions& options,
                               std::string& error) {
  // Checked in order, so only the first empty option is reported.
  if (!NotEmpty("archive", raw.archivePath, error) ||
      !NotEmpty("export-history", raw.exportPath, error) ||
      !NotEmpty("device", raw.deviceIdentity, error)) {
    return false;
  }
  // These fields are written before the remaining checks, so on a false return `options` may
  // already hold some of them.
  options.showWindow = raw.showWindow;
  options.archivePath = raw.archivePath;
  options.exportPath = raw.exportPath;
  options.deviceIdentity = raw.deviceIdentity;
  if (raw.exportPath) {
    const auto format = history::ExportFormatOf(*raw.exportPath);
    if (!format) {
      error = "--export-history: the file name must end in .csv, .json or .pdf";
      return false;
    }
    options.exportFormat = *format;
  }
  std::optional<history::CalendarDate> from;
  std::optional<history::CalendarDate> to;
  if (!ReadDate("from", raw.from, from, error) || !ReadDate("to", raw.to, to, error)) return false;
  // One end of the range alone is refused; both must be given.
  if (from.has_value() != to.has_value()) {
    error = "--from and --to go together";
    return false;
  }
  if (from) {
    if (*to < *from) {
      error = "--to is before --from";
      return false;
    }
    options.range = history::DateRange{*from, *to};
  }
  // Asked reads showWindow and exportPath, which are already copied; `from` stands for both ends
  // since they come together here.
  if (!options.Asked() && (raw.deviceIdentity || from)) {
    error = "--device, --from and --to need --history or --export-history";
    return false;
  }
  return true;
}

}  // namespace ombrel::app
