// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_identity.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "device/hid_constants.h"

namespace ombrel::device {
namespace {

const std::vector<MeasurementRecord> kFirstRecords{{2250, 324, 12, 1800}, {2305, 324, 13, 1200}};

DeviceIdentity WithoutSerial(std::vector<MeasurementRecord> records,
                             std::uint16_t productId = kOmbrelProductId) {
  return IdentifyDevice("", "Ombrel", kOmbrelVendorId, productId, records);
}

TEST(DeviceIdentityTest, TheSerialIsTheIdentityWhenThereIsOne) {
  const DeviceIdentity identity =
      IdentifyDevice("VIRT-0002", "Ombrel", kOmbrelVendorId, kOmbrelProductId, kFirstRecords);
  EXPECT_TRUE(identity.fromSerial);
  EXPECT_EQ(identity.key, "serial:VIRT-0002");
  EXPECT_EQ(identity.display, "VIRT-0002");
  // The records do not matter then: erasing the lists keeps the device.
  EXPECT_EQ(IdentifyDevice("VIRT-0002", "Ombrel", kOmbrelVendorId, kOmbrelProductId, {}).key,
            identity.key);
}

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

TEST(DeviceIdentityTest, AnyDifferenceInTheRecordsOrIdsIsAnotherDevice) {
  const std::string key = WithoutSerial(kFirstRecords).key;
  const std::vector<std::vector<MeasurementRecord>> others{
      {{2250, 324, 12, 1801}, {2305, 324, 13, 1200}},  // one second longer
      {{2305, 324, 13, 1200}, {2250, 324, 12, 1800}},  // the same records in another order
      {{2250, 324, 12, 1800}},                         // fewer records
      {},
  };
  for (const auto& records : others) EXPECT_NE(WithoutSerial(records).key, key);
  EXPECT_NE(WithoutSerial(kFirstRecords, 0xAA03).key, key);
}

// The hash is kept in archive files, so it must never change: FNV-1a 64.
TEST(DeviceIdentityTest, TheRecordsHashIsFnv1aOverLittleEndianFields) {
  EXPECT_EQ(RecordsHash({}), 0xcbf29ce484222325ULL);
  EXPECT_EQ(WithoutSerial({}).key, "records:Ombrel:10c4:aa02:cbf29ce484222325");
  EXPECT_EQ(WithoutSerial({}).display, "Ombrel 10C4:AA02 #CBF29CE4");
  // One record 0x0102 / 0x0304 / 0x05 / 0x0607 is the bytes 02 01 04 03 05 07 06.
  std::uint64_t expected = 0xcbf29ce484222325ULL;
  for (std::uint8_t byte : {0x02, 0x01, 0x04, 0x03, 0x05, 0x07, 0x06}) {
    expected = (expected ^ byte) * 0x100000001b3ULL;
  }
  EXPECT_EQ(RecordsHash(std::vector<MeasurementRecord>{{0x0102, 0x0304, 0x05, 0x0607}}), expected);
}

TEST(DeviceIdentityTest, TheDisplayFormIsHarmlessTheKeyKeepsTheRawText) {
  const DeviceIdentity identity =
      IdentifyDevice("AB\nC", "Ombrel", kOmbrelVendorId, kOmbrelProductId, {});
  EXPECT_EQ(identity.key, "serial:AB\nC");
  EXPECT_EQ(identity.display,
            "AB\xEF\xBF\xBD"
            "C");
  EXPECT_EQ(WithoutSerial({}).display.find('\n'), std::string::npos);
  EXPECT_EQ(IdentifyDevice("", "Om\x1B", kOmbrelVendorId, kOmbrelProductId, {}).display,
            "Om\xEF\xBF\xBD 10C4:AA02 #CBF29CE4");
}

}  // namespace
}  // namespace ombrel::device
