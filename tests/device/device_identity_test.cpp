// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_identity.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <utility>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "device/hid_constants.h"
#include "device/virtual/monotonic_clock.h"
#include "device/virtual/virtual_hid_library.h"

namespace ombrel::device {
namespace {

// kFirstRecords is the first two records of kSleepInduction.
const std::vector<MeasurementRecord> kFirstRecords{{2250, 324, 12, 1800}, {2305, 324, 13, 1200}};
const std::vector<MeasurementRecord> kSleepInduction{{2250, 324, 12, 1800}, {2305, 324, 13, 1200},
                                                     {2310, 324, 14, 600},  {2315, 324, 15, 300},
                                                     {2320, 324, 16, 60}};
const std::vector<MeasurementRecord> kLightTherapy{
    {710, 325, 1, 900}, {715, 325, 2, 901}, {720, 325, 3, 902}};

// Copies the first n records; n must not exceed the list's size.
std::vector<MeasurementRecord> First(const std::vector<MeasurementRecord>& list, std::size_t n) {
  return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Fills in facts for a device with the Ombrel product name and vendor and product ids; only the
// serial, the two lists and whether the serial is shared vary.
IdentityFacts Facts(std::string_view serial, const std::vector<MeasurementRecord>& sleepInduction,
                    const std::vector<MeasurementRecord>& lightTherapy, bool shared = false) {
  IdentityFacts facts;
  facts.serial = serial;
  facts.product = "Ombrel";
  facts.vendorId = kOmbrelVendorId;
  facts.productId = kOmbrelProductId;
  facts.sleepInduction = sleepInduction;
  facts.lightTherapy = lightTherapy;
  facts.serialShared = shared;
  return facts;
}

// An identity with no serial and only sleep-induction records; value() throws if the facts produce
// no identity.
DeviceIdentity WithoutSerial(std::vector<MeasurementRecord> records,
                             std::uint16_t productId = kOmbrelProductId) {
  IdentityFacts facts = Facts("", records, {});
  facts.productId = productId;
  return IdentifyDevice(facts).value();
}

// One row of the identity rule table; key holds the expected identity key, or none when the device
// should have no identity.
struct IdentityCase {
  const char* name;
  const char* serial;
  bool shared;
  std::vector<MeasurementRecord> sleepInduction;
  std::vector<MeasurementRecord> lightTherapy;
  std::optional<std::string> key;  // none: the device has no identity
};

// The hashes are FNV-1a 64 of the records named, worked out by hand.
const IdentityCase kIdentityCases[] = {
    {"SerialWithBothLists", "VIRT-0002", false, kSleepInduction, kLightTherapy,
     "serial:VIRT-0002"},
    {"SerialWithEmptyLists", "VIRT-0002", false, {}, {}, "serial:VIRT-0002"},
    // Two sleep-induction records, then the light-therapy list fills up to four.
    {"NoSerialBothLists", "", false, First(kSleepInduction, 2), kLightTherapy,
     "records:Ombrel:10c4:aa02:325427c3458d6cf4"},
    // Four sleep-induction records are enough: the other list is not read.
    {"NoSerialLongSleepListAlone", "", false, kSleepInduction, {},
     "records:Ombrel:10c4:aa02:7c61bb82f800d4aa"},
    {"NoSerialLongSleepListAndLight", "", false, kSleepInduction, kLightTherapy,
     "records:Ombrel:10c4:aa02:7c61bb82f800d4aa"},
    {"NoSerialLightListAlone", "", false, {}, First(kLightTherapy, 2),
     "records:Ombrel:10c4:aa02:e6d31ef5290308be"},
    {"NoSerialEmptyLists", "", false, {}, {}, std::nullopt},
    {"SharedSerialWithRecords", "VIRT-0002", true, {}, kLightTherapy,
     "serial:VIRT-0002#ad9cd3dae12703d4"},
    {"SharedSerialEmptyLists", "VIRT-0002", true, {}, {}, std::nullopt},
};

class DeviceIdentityRule : public ::testing::TestWithParam<IdentityCase> {};

// For every row, an identity exists exactly when a key is expected, and fromSerial is true exactly
// when the serial is not empty.
TEST_P(DeviceIdentityRule, OneRuleForEveryFrontEnd) {
  const IdentityCase& c = GetParam();
  const auto identity = IdentifyDevice(Facts(c.serial, c.sleepInduction, c.lightTherapy, c.shared));
  // A row without a key must yield no identity at all, not an empty key.
  ASSERT_EQ(identity.has_value(), c.key.has_value());
  if (identity) {
    EXPECT_EQ(identity->key, *c.key);
    EXPECT_EQ(identity->fromSerial, *c.serial != '\0');
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeviceIdentityRule, ::testing::ValuesIn(kIdentityCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A serial the device does not share with another is shown as-is, and its key is just the serial
// behind the prefix.
TEST(DeviceIdentityTest, TheSerialIsTheIdentityWhenThereIsOne) {
  const DeviceIdentity identity = IdentifyDevice(Facts("VIRT-0002", kFirstRecords, {})).value();
  EXPECT_TRUE(identity.fromSerial);
  EXPECT_EQ(identity.key, "serial:VIRT-0002");
  EXPECT_EQ(identity.display, "VIRT-0002");
  // A shared serial shows its records' hash beside it.
  EXPECT_EQ(IdentifyDevice(Facts("VIRT-0002", {}, kLightTherapy, true))->display,
            "VIRT-0002 #AD9CD3DA");
}

// Without a serial, the key is the product name, the vendor and product ids in lowercase hex and a
// 16-digit records hash; the display uppercases the ids and the first 8 hash digits.
TEST(DeviceIdentityTest, WithoutASerialProductIdsAndFirstRecordsIdentify) {
  const DeviceIdentity identity = WithoutSerial(kFirstRecords);
  EXPECT_FALSE(identity.fromSerial);
  const std::string hash = identity.key.substr(identity.key.size() - 16);
  EXPECT_EQ(identity.key, "records:Ombrel:10c4:aa02:" + hash);
  std::string shortHash = hash.substr(0, 8);
  for (char& c : shortHash) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(identity.display, "Ombrel 10C4:AA02 #" + shortHash);
  // The same device read again is the same device.
  EXPECT_EQ(WithoutSerial(kFirstRecords).key, identity.key);
}

// A changed duration, a changed order, fewer records or another product id each give another key.
TEST(DeviceIdentityTest, AnyDifferenceInTheRecordsOrIdsIsAnotherDevice) {
  const std::string key = WithoutSerial(kFirstRecords).key;
  const std::vector<std::vector<MeasurementRecord>> others{
      {{2250, 324, 12, 1801}, {2305, 324, 13, 1200}},  // one second longer
      {{2305, 324, 13, 1200}, {2250, 324, 12, 1800}},  // the same records in another order
      {{2250, 324, 12, 1800}},                         // fewer records
  };
  for (const auto& records : others) EXPECT_NE(WithoutSerial(records).key, key);
  EXPECT_NE(WithoutSerial(kFirstRecords, 0xAA03).key, key);
}

// The hash is kept in archive files, so it must never change: FNV-1a 64.
TEST(DeviceIdentityTest, TheRecordsHashIsFnv1aOverLittleEndianFields) {
  // Hashing no records yields the FNV-1a 64 offset basis unchanged.
  EXPECT_EQ(RecordsHash({}), 0xcbf29ce484222325ULL);
  // One record 0x0102 / 0x0304 / 0x05 / 0x0607 is the bytes 02 01 04 03 05 07 06.
  std::uint64_t expected = 0xcbf29ce484222325ULL;
  // For each byte in turn, the running hash is XORed with the byte and then multiplied by the FNV
  // 64-bit prime.
  for (std::uint8_t byte : {0x02, 0x01, 0x04, 0x03, 0x05, 0x07, 0x06}) {
    expected = (expected ^ byte) * 0x100000001b3ULL;
  }
  EXPECT_EQ(RecordsHash(std::vector<MeasurementRecord>{{0x0102, 0x0304, 0x05, 0x0607}}), expected);
}

// A newline in the serial stays in the key but is shown as U+FFFD, so the key does not change
// while what is printed cannot break a line.
TEST(DeviceIdentityTest, TheDisplayFormIsHarmlessTheKeyKeepsTheRawText) {
  const DeviceIdentity identity = IdentifyDevice(Facts("AB\nC", {}, {})).value();
  EXPECT_EQ(identity.key, "serial:AB\nC");
  EXPECT_EQ(identity.display,
            "AB\xEF\xBF\xBD"
            "C");
  IdentityFacts control = Facts("", kFirstRecords, {});
  control.product = "Om\x1B";
  // The escape character in the product name is replaced in the display, and the space after it
  // separates the name from the ids.
  EXPECT_EQ(IdentifyDevice(control)->display.substr(0, 6), "Om\xEF\xBF\xBD ");
}

struct SharedSerialCase {
  const char* name;
  std::string first;
  std::string second;
  int reporting;  // attached devices that report the first one's serial
};

// Makes failure messages name the case instead of dumping its bytes.
void PrintTo(const SharedSerialCase& c, std::ostream* out) { *out << c.name; }

class SharedSerial : public ::testing::TestWithParam<SharedSerialCase> {};

// Two devices with the given serials; the first one's serial is read into a fixed-size buffer and
// the attached devices reporting that serial are counted.
TEST_P(SharedSerial, SerialsAreComparedAsTheLibraryBufferHoldsThem) {
  const SharedSerialCase& c = GetParam();
  ManualMonotonicClock clock;
  VirtualHidLibrary library{clock.Source()};
  for (const auto& [path, serial] : {std::pair{"/dev/hidraw-a", c.first},
                                     std::pair{"/dev/hidraw-b", c.second}}) {
    VirtualDeviceConfig config;
    config.descriptor.path = path;
    config.descriptor.serial = serial;
    ASSERT_TRUE(library.AddDevice(config));
  }
  // The first device's serial as the front ends read it; none reads as empty.
  std::array<char, kSerialBufferSize> buffer{};
  // kSerialBufferSize bounds the read, so text past an embedded NUL or past the buffer is not part
  // of what gets compared.
  library.GetHidString(0, kOmbrelVendorId, kOmbrelProductId, kHidSerialString, buffer);
  EXPECT_EQ(AttachedDevicesReportingSerial(library, kOmbrelVendorId, kOmbrelProductId,
                                           buffer.data()),
            c.reporting);
}

// Longer than the buffer, so the last character, where the two serials differ, is cut off and they
// count as one shared serial.
const std::string kLongSerial(kSerialBufferSize + 40, 'S');

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedSerial,
    ::testing::Values(
        SharedSerialCase{"Different", "VIRT-0001", "VIRT-0002", 1},
        SharedSerialCase{"Equal", "VIRT-0001", "VIRT-0001", 2},
        SharedSerialCase{"DifferentAfterANul", std::string("VIRT\0A", 6), std::string("VIRT\0B", 6),
                         2},
        SharedSerialCase{"DifferentPastTheBuffer", kLongSerial + "A", kLongSerial + "B", 2},
        SharedSerialCase{"NoSerialIsNeverShared", "", "", 0}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ombrel::device
