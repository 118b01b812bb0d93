// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/transfer_device.h"

#include <string>

namespace ombrel::bench {
namespace {

// The most records a list holds. It is also the seed offset for the second list.
constexpr int kMostRecords = 255;
constexpr int kLongestIntervalMs = 1000;

// Takes "--name=N" within [lowest, highest] into `value`; false for a bad number.
bool TakeNumber(const QString& argument, const QString& prefix, int lowest, int highest,
                int* value) {
  bool ok = false;
  // Parses the text after the prefix. toInt sets `ok` to false for empty or non-numeric text.
  const int number = argument.mid(prefix.size()).toInt(&ok);
  if (!ok || number < lowest || number > highest) return false;
  *value = number;
  return true;
}

// Uses spread over the calendar and the clock, so every line differs.
std::vector<device::MeasurementRecord> Uses(int count, int seed) {
  std::vector<device::MeasurementRecord> uses;
  for (int i = 0; i < count; ++i) {
    const int n = i + seed;
    // For n = 30 the record is 630, 720, 3 and 810, taken in field order.
    uses.push_back({static_cast<std::uint16_t>((n % 24) * 100 + n % 60),
                    static_cast<std::uint16_t>((n % 12 + 1) * 100 + 17 + n % 9),
                    static_cast<std::uint8_t>(n % 28 + 1),
                    static_cast<std::uint16_t>(600 + 7 * n)});
  }
  return uses;
}

}  // namespace

// Skips the program name. An unknown argument leaves `ok` false and fails the whole parse. A
// repeated option keeps its last value.
std::optional<TransferDeviceOptions> ParseTransferDeviceOptions(const QStringList& arguments) {
  const QString records = QStringLiteral("--records=");
  const QString interval = QStringLiteral("--interval-ms=");
  TransferDeviceOptions options;
  for (const QString& argument : arguments.mid(1)) {
    bool ok = false;
    if (argument.startsWith(records)) {
      // Records must be 1 to 255 and the interval 0 to 1000 ms. Anything outside fails the parse.
      ok = TakeNumber(argument, records, 1, kMostRecords, &options.recordsPerList);
    } else if (argument.startsWith(interval)) {
      ok = TakeNumber(argument, interval, 0, kLongestIntervalMs, &options.intervalMs);
    }
    if (!ok) return std::nullopt;
  }
  return options;
}

device::VirtualDeviceConfig TransferDevice(const TransferDeviceOptions& options) {
  device::VirtualDeviceConfig config;
  config.descriptor.path = std::string(kTransferDevicePath);
  // The parsed range keeps the interval non-negative, so the cast to unsigned keeps its value.
  config.behaviour.recordIntervalMs = static_cast<std::uint32_t>(options.intervalMs);
  config.state.sleepInductionRecords = Uses(options.recordsPerList, 0);
  // Seeding the second list with 255 continues n where a full first list ends, n 0 to 254 then 255
  // to 509, so the two lists' lines differ.
  config.state.lightTherapyRecords = Uses(options.recordsPerList, kMostRecords);
  return config;
}

}  // namespace ombrel::bench
