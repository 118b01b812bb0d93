// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/scenario.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "device/device_record_fields.h"

namespace ombrel::device {

namespace {

using nlohmann::json;

// The largest value a uint8_t holds, 255; ParseRecords refuses a longer list before reading any of
// its records.
constexpr std::size_t kMaxListLength = std::numeric_limits<std::uint8_t>::max();
// The status a fault entry answers when it gives no "status".
constexpr HidStatus kDefaultFaultStatus = kHidDeviceError;

// The record field a "state" key names, by the member's own name; null for
// no field and for the two record counts, which are not a scenario's to
// set: the device derives them from its lists.
const RecordFieldInfo* StateField(std::string_view key) {
  for (const RecordFieldInfo& info : kRecordFields) {
    if (info.name != key) continue;
    // The two counts return null, so a scenario naming them gets the same "unknown key" error as a
    // misspelt field.
    const bool counted = info.field == RecordField::sleepInductionRecordCount ||
                         info.field == RecordField::lightTherapyRecordCount;
    return counted ? nullptr : &info;
  }
  return nullptr;
}

// Every key a device object may hold; OnlyKeys refuses any other, so a new device setting needs
// its name here as well as a read in ParseDevice, ParseDescriptor or ParseBehaviour.
const std::initializer_list<std::string_view> kDeviceKeys = {"path",
                                                             "product",
                                                             "serial",
                                                             "vendorId",
                                                             "productId",
                                                             "plugged",
                                                             "outputReportSize",
                                                             "inputReportSize",
                                                             "featureReportSize",
                                                             "maxReportRequest",
                                                             "clockRunning",
                                                             "recordIntervalMs",
                                                             "selfTestPhaseMs",
                                                             "acknowledgesSelfTest",
                                                             "selfTestAcknowledgementOffset",
                                                             "state",
                                                             "sleepInductionRecords",
                                                             "lightTherapyRecords",
                                                             "faults",
                                                             "lostInterruptReports",
                                                             "foreignInterruptReports"};
// The keys of one record in either list; ParseRecords requires all four.
const std::initializer_list<std::string_view> kRecordKeys = {"hourMinute", "monthYear", "day",
                                                             "durationSeconds"};
// The keys of one "faults" entry; only "at" is required.
const std::initializer_list<std::string_view> kFaultKeys = {"at", "status", "calls", "reportId"};

// Reads typed values out of the JSON tree, keeping the first error with the
// place it was found ("devices[1].state.alarmHour: ...").
class Reader {
 public:
  explicit Reader(std::string* error) : error_(error) {}

  // Always returns false, so callers can write return Fail(...). With a null error pointer the
  // message is dropped and only the false result remains; each call replaces any text stored
  // before.
  bool Fail(const std::string& where, const std::string& what) {
    if (error_ != nullptr) *error_ = where + ": " + what;
    return false;
  }

  bool OnlyKeys(const json& object, const std::string& where,
                std::initializer_list<std::string_view> allowed) {
    if (!object.is_object()) return Fail(where, "expected an object");
    // nlohmann::json keeps object keys in a sorted map by default, so when several keys are
    // unknown, the first one alphabetically is reported.
    for (const auto& item : object.items()) {
      bool known = false;
      for (std::string_view key : allowed) known = known || key == item.key();
      if (!known) return Fail(where, "unknown key \"" + item.key() + "\"");
    }
    return true;
  }

  // A missing optional key leaves *out as it was.
  template <typename Unsigned>
  bool Number(const json& object, std::string_view key, const std::string& where, Unsigned* out,
              bool required = false) {
    const auto found = object.find(key);
    // A missing required key is reported at the enclosing object, while a wrong value is reported
    // at the key itself.
    if (found == object.end()) return required ? Fail(where, "missing \"" + Key(key) + "\"") : true;
    // The range comes from the target type: 255 for uint8_t, 65535 for uint16_t. Example: "day":
    // 300 read into a uint8_t fails with "devices[0].sleepInductionRecords[2].day: expected an
    // integer 0..255".
    const std::uint64_t max = std::numeric_limits<Unsigned>::max();
    // is_number_unsigned is false for negative integers and for floating-point numbers, so -1 and
    // 1.0 are refused along with values beyond the range.
    if (!found->is_number_unsigned() || found->get<std::uint64_t>() > max) {
      return Fail(where + "." + Key(key), "expected an integer 0.." + std::to_string(max));
    }
    *out = static_cast<Unsigned>(found->get<std::uint64_t>());
    return true;
  }

  bool Flag(const json& object, std::string_view key, const std::string& where, bool* out) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_boolean()) return Fail(where + "." + Key(key), "expected true or false");
    *out = found->get<bool>();
    return true;
  }

  bool Text(const json& object, std::string_view key, const std::string& where, std::string* out) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_string()) return Fail(where + "." + Key(key), "expected a string");
    *out = found->get<std::string>();
    return true;
  }

  // The array under `key`, or null when the key is missing.
  const json* Array(const json& object, std::string_view key, const std::string& where, bool* ok) {
    const auto found = object.find(key);
    if (found == object.end()) return nullptr;
    // A value of the wrong type reports through *ok and also returns null, so callers must check
    // *ok to tell it from a missing key. *ok is only ever set to false here.
    if (!found->is_array()) *ok = Fail(where + "." + Key(key), "expected an array");
    return found->is_array() ? &*found : nullptr;
  }

 private:
  // Turns the view into a std::string so it can be joined with operator+.
  static std::string Key(std::string_view key) { return std::string(key); }
  std::string* error_;
};

// "VIRT-0001" for the first device: unique within a scenario, stable across runs.
std::string DefaultSerial(std::size_t position) {
  char serial[32];
  // The prefix is printed with %.*s and its size because a string_view need not end in a null
  // byte. %04zu pads the position counted from 1 to four digits, so position 0 gives 0001 and
  // position 11 gives 0012.
  std::snprintf(serial, sizeof serial, "%.*s%04zu", static_cast<int>(kVirtualSerialPrefix.size()),
                kVirtualSerialPrefix.data(), position + 1);
  return serial;
}

// Builds the place of one array element; for example, "devices[0]" with "faults" and 1 gives
// "devices[0].faults[1]".
std::string At(const std::string& where, std::string_view key, std::size_t index) {
  return where + "." + std::string(key) + "[" + std::to_string(index) + "]";
}

// Each value is bounded by its field's width: 0..255, or 0..65535 for ledRed.
template <typename Unsigned>
bool ParseStateValue(const json& object, const RecordFieldInfo& info, const std::string& where,
                     Reader& reader, DeviceRecord* shown) {
  // Reading into a variable of the field's own width makes Number apply that width's range. The
  // key is known to be present, so a successful read always overwrites the 0.
  Unsigned value = 0;
  if (!reader.Number(object, info.name, where, &value)) return false;
  SetFieldValue(*shown, info.field, value);
  return true;
}

bool ParseState(const json& object, const std::string& where, Reader& reader, DeviceRecord* shown) {
  if (!object.is_object()) return reader.Fail(where, "expected an object");
  for (const auto& item : object.items()) {
    // Keys are checked against the record field table rather than a fixed list, so every field in
    // kRecordFields except the two counts is accepted without being listed here.
    const RecordFieldInfo* info = StateField(item.key());
    if (info == nullptr) return reader.Fail(where, "unknown key \"" + item.key() + "\"");
    // A field whose info carries a word entry is read as 16-bit; any other is read as 8-bit.
    const bool parsed = info->word != nullptr
                            ? ParseStateValue<std::uint16_t>(object, *info, where, reader, shown)
                            : ParseStateValue<std::uint8_t>(object, *info, where, reader, shown);
    if (!parsed) return false;
  }
  return true;
}

bool ParseRecords(const json* list, const std::string& where, Reader& reader,
                  std::vector<MeasurementRecord>* records) {
  // A missing list key arrives as null and adds no records.
  if (list == nullptr) return true;
  if (list->size() > kMaxListLength) {
    return reader.Fail(where, "more than " + std::to_string(kMaxListLength) + " records");
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& item = (*list)[i];
    const std::string here = where + "[" + std::to_string(i) + "]";
    MeasurementRecord record;
    // The chain stops at the first failing read, so one record yields at most one error.
    if (!reader.OnlyKeys(item, here, kRecordKeys) ||
        !reader.Number(item, "hourMinute", here, &record.hourMinute, true) ||
        !reader.Number(item, "monthYear", here, &record.monthYear, true) ||
        !reader.Number(item, "day", here, &record.day, true) ||
        !reader.Number(item, "durationSeconds", here, &record.durationSeconds, true)) {
      return false;
    }
    records->push_back(record);
  }
  return true;
}

bool ParseFault(const json& item, const std::string& where, Reader& reader, DeviceFaults* faults) {
  if (!reader.OnlyKeys(item, where, kFaultKeys)) return false;
  std::string pointName;
  // Checked with contains first, because Text treats a missing key as success and would leave
  // pointName empty.
  if (!item.contains("at")) return reader.Fail(where, "missing \"at\"");
  if (!reader.Text(item, "at", where, &pointName)) return false;
  const auto point = FaultPointFromName(pointName);
  if (!point) return reader.Fail(where + ".at", "unknown fault point \"" + pointName + "\"");
  HidStatus status = kDefaultFaultStatus;
  std::uint32_t calls = 0;
  // Zero is only a placeholder: the filter is used below only when the key is present, so an
  // explicit "reportId": 0 still limits the fault to report ID 0.
  std::uint8_t reportId = 0;
  if (!reader.Number(item, "status", where, &status) ||
      !reader.Number(item, "calls", where, &calls) ||
      !reader.Number(item, "reportId", where, &reportId)) {
    return false;
  }
  const auto onlyReport = item.contains("reportId") ? std::optional(reportId) : std::nullopt;
  // Whether "calls" is present, not its value, picks the kind: leaving it out fails every call,
  // while "calls": 0 reaches FailNext and adds no rule.
  if (item.contains("calls")) {
    faults->FailNext(*point, calls, status, onlyReport);
  } else {
    faults->FailAlways(*point, status, onlyReport);
  }
  return true;
}

bool ParseHexReport(const json& item, const std::string& where, Reader& reader,
                    std::vector<std::uint8_t>* report) {
  if (!item.is_string()) return reader.Fail(where, "expected a string of hex bytes");
  const auto text = item.get<std::string>();
  // The cast to unsigned char keeps std::isxdigit defined for bytes above 127 where char is
  // signed.
  const auto isHex = [](unsigned char c) { return std::isxdigit(c) != 0; };
  // Odd lengths and non-hex characters are refused before conversion, so std::stoul below only
  // ever sees two valid hex digits. An empty string is refused because a report needs at least its
  // ID byte.
  if (text.empty() || text.size() % 2 != 0 || !std::ranges::all_of(text, isHex)) {
    return reader.Fail(where, "expected an even number of hex digits, at least the report ID");
  }
  for (std::size_t i = 0; i < text.size(); i += 2) {
    // Each pair of digits becomes one byte; for example, "0a0b" gives 0x0a and then 0x0b.
    report->push_back(static_cast<std::uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
  }
  return true;
}

bool ParseStreamFaults(const json& object, const std::string& where, Reader& reader,
                       DeviceFaults* faults) {
  bool ok = true;
  if (const json* list = reader.Array(object, "faults", where, &ok)) {
    // The loop stops as soon as ok turns false, so no entry after the first bad one is read.
    for (std::size_t i = 0; i < list->size() && ok; ++i) {
      ok = ParseFault((*list)[i], At(where, "faults", i), reader, faults);
    }
  }
  std::uint32_t lost = 0;
  // Number leaves lost at 0 when the key is missing, so adding it to the lost count changes
  // nothing then.
  ok = ok && reader.Number(object, "lostInterruptReports", where, &lost);
  faults->LoseInterruptReports(lost);
  if (const json* list = reader.Array(object, "foreignInterruptReports", where, &ok)) {
    for (std::size_t i = 0; i < list->size() && ok; ++i) {
      std::vector<std::uint8_t> report;
      ok = ParseHexReport((*list)[i], At(where, "foreignInterruptReports", i), reader, &report);
      faults->InjectInterruptReport(std::move(report));
    }
  }
  return ok;
}

bool ParseDescriptor(const json& object, const std::string& where, Reader& reader,
                     VirtualDeviceDescriptor* descriptor) {
  if (!reader.Text(object, "path", where, &descriptor->path) ||
      !reader.Text(object, "product", where, &descriptor->product) ||
      !reader.Text(object, "serial", where, &descriptor->serial) ||
      !reader.Number(object, "vendorId", where, &descriptor->vendorId) ||
      !reader.Number(object, "productId", where, &descriptor->productId) ||
      !reader.Number(object, "outputReportSize", where, &descriptor->outputReportSize) ||
      !reader.Number(object, "inputReportSize", where, &descriptor->inputReportSize) ||
      !reader.Number(object, "featureReportSize", where, &descriptor->featureReportSize) ||
      !reader.Number(object, "maxReportRequest", where, &descriptor->maxReportRequest)) {
    return false;
  }
  // The path already holds its default before this call, so this check only trips on an explicit
  // "path": "".
  if (descriptor->path.empty()) return reader.Fail(where + ".path", "must not be empty");
  return true;
}

bool ParseBehaviour(const json& object, const std::string& where, Reader& reader,
                    VirtualOmbrelBehaviour* behaviour) {
  // The && chain stops at the first setting that fails to read; a missing key leaves that
  // setting's existing value.
  return reader.Flag(object, "clockRunning", where, &behaviour->clockRunning) &&
         reader.Number(object, "recordIntervalMs", where, &behaviour->recordIntervalMs) &&
         reader.Number(object, "selfTestPhaseMs", where, &behaviour->selfTestPhaseMs) &&
         reader.Flag(object, "acknowledgesSelfTest", where, &behaviour->acknowledgesSelfTest) &&
         reader.Number(object, "selfTestAcknowledgementOffset", where,
                       &behaviour->selfTestAcknowledgementOffset);
}

bool ParseDevice(const json& object, std::size_t position, Reader& reader,
                 VirtualDeviceConfig* config) {
  const std::string where = "devices[" + std::to_string(position) + "]";
  if (!reader.OnlyKeys(object, where, kDeviceKeys)) return false;
  // Defaults are set before the object is read so that any key given overrides them;
  // kVirtualPathPrefix followed by position + 1 numbers the default paths from 1.
  config->descriptor.path = std::string(kVirtualPathPrefix) + std::to_string(position + 1);
  config->descriptor.serial = DefaultSerial(position);
  // Starts from DeviceRecord's defaults, so state fields that are not given keep them.
  DeviceRecord shown;
  bool ok = ParseDescriptor(object, where, reader, &config->descriptor) &&
            reader.Flag(object, "plugged", where, &config->plugged) &&
            ParseBehaviour(object, where, reader, &config->behaviour);
  if (ok && object.contains("state")) {
    ok = ParseState(object["state"], where + ".state", reader, &shown);
  }
  // Runs even without a "state" key, so every device's state is built from a DeviceRecord. It
  // replaces config->state as a whole, which is why the record lists are parsed into it only
  // afterwards; parsing them first would lose them.
  config->state = HeldStateFor(shown);
  const json* sleepInduction =
      ok ? reader.Array(object, "sleepInductionRecords", where, &ok) : nullptr;
  const json* lightTherapy = ok ? reader.Array(object, "lightTherapyRecords", where, &ok) : nullptr;
  return ok &&
         ParseRecords(sleepInduction, where + ".sleepInductionRecords", reader,
                      &config->state.sleepInductionRecords) &&
         ParseRecords(lightTherapy, where + ".lightTherapyRecords", reader,
                      &config->state.lightTherapyRecords) &&
         ParseStreamFaults(object, where, reader, &config->faults);
}

// Lowercases each byte with std::tolower in the current C locale, so "/dev/HIDRAW-x" and
// "/dev/hidraw-x" fold to the same key; bytes that are not letters in the locale pass through
// unchanged.
std::string FoldedPath(std::string path) {
  for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return path;
}

bool ParseDocument(const json& document, Reader& reader,
                   std::vector<VirtualDeviceConfig>* devices) {
  // The top level may hold only "devices"; errors found here are placed at "scenario".
  if (!reader.OnlyKeys(document, "scenario", {"devices"})) return false;
  if (!document.contains("devices")) return reader.Fail("scenario", "missing \"devices\"");
  const json& list = document["devices"];
  if (!list.is_array()) return reader.Fail("devices", "expected an array");
  // Checked before any device is parsed, so an oversized list is refused at once.
  if (list.size() > kMaxScenarioDevices) {
    return reader.Fail("devices", "more than " + std::to_string(kMaxScenarioDevices) +
                                      " devices, the most a scenario may hold");
  }
  // Holds the folded paths of the devices read so far. Default paths take part too, so an explicit
  // path equal to a later device's default path is caught when that later device is read.
  std::unordered_set<std::string> paths;
  for (std::size_t i = 0; i < list.size(); ++i) {
    VirtualDeviceConfig config;
    if (!ParseDevice(list[i], i, reader, &config)) return false;
    // The error names the later of the two devices, at its index.
    if (!paths.insert(FoldedPath(config.descriptor.path)).second) {
      return reader.Fail("devices[" + std::to_string(i) + "].path",
                         "\"" + config.descriptor.path + "\" is used twice");
    }
    devices->push_back(std::move(config));
  }
  return true;
}

// The parser's own words with its line and column ("at line 2, column 5:
// syntax error ..."), without the library's error number; a mistake without
// a place (a number too large for any type) keeps just its words.
std::string JsonMistake(const json::exception& mistake) {
  const std::string_view what = mistake.what();
  // Keeps everything from "at line " on, dropping the bracketed identifier and the words in front
  // of the place.
  if (const auto at = what.find("at line "); at != std::string_view::npos) {
    return std::string(what.substr(at));
  }
  // nlohmann::json messages start with a bracketed identifier followed by a space. Without a
  // place, the text after that identifier is kept; when no bracket is found, the whole message is
  // kept.
  const auto afterId = what.find("] ");
  return std::string(afterId == std::string_view::npos ? what : what.substr(afterId + 2));
}

}  // namespace

bool ParseScenario(std::string_view text, std::vector<VirtualDeviceConfig>* devices,
                   std::string* error) {
  Reader reader(error);
  json document;
  try {
    // Parsing the whole text first means no device is built from a document that is malformed
    // anywhere.
    document = json::parse(text);
  } catch (const json::exception& mistake) {
    // Syntax errors, and numbers that overflow while parsing (out_of_range).
    // The parser's place says where; the caller adds which file.
    if (error != nullptr) *error = "not valid JSON, " + JsonMistake(mistake);
    return false;
  }
  // Devices go into a local vector and are moved out only on full success, so the caller's vector
  // keeps its contents on any failure. A null devices pointer makes this a check only.
  std::vector<VirtualDeviceConfig> parsed;
  if (!ParseDocument(document, reader, &parsed)) return false;
  if (devices != nullptr) *devices = std::move(parsed);
  return true;
}

bool LoadScenario(std::string_view text, VirtualHidLibrary& library, std::string* error) {
  std::vector<VirtualDeviceConfig> devices;
  if (!ParseScenario(text, &devices, error)) return false;
  // One pass over the library's paths, not one per device.
  std::unordered_set<std::string> taken;
  // Paths are folded as in ParseDocument, so the clash check ignores letter case on both sides.
  for (const std::string& path : library.DevicePaths()) taken.insert(FoldedPath(path));
  // Every device is checked before any is added, so a clash leaves the library as it was.
  for (const VirtualDeviceConfig& config : devices) {
    if (taken.contains(FoldedPath(config.descriptor.path))) {
      // A temporary Reader is used only to format the message into error, the same way parse
      // errors are written.
      return Reader(error).Fail(
          "scenario", "the library already has a device at \"" + config.descriptor.path + "\"");
    }
  }
  // Duplicates within the scenario were already refused by ParseScenario, so each path added here
  // differs from the library's paths and from the other new devices' paths.
  for (VirtualDeviceConfig& config : devices) library.AddDevice(std::move(config));
  return true;
}

std::string_view DefaultScenarioJson() {
  // A raw string literal, so the JSON needs no escaping. The second device's clock stands 30
  // seconds before midnight on 31 December of year 23 in century 0, so once it runs, every clock
  // field carries over within half a minute.
  return R"json({
  "devices": [
    {
      "path": "/dev/hidraw-virtual-1",
      "product": "Ombrel",
      "state": {
        "clockSecond": 0, "clockMinute": 30, "clockHour": 10, "clockWeekday": 5,
        "clockDay": 15, "clockMonth": 3, "clockYear": 24, "clockCentury": 0,
        "alarmMinute": 30, "alarmHour": 7, "alarmFlags": 128, "dawnEnabled": 1,
        "sleepInductionMinutes": 30, "melodyIndex": 2, "languageIndex": 0,
        "intensityMaxPercent": 80, "intensityMinPercent": 20,
        "batteryConnectionCount": 12, "batteryFullChargeCount": 5,
        "sleepInductionUsageMinutes": 30, "sleepInductionUsageHours": 4,
        "sleepInductionUsageDays": 2, "lightTherapyUsageMinutes": 15,
        "lightTherapyUsageHours": 1
      },
      "sleepInductionRecords": [
        {"hourMinute": 2250, "monthYear": 324, "day": 12, "durationSeconds": 1800},
        {"hourMinute": 2305, "monthYear": 324, "day": 13, "durationSeconds": 1200},
        {"hourMinute": 2215, "monthYear": 324, "day": 14, "durationSeconds": 3000}
      ],
      "lightTherapyRecords": [
        {"hourMinute": 730, "monthYear": 324, "day": 13, "durationSeconds": 900},
        {"hourMinute": 745, "monthYear": 324, "day": 14, "durationSeconds": 1200}
      ]
    },
    {
      "path": "/dev/hidraw-virtual-2",
      "product": "Ombrel",
      "state": {
        "clockSecond": 30, "clockMinute": 59, "clockHour": 23, "clockWeekday": 0,
        "clockDay": 31, "clockMonth": 12, "clockYear": 23, "clockCentury": 0,
        "alarmMinute": 5, "alarmHour": 6, "dawnEnabled": 0,
        "sleepInductionMinutes": 20, "melodyIndex": 0, "languageIndex": 2,
        "lightTherapyOn": 1, "intensityMaxPercent": 100, "intensityMinPercent": 1,
        "batteryConnectionCount": 3, "batteryFullChargeCount": 1
      },
      "sleepInductionRecords": [
        {"hourMinute": 2130, "monthYear": 1223, "day": 30, "durationSeconds": 600}
      ],
      "lightTherapyRecords": [
        {"hourMinute": 700, "monthYear": 1223, "day": 27, "durationSeconds": 1800},
        {"hourMinute": 705, "monthYear": 1223, "day": 28, "durationSeconds": 1800},
        {"hourMinute": 710, "monthYear": 1223, "day": 29, "durationSeconds": 1500},
        {"hourMinute": 650, "monthYear": 1223, "day": 30, "durationSeconds": 2400}
      ]
    }
  ]
})json";
}

void LoadDefaultScenario(VirtualHidLibrary& library) {
  // The text is fixed and no error text is asked for, so the result is not examined.
  LoadScenario(DefaultScenarioJson(), library, nullptr);
}

}  // namespace ombrel::device
