// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uhid/uhid_messages.h"

#include <gtest/gtest.h>
#include <linux/input.h>

#include <cstring>
#include <string>
#include <vector>

#include "device/hid_constants.h"
#include "kernel_events.h"

namespace ombrel::uhid {
namespace {

// Eight descriptor bytes that CreateDeviceEvent must pass through unchanged; the tests compare
// rd_data with them byte for byte.
const std::vector<std::uint8_t> kDescriptor{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0xC0};

// Checks every field the kernel reads from create2: the type, the USB bus, the vendor and product
// ids, the name, the descriptor size and the descriptor bytes.
TEST(CreateDeviceEvent, AnnouncesAnOmbrelOnTheUsbBus) {
  const std::optional<uhid_event> event = CreateDeviceEvent("Ombrel – réveil", kDescriptor);
  ASSERT_TRUE(event);
  const uhid_create2_req& create = event->u.create2;
  EXPECT_EQ(event->type, std::uint32_t{UHID_CREATE2});
  EXPECT_EQ(create.bus, BUS_USB);
  EXPECT_EQ(create.vendor, device::kOmbrelVendorId);
  EXPECT_EQ(create.product, device::kOmbrelProductId);
  EXPECT_STREQ(reinterpret_cast<const char*>(create.name), "Ombrel – réveil");
  ASSERT_EQ(create.rd_size, kDescriptor.size());
  EXPECT_EQ(std::vector<std::uint8_t>(create.rd_data, create.rd_data + create.rd_size),
            kDescriptor);
}

// hidraw hands uniq on as the device's serial number.
TEST(CreateDeviceEvent, CarriesTheSerialAsUniqCutToItsField) {
  // A given serial lands in uniq as is. Without one, uniq is left empty.
  const std::optional<uhid_event> event = CreateDeviceEvent("Ombrel", kDescriptor, "VIRT-0001");
  ASSERT_TRUE(event);
  EXPECT_STREQ(reinterpret_cast<const char*>(event->u.create2.uniq), "VIRT-0001");
  EXPECT_STREQ(
      reinterpret_cast<const char*>(CreateDeviceEvent("Ombrel", kDescriptor)->u.create2.uniq), "");
  // 62 ASCII bytes and a two-byte character would end at byte 64: the character goes whole.
  const std::string tooLong = std::string(kMaxSerialBytes - 1, '7') + "é";
  EXPECT_EQ(reinterpret_cast<const char*>(
                CreateDeviceEvent("Ombrel", kDescriptor, tooLong)->u.create2.uniq),
            std::string(kMaxSerialBytes - 1, '7'));
}

// The limits come from the rd_data field itself: an empty descriptor is refused, one exactly the
// field's size is taken, and one byte more is refused.
TEST(CreateDeviceEvent, RefusesADescriptorTheKernelWouldNotTake) {
  EXPECT_FALSE(CreateDeviceEvent("Ombrel", {}));
  const std::vector<std::uint8_t> largest(sizeof(uhid_create2_req::rd_data), 0xC0);
  EXPECT_TRUE(CreateDeviceEvent("Ombrel", largest));
  const std::vector<std::uint8_t> tooLong(largest.size() + 1, 0xC0);
  EXPECT_FALSE(CreateDeviceEvent("Ombrel", tooLong));
}

struct NameCase {
  std::string name;
  std::string given;
  std::string expected;
};

class ProductNameTest : public ::testing::TestWithParam<NameCase> {};

// The kernel's name field holds 127 bytes and its NUL; a cut must not leave
// half a character for sysfs and hidapi to decode.
TEST_P(ProductNameTest, FitsTheKernelsNameField) {
  EXPECT_EQ(FitProductName(GetParam().given), GetParam().expected);
  const std::optional<uhid_event> event = CreateDeviceEvent(GetParam().given, kDescriptor);
  ASSERT_TRUE(event);
  EXPECT_EQ(reinterpret_cast<const char*>(event->u.create2.name), GetParam().expected);
}

// 126 bytes, so one more byte makes exactly the 127 the name field holds.
const std::string kFiller(126, 'a');

// For AsciiTooLong, 126 + 5 = 131 bytes are cut to 127, leaving the filler and "b". In the last
// row the cut stops at "€", so the "x" after it is dropped too, even though 125 + 1 bytes would
// fit.
INSTANTIATE_TEST_SUITE_P(
    Names, ProductNameTest,
    ::testing::Values(NameCase{"Short", "Ombrel", "Ombrel"}, NameCase{"Empty", "", ""},
                      NameCase{"ExactlyFull", kFiller + "b", kFiller + "b"},
                      NameCase{"AsciiTooLong", kFiller + "bcdef", kFiller + "b"},
                      // "é" is two bytes: its second would be byte 128.
                      NameCase{"TwoByteCharacterAtTheEdge", kFiller + "é", kFiller},
                      // "€" is three bytes: its last would be byte 128.
                      NameCase{"ThreeByteCharacterAtTheEdge", kFiller.substr(1) + "€x",
                               kFiller.substr(1)}),
    [](const auto& row) { return row.param.name; });

// The record is passed on whole, its report ID byte included, with size 8.
TEST(InputReportEvent, CarriesTheReportWithItsId) {
  const std::vector<std::uint8_t> record{0x0F, 0x08, 0xCA, 0x01, 0x3D, 0x05, 0x07, 0x08};
  const std::optional<uhid_event> event = InputReportEvent(record);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->type, std::uint32_t{UHID_INPUT2});
  ASSERT_EQ(event->u.input2.size, record.size());
  EXPECT_EQ(std::vector<std::uint8_t>(event->u.input2.data, event->u.input2.data + record.size()),
            record);
}

// An empty report is refused, exactly UHID_DATA_MAX bytes are taken, and one byte more is refused.
TEST(InputReportEvent, RefusesReportsAMessageCannotHold) {
  EXPECT_FALSE(InputReportEvent({}));
  EXPECT_TRUE(InputReportEvent(std::vector<std::uint8_t>(UHID_DATA_MAX, 1)));
  EXPECT_FALSE(InputReportEvent(std::vector<std::uint8_t>(UHID_DATA_MAX + 1, 1)));
}

TEST(ReplyEvents, EchoTheRequestAndBoundTheData) {
  const std::vector<std::uint8_t> report{0x0B, 1, 2, 3, 4, 5, 6, 7};
  const uhid_event reply = GetReportReplyEvent(77, 0, report);
  EXPECT_EQ(reply.type, std::uint32_t{UHID_GET_REPORT_REPLY});
  EXPECT_EQ(reply.u.get_report_reply.id, 77u);
  EXPECT_EQ(reply.u.get_report_reply.err, 0);
  EXPECT_EQ(testing::ReplyBytes(reply), report);

  const std::vector<std::uint8_t> oversized(UHID_DATA_MAX + 100, 0xAB);
  // Unlike InputReportEvent, an oversized reply is not refused: its size is cut to UHID_DATA_MAX.
  EXPECT_EQ(GetReportReplyEvent(1, 0, oversized).u.get_report_reply.size, UHID_DATA_MAX);

  const uhid_event setReply = SetReportReplyEvent(78, 5);
  EXPECT_EQ(setReply.type, std::uint32_t{UHID_SET_REPORT_REPLY});
  EXPECT_EQ(setReply.u.set_report_reply.id, 78u);
  EXPECT_EQ(setReply.u.set_report_reply.err, 5);
}

}  // namespace
}  // namespace ombrel::uhid
