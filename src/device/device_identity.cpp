// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_identity.h"

#include <cstdio>

#include "device/device_strings.h"

namespace ombrel::device {
namespace {

constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

void Mix(std::uint64_t& hash, std::uint8_t byte) {
  hash ^= byte;
  hash *= kFnvPrime;
}

void MixWord(std::uint64_t& hash, std::uint16_t word) {
  Mix(hash, static_cast<std::uint8_t>(word & 0xFF));
  Mix(hash, static_cast<std::uint8_t>(word >> 8));
}

}  // namespace

std::uint64_t RecordsHash(std::span<const MeasurementRecord> records) {
  std::uint64_t hash = kFnvOffsetBasis;
  for (const MeasurementRecord& record : records) {
    MixWord(hash, record.hourMinute);
    MixWord(hash, record.monthYear);
    Mix(hash, record.day);
    MixWord(hash, record.durationSeconds);
  }
  return hash;
}

DeviceIdentity IdentifyDevice(std::string_view serial, std::string_view product,
                              std::uint16_t vendorId, std::uint16_t productId,
                              std::span<const MeasurementRecord> firstRecords) {
  if (!serial.empty()) {
    return {"serial:" + std::string(serial), DisplayText(serial), true};
  }
  const std::uint64_t hash = RecordsHash(firstRecords);
  char keyTail[40];
  std::snprintf(keyTail, sizeof keyTail, ":%04x:%04x:%016llx", static_cast<unsigned>(vendorId),
                static_cast<unsigned>(productId), static_cast<unsigned long long>(hash));
  char displayTail[32];
  std::snprintf(displayTail, sizeof displayTail, " %04X:%04X #%08llX",
                static_cast<unsigned>(vendorId), static_cast<unsigned>(productId),
                static_cast<unsigned long long>(hash >> 32));
  return {"records:" + std::string(product) + keyTail, DisplayText(product) + displayTail, false};
}

}  // namespace ombrel::device
