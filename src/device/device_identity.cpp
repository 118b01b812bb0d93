// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_identity.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "device/device_strings.h"

namespace ombrel::device {
namespace {

// The 64-bit FNV-1a offset basis and prime; a change to either changes every key that
// IdentifyDevice derives from records.
constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// FNV-1a order: the byte is xored in, then the hash is multiplied; swapping the two steps would
// give FNV-1 and different hashes.
void Mix(std::uint64_t& hash, std::uint8_t byte) {
  hash ^= byte;
  hash *= kFnvPrime;
}

// Low byte first, whatever the host's byte order: 0x1234 mixes 0x34, then 0x12.
void MixWord(std::uint64_t& hash, std::uint16_t word) {
  Mix(hash, static_cast<std::uint8_t>(word & 0xFF));
  Mix(hash, static_cast<std::uint8_t>(word >> 8));
}

// The first records of the sleep-induction list, then of the light-therapy
// list, kIdentityRecords in all.
std::vector<MeasurementRecord> FirstRecords(const IdentityFacts& facts) {
  std::vector<MeasurementRecord> first;
  // The size check comes before each push, so at most kIdentityRecords are taken across both
  // lists: 3 sleep-induction records and 5 light-therapy records give those 3 and the first
  // light-therapy one.
  for (const auto list : {facts.sleepInduction, facts.lightTherapy}) {
    for (const MeasurementRecord& record : list) {
      if (first.size() == kIdentityRecords) return first;
      first.push_back(record);
    }
  }
  return first;
}

std::string HexHash(std::uint64_t hash) {
  char text[20];
  // Sixteen lowercase hex digits, zero-padded, plus the NUL fit the 20-byte buffer.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string ShortHash(std::uint64_t hash) {
  char text[12];
  // Only the top 32 bits are shown: 0x0123456789abcdef becomes "#01234567", and those nine
  // characters plus the NUL fit the buffer.
  std::snprintf(text, sizeof text, "#%08llX", static_cast<unsigned long long>(hash >> 32));
  return text;
}

}  // namespace

std::uint64_t RecordsHash(std::span<const MeasurementRecord> records) {
  std::uint64_t hash = kFnvOffsetBasis;
  // Each record's fields go in a fixed order, so the same records in another order hash
  // differently; no records at all leave the offset basis.
  for (const MeasurementRecord& record : records) {
    MixWord(hash, record.hourMinute);
    MixWord(hash, record.monthYear);
    Mix(hash, record.day);
    MixWord(hash, record.durationSeconds);
  }
  return hash;
}

bool IdentityReadsRecords(const IdentityFacts& facts) {
  return facts.serial.empty() || facts.serialShared;
}

std::optional<DeviceIdentity> IdentifyDevice(const IdentityFacts& facts) {
  if (!IdentityReadsRecords(facts)) {
    // A serial that no other attached device reports is enough alone, so the records are neither
    // read nor hashed.
    return DeviceIdentity{"serial:" + std::string(facts.serial), DisplayText(facts.serial), true};
  }
  const std::vector<MeasurementRecord> first = FirstRecords(facts);
  // Without records, every such device would hash alike and merge.
  if (first.empty()) return std::nullopt;
  const std::uint64_t hash = RecordsHash(first);
  if (!facts.serial.empty()) {
    return DeviceIdentity{"serial:" + std::string(facts.serial) + "#" + HexHash(hash),
                          DisplayText(facts.serial) + " " + ShortHash(hash), true};
  }
  // Vendor 0x10c4 and product 0xaa02 give "10c4:aa02:" for the key and " 10C4:AA02 " for the
  // display text.
  char ids[16];
  std::snprintf(ids, sizeof ids, "%04x:%04x:", static_cast<unsigned>(facts.vendorId),
                static_cast<unsigned>(facts.productId));
  char shownIds[16];
  std::snprintf(shownIds, sizeof shownIds, " %04X:%04X ", static_cast<unsigned>(facts.vendorId),
                static_cast<unsigned>(facts.productId));
  return DeviceIdentity{"records:" + std::string(facts.product) + ":" + ids + HexHash(hash),
                        DisplayText(facts.product) + shownIds + ShortHash(hash), false};
}

int AttachedDevicesReportingSerial(HidLibrary& library, std::uint16_t vendorId,
                                   std::uint16_t productId, std::string_view serial) {
  if (serial.empty()) return 0;
  // Compared as a buffer of the library's size holds it.
  std::array<char, kSerialBufferSize> wanted{};
  // At most size - 1 bytes are copied, so a NUL always ends the buffer, and BufferText also cuts
  // at any NUL inside the serial, just as the library's own buffer would.
  std::copy_n(serial.begin(), std::min(serial.size(), wanted.size() - 1), wanted.begin());
  const std::string wantedText = BufferText(wanted);
  int reporting = 0;
  const std::uint32_t attached = library.GetNumHidDevices(vendorId, productId);
  for (std::uint32_t index = 0; index < attached; ++index) {
    // A fresh zeroed buffer for each device keeps a shorter serial from ending in the previous
    // device's bytes; a device whose read fails is skipped, not counted.
    std::array<char, kSerialBufferSize> buffer{};
    if (library.GetHidString(index, vendorId, productId, kHidSerialString, buffer) !=
        kHidSuccess) {
      continue;
    }
    if (BufferText(buffer) == wantedText) ++reporting;
  }
  return reporting;
}

}  // namespace ombrel::device
