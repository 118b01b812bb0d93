// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/history_export_options.h"

namespace ombrel::app {
namespace {

// The first day ParseIsoDate takes, so a lone --to never ends before the range starts.
constexpr history::CalendarDate kEarliestDate{0, 1, 1};
// The last day a lone --from reaches; with kEarliestDate it turns a one-sided range into a closed
// one.
constexpr history::CalendarDate kLatestDate{9999, 12, 31};

// False with `error` set when `text` is given but is no date.
bool ReadDate(const char* option, const std::optional<std::string>& text,
              std::optional<history::CalendarDate>& date, std::string& error) {
  // An absent option is no error and leaves `date` as it was.
  if (!text) return true;
  date = history::ParseIsoDate(*text);
  if (!date) error = std::string(option) + ": \"" + *text + "\" is not a date as YYYY-MM-DD";
  return date.has_value();
}

}  // namespace

std::optional<history::DateRange> HistoryExportRequest::Range() const {
  if (!from && !to) return std::nullopt;
  // The missing end is filled in: a --from of D alone gives {D, kLatestDate}, a --to of D alone
  // gives {kEarliestDate, D}.
  return history::DateRange{from.value_or(kEarliestDate), to.value_or(kLatestDate)};
}

HistoryExportResult InterpretHistoryExport(const RawHistoryExportArguments& raw, bool forWindow) {
  HistoryExportResult result;
  // Without an output path nothing is exported and `request` stays none; only options that have no
  // use here are rejected. With `forWindow`, --device, --from and --to belong to the history
  // window and pass.
  if (!raw.outPath) {
    if (raw.daySplit) {
      result.error = "--day-split goes with --export-history";
    } else if (!forWindow && (raw.deviceIdentity || raw.from || raw.to)) {
      result.error = "--device, --from and --to go with --export-history or --history";
    }
    return result;
  }
  // The format comes from the path's extension; anything but .csv, .json or .pdf yields none.
  const auto format = history::ExportFormatOf(*raw.outPath);
  if (!format) {
    result.error = "--export-history: the file name must end in .csv, .json or .pdf";
    return result;
  }
  HistoryExportRequest request;
  request.outPath = *raw.outPath;
  request.format = *format;
  // A given but empty --device is rejected; an absent one leaves the export to every device.
  if (raw.deviceIdentity && raw.deviceIdentity->empty()) {
    result.error = "--device needs a device's identity";
    return result;
  }
  request.deviceIdentity = raw.deviceIdentity;
  // The || short-circuits, so --to is not read once --from fails and `error` names the first bad
  // date.
  if (!ReadDate("--from", raw.from, request.from, result.error) ||
      !ReadDate("--to", raw.to, request.to, result.error)) {
    return result;
  }
  // The order is checked only when both ends are given; a single end is completed later by Range.
  if (request.from && request.to && *request.to < *request.from) {
    result.error = "--to is before --from";
    return result;
  }
  // Without --day-split, splitMinute keeps kDefaultDaySplitMinute.
  if (raw.daySplit) {
    const auto split = history::ParseDaySplit(*raw.daySplit);
    if (!split) {
      result.error = "--day-split: \"" + *raw.daySplit + "\" is not a time as HH:MM (00:00 to 23:59)";
      return result;
    }
    request.splitMinute = *split;
  }
  // `request` is set only here, so any result carrying an error has none.
  result.request = std::move(request);
  return result;
}

HistoryWindowResult InterpretHistoryWindow(const RawHistoryExportArguments& raw) {
  HistoryWindowResult result;
  if (raw.deviceIdentity && raw.deviceIdentity->empty()) {
    result.error = "--device needs a device's identity";
    return result;
  }
  result.request.deviceIdentity = raw.deviceIdentity;
  // Unlike the export, the window takes no one-sided range: exactly one of --from and --to is an
  // error.
  if (raw.from.has_value() != raw.to.has_value()) {
    result.error = "--history takes --from and --to together";
    return result;
  }
  std::optional<history::CalendarDate> from;
  std::optional<history::CalendarDate> to;
  if (!ReadDate("--from", raw.from, from, result.error) ||
      !ReadDate("--to", raw.to, to, result.error)) {
    return result;
  }
  // Both are set or neither by now; with neither the window's range stays none.
  if (from && to) {
    if (*to < *from) {
      result.error = "--to is before --from";
      return result;
    }
    result.request.range = history::DateRange{*from, *to};
  }
  return result;
}

}  // namespace ombrel::app
