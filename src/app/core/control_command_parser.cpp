// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of control-channel lines: words, numbers and the grammar of each
// verb. Every refusal is one of the fixed reasons below.
#include <charconv>
#include <limits>

#include "app/core/control_command.h"
#include "device/hid_constants.h"
#include "ui/dialog_template.h"

namespace ombrel::app {
namespace {

constexpr char kBadCharacter[] = "bad character";
constexpr char kUnknownVerb[] = "unknown verb";
constexpr char kMissingArgument[] = "missing argument";
constexpr char kExtraArgument[] = "extra argument";
constexpr char kBadNumber[] = "bad number";
constexpr char kBadDevice[] = "bad device";
constexpr char kUnknownFaultPoint[] = "unknown fault point";
constexpr char kUnknownOption[] = "unknown option";
constexpr char kUnknownList[] = "unknown list (sleep or light)";
constexpr char kBadHex[] = "bad hex bytes";
constexpr char kNotMenuCommand[] = "not a menu command";
constexpr char kNoSuchDialog[] = "no such dialog";
constexpr char kNoSuchControl[] = "no such control";
constexpr char kBadWidgetName[] = "bad widget name";
// Object names are short identifiers; anything else cannot name a widget.
constexpr std::size_t kMaxWidgetName = 64;

// The words of a line, walked front to back.
class Words {
 public:
  // Splits on single spaces and drops the empty words that runs of spaces leave, so "plug  1 "
  // yields "plug" and "1"; when no space is left, find gives npos and substr takes the rest of the
  // line.
  explicit Words(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size()) {
      const auto end = line.find(' ', start);
      const auto word = line.substr(start, end - start);
      if (!word.empty()) words_.push_back(word);
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  bool Done() const { return next_ == words_.size(); }
  // Returns nothing once every word is used, so a missing argument shows up as an empty optional
  // at the first absent word.
  std::optional<std::string_view> Next() {
    if (Done()) return std::nullopt;
    return words_[next_++];
  }

 private:
  std::vector<std::string_view> words_;
  std::size_t next_ = 0;
};

// Decimal, or hexadecimal after "0x"; no sign, no blanks, at most `max`.
std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max) {
  // For example "0x1F" gives 31, while "0x" alone is empty and is refused; from_chars on an
  // unsigned type refuses a sign, and the end check refuses trailing text such as "12a" or a
  // second "0x".
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (status != std::errc() || end != text.data() + text.size() || value > max) {
    return std::nullopt;
  }
  return value;
}

template <class T>
std::optional<T> ParseAs(std::string_view text) {
  // Bounding by T's maximum lets the cast never truncate: for std::uint8_t, "255" passes but "256"
  // is a bad number.
  const auto value = ParseNumber(text, std::numeric_limits<T>::max());
  if (!value) return std::nullopt;
  return static_cast<T>(*value);
}

bool AllDigits(std::string_view word) {
  return word.find_first_not_of("0123456789") == std::string_view::npos;
}

// A word of digits is a position from 1; any other word is a device path.
std::optional<DeviceSelector> ParseDevice(std::string_view word) {
  // Digits-only words are positions, so "01" means position 1, while "0" and a digit word too
  // large for 32 bits are bad devices rather than paths.
  if (!AllDigits(word)) return DeviceSelector{std::nullopt, std::string(word)};
  const auto position = ParseAs<std::uint32_t>(word);
  if (!position || *position == 0) return std::nullopt;
  return DeviceSelector{*position, {}};
}

std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view text) {
  // Accepts an even count of hex digits encoding 1 to 64 bytes, i.e. 2 to 128 characters.
  if (text.empty() || text.size() % 2 != 0 || text.size() / 2 > kMaxForeignReportBytes) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::uint8_t byte = 0;
    const char* first = text.data() + i;
    // Each pair is parsed on its own two characters; a sign or non-hex digit fails the status or
    // end check.
    const auto [end, status] = std::from_chars(first, first + 2, byte, 16);
    if (status != std::errc() || end != first + 2) return std::nullopt;
    bytes.push_back(byte);
  }
  return bytes;
}

bool IsMenuCommand(int command) {
  // The main menu template is loaded on every call; without it every menu command is refused.
  // Top-level items and their popup entries are searched, one level deep.
  const auto menu = ui::LoadMenuTemplate(ui::kMainMenuId);
  if (!menu) return false;
  for (const auto& item : menu->items) {
    if (item.command == command) return true;
    for (const auto& entry : item.popup) {
      if (entry.command == command) return true;
    }
  }
  return false;
}

ParsedControlLine Error(const char* reason) { return ControlError{reason}; }

// The rest of the line must be empty for the command to stand.
ParsedControlLine Finish(Words& words, ControlCommand command) {
  // Any word left over refuses the whole line, so "quit now" is an extra argument, not a quit.
  if (!words.Done()) return Error(kExtraArgument);
  return command;
}

ParsedControlLine ParsePlug(Words& words, bool plug) {
  const auto word = words.Next();
  if (!word) return Error(kMissingArgument);
  const auto device = ParseDevice(*word);
  if (!device) return Error(kBadDevice);
  return Finish(words, PlugCommand{*device, plug});
}

// fault <device> <point> [status <s>] [calls <n>] [report <id>]
ParsedControlLine ParseFailCalls(Words& words, DeviceSelector device, std::string_view pointName) {
  // The fault point is resolved before any option is read. Options may come in any order; a
  // repeated option overwrites its earlier value, and the loop consumes every word, so no Finish
  // is needed.
  const auto point = device::FaultPointFromName(pointName);
  if (!point) return Error(kUnknownFaultPoint);
  FailCallsCommand command;
  command.device = std::move(device);
  command.point = *point;
  while (const auto option = words.Next()) {
    const auto value = words.Next();
    if (!value) return Error(kMissingArgument);
    if (*option == "status") {
      const auto status = ParseAs<device::HidStatus>(*value);
      if (!status) return Error(kBadNumber);
      command.status = *status;
    } else if (*option == "calls") {
      // A calls value of 0 is accepted; only words that are not numbers in range are refused.
      command.calls = ParseAs<std::uint32_t>(*value);
      if (!command.calls) return Error(kBadNumber);
    } else if (*option == "report") {
      command.reportId = ParseAs<std::uint8_t>(*value);
      if (!command.reportId) return Error(kBadNumber);
    } else {
      return Error(kUnknownOption);
    }
  }
  return ControlCommand{std::move(command)};
}

ParsedControlLine ParseFault(Words& words) {
  const auto deviceWord = words.Next();
  const auto action = words.Next();
  // "clear", "lose" and "foreign" are matched before the word is taken as a fault point name, so
  // those three words never reach FaultPointFromName.
  if (!deviceWord || !action) return Error(kMissingArgument);
  auto device = ParseDevice(*deviceWord);
  if (!device) return Error(kBadDevice);
  if (*action == "clear") return Finish(words, ClearFaultsCommand{std::move(*device)});
  if (*action == "lose" || *action == "foreign") {
    const auto value = words.Next();
    if (!value) return Error(kMissingArgument);
    if (*action == "lose") {
      const auto count = ParseAs<std::uint32_t>(*value);
      if (!count) return Error(kBadNumber);
      return Finish(words, LoseReportsCommand{std::move(*device), *count});
    }
    auto report = ParseHexBytes(*value);
    if (!report) return Error(kBadHex);
    return Finish(words, ForeignReportCommand{std::move(*device), std::move(*report)});
  }
  return ParseFailCalls(words, std::move(*device), *action);
}

// measurement <device> sleep|light <hourMinute> <monthYear> <day> <durationSeconds>
ParsedControlLine ParseMeasurement(Words& words) {
  const auto deviceWord = words.Next();
  const auto list = words.Next();
  const auto hourMinute = words.Next();
  const auto monthYear = words.Next();
  const auto day = words.Next();
  const auto duration = words.Next();
  // Words come out in order, so if the sixth word exists the five before it do too; checking
  // duration alone covers every missing argument.
  if (!duration) return Error(kMissingArgument);
  auto device = ParseDevice(*deviceWord);
  if (!device) return Error(kBadDevice);
  AddMeasurementCommand command;
  command.device = std::move(*device);
  if (*list == "sleep") {
    command.reportId = device::kReportSleepInductionRecord;
  } else if (*list == "light") {
    command.reportId = device::kReportLightTherapyRecord;
  } else {
    return Error(kUnknownList);
  }
  const auto hourMinuteValue = ParseAs<std::uint16_t>(*hourMinute);
  const auto monthYearValue = ParseAs<std::uint16_t>(*monthYear);
  const auto dayValue = ParseAs<std::uint8_t>(*day);
  const auto durationValue = ParseAs<std::uint16_t>(*duration);
  if (!hourMinuteValue || !monthYearValue || !dayValue || !durationValue) {
    return Error(kBadNumber);
  }
  // Fields are checked only against their types' widths, not as real dates or times.
  command.record = {*hourMinuteValue, *monthYearValue, *dayValue, *durationValue};
  return Finish(words, std::move(command));
}

ParsedControlLine ParseMenu(Words& words) {
  const auto word = words.Next();
  if (!word) return Error(kMissingArgument);
  // The id is parsed as 16 bits, then checked against the menu template as an int.
  const auto command = ParseAs<std::uint16_t>(*word);
  if (!command) return Error(kBadNumber);
  if (!IsMenuCommand(*command)) return Error(kNotMenuCommand);
  return Finish(words, MenuCommand{*command});
}

ParsedControlLine ParseConnect(Words& words) {
  ConnectCommand command;
  // With no argument the first entry is used; 0 is refused because entries count from 1.
  if (const auto word = words.Next()) {
    const auto entry = ParseAs<std::uint16_t>(*word);
    if (!entry || *entry == 0) return Error(kBadNumber);
    command.entry = *entry;
  }
  return Finish(words, command);
}

ParsedControlLine ParseControlQuery(Words& words) {
  const auto templateWord = words.Next();
  const auto controlWord = words.Next();
  // As in measurement, a present second word implies the first; both are then parsed before the
  // template lookup.
  if (!controlWord) return Error(kMissingArgument);
  const auto templateId = ParseAs<std::uint16_t>(*templateWord);
  const auto controlId = ParseAs<std::uint16_t>(*controlWord);
  if (!templateId || !controlId) return Error(kBadNumber);
  // Both ids must name a real dialog template and a control inside it at parse time, so the
  // executor only sees controls that exist in the templates.
  const auto dialog = ui::LoadDialogTemplate(*templateId);
  if (!dialog) return Error(kNoSuchDialog);
  if (dialog->Find(*controlId) == nullptr) return Error(kNoSuchControl);
  return Finish(words, ControlQuery{*templateId, *controlId});
}

ParsedControlLine ParseWidgetQuery(Words& words) {
  const auto name = words.Next();
  if (!name) return Error(kMissingArgument);
  // ASCII letters, digits and underscore, up to 64 characters; the name is never empty since Words
  // drops empty words.
  const bool identifier =
      name->size() <= kMaxWidgetName &&
      name->find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
          std::string_view::npos;
  if (!identifier) return Error(kBadWidgetName);
  return Finish(words, WidgetQuery{std::string(*name)});
}

// Printable ASCII and UTF-8 bytes only: no NUL, tab or other control byte.
bool HasOnlyTextBytes(std::string_view line) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so UTF-8 validity is not checked here; a carriage return left by a
    // CRLF line end is refused as a bad character.
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace

ParsedControlLine ParseControlLine(std::string_view line) {
  // Characters are checked first, so tabs and other control bytes never reach the splitting; an
  // empty or all-space line then has no verb and is a missing argument.
  if (!HasOnlyTextBytes(line)) return Error(kBadCharacter);
  Words words(line);
  const auto verb = words.Next();
  if (!verb) return Error(kMissingArgument);
  if (*verb == "plug") return ParsePlug(words, true);
  if (*verb == "unplug") return ParsePlug(words, false);
  if (*verb == "fault") return ParseFault(words);
  if (*verb == "measurement") return ParseMeasurement(words);
  if (*verb == "menu") return ParseMenu(words);
  if (*verb == "connect") return ParseConnect(words);
  if (*verb == "control") return ParseControlQuery(words);
  if (*verb == "widget") return ParseWidgetQuery(words);
  // These three verbs take no arguments, so any following word is an extra argument.
  if (*verb == "dialogs") return Finish(words, DialogsQuery{});
  if (*verb == "devices") return Finish(words, DevicesQuery{});
  if (*verb == "quit") return Finish(words, QuitCommand{});
  return Error(kUnknownVerb);
}

}  // namespace ombrel::app
