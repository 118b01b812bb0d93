// SPDX-License-Identifier: GPL-3.0-or-later
// A device's product string as the main dialog shows it: in the device list
// and in the connection failure, never able to reorder the text or forge a
// second line; the trace keeps the bytes the device sent.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "device/trace/trace_hid_library.h"
#include "support/app_fixture.h"

namespace ombrel::testing {
namespace {

using Texts = std::vector<std::string>;

// U+202E, the right-to-left override, then a line break forging a second line.
const std::string kHostileProduct =
    "\xE2\x80\xAE"
    "lerbmO\nConnected";
const std::string kShownProduct =
    "\xEF\xBF\xBD"
    "lerbmO"
    "\xEF\xBF\xBD"
    "Connected";

class DeviceStringsShown : public AppFixture {
 protected:
  void StartWithHostileProduct() {
    auto config = SaneOmbrel();
    config.descriptor.product = kHostileProduct;
    config.faults.FailAlways(device::FaultPoint::Open, device::kHidDeviceError);
    StartWith(config);
  }
};

TEST_F(DeviceStringsShown, TheListEntryAndTheFailureShowNoControlsOrBidiOverrides) {
  StartWithHostileProduct();
  EXPECT_EQ(Main().Items(ids::kDeviceList), (Texts{kShownProduct + " (1)"}));
  ASSERT_TRUE(Main().Choose(ids::kDeviceList, 0));
  EXPECT_EQ(MessageTexts(), (Texts{"Echec de connection à " + kShownProduct + " (1)."}));
  EXPECT_EQ(main().deviceProducts[0], kHostileProduct) << "the record keeps what the device sent";
}

// Two devices of the same name are told apart by the serial in their entry's tip.
TEST_F(DeviceStringsShown, EachListEntryCarriesItsSerialAsATipMadeHarmless) {
  auto first = SaneOmbrel();
  first.descriptor.serial = "OMB-1";
  auto second = SaneOmbrel(kSecondDevicePath);
  second.descriptor.serial =
      "\xE2\x80\xAE"
      "2-BMO";
  auto third = SaneOmbrel("/dev/hidraw-virtual-third");  // no serial
  ASSERT_TRUE(virtualLibrary.AddDevice(first));
  ASSERT_TRUE(virtualLibrary.AddDevice(second));
  ASSERT_TRUE(virtualLibrary.AddDevice(third));
  Start();
  EXPECT_EQ(Main().Items(ids::kDeviceList), (Texts{"Ombrel (1)", "Ombrel (2)", "Ombrel (3)"}));
  EXPECT_EQ(Main().ItemTip(ids::kDeviceList, 0), "OMB-1");
  EXPECT_EQ(Main().ItemTip(ids::kDeviceList, 1),
            "\xEF\xBF\xBD"
            "2-BMO");
  EXPECT_EQ(Main().ItemTip(ids::kDeviceList, 2), "");

  // A refreshed list gives each entry its own device's tip again.
  virtualLibrary.Unplug(kBenchDevicePath);
  EXPECT_EQ(Main().Items(ids::kDeviceList), (Texts{"Ombrel (1)", "Ombrel (2)"}));
  EXPECT_EQ(Main().ItemTip(ids::kDeviceList, 0),
            "\xEF\xBF\xBD"
            "2-BMO");
  EXPECT_EQ(Main().ItemTip(ids::kDeviceList, 1), "");
}

TEST(DeviceStringsTraced, TheTraceKeepsTheRawProductString) {
  device::VirtualHidLibrary library;
  auto config = SaneOmbrel();
  config.descriptor.product = kHostileProduct;
  ASSERT_TRUE(library.AddDevice(config));
  std::ostringstream lines;
  device::TraceHidLibrary trace(library, lines);
  char product[device::kProductBufferSize] = {};
  ASSERT_EQ(trace.GetHidString(0, device::kOmbrelVendorId, device::kOmbrelProductId,
                               device::kHidProductString, product),
            device::kHidSuccess);
  EXPECT_NE(lines.str().find("\"string\":\"\xE2\x80\xAE"
                             "lerbmO\\nConnected\""),
            std::string::npos)
      << lines.str();
}

}  // namespace
}  // namespace ombrel::testing
