// SPDX-License-Identifier: GPL-3.0-or-later
// The device notices reach the monitor's window as the system sends them:
// WM_DEVICECHANGE with a DEV_BROADCAST_* structure behind lParam.
#include "link/windows/windows_device_monitor.h"

#include <gtest/gtest.h>

#include "platform/windows_api.h"

#include <dbt.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace ombrel::link {
namespace {

// One delivered notice; the defaulted == lets a vector of them be compared whole.
struct Notice {
  device::DeviceEvent event;
  std::string name;
  friend bool operator==(const Notice&, const Notice&) = default;
};

// A DEV_BROADCAST_DEVICEINTERFACE_W with its name, laid out as the system does.
std::vector<std::byte> InterfaceNotice(const std::wstring& name, DWORD type = DBT_DEVTYP_DEVICEINTERFACE) {
  // The structure ends in its name, so its size is the offset of dbcc_name plus the name's wide
  // characters and terminator; a 3-character name adds 4 wchar_t.
  const std::size_t size =
      offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name) + (name.size() + 1) * sizeof(wchar_t);
  // The vector's bytes start zeroed, so fields not set below stay zero.
  std::vector<std::byte> bytes(size);
  auto* notice = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(bytes.data());
  notice->dbcc_size = static_cast<DWORD>(size);
  notice->dbcc_devicetype = type;
  std::memcpy(notice->dbcc_name, name.c_str(), (name.size() + 1) * sizeof(wchar_t));
  return bytes;
}

class WindowsDeviceMonitorTest : public ::testing::Test {
 protected:
  // Every test sends messages to the monitor's window, so its creation is asserted first.
  void SetUp() override {
    ASSERT_NE(monitor_.window(), nullptr);
    monitor_.Subscribe([this](device::DeviceEvent event, const std::string& name) {
      notices_.push_back({event, name});
    });
  }

  // SendMessageW runs the window procedure before returning, so the listener has already been
  // called when Send returns; the result is the procedure's return value.
  LRESULT Send(WPARAM event, const void* data) {
    return SendMessageW(static_cast<HWND>(monitor_.window()), WM_DEVICECHANGE, event,
                        reinterpret_cast<LPARAM>(data));
  }

  WindowsDeviceMonitor monitor_;
  std::vector<Notice> notices_;
};

// An interface path with vendor 10C4 and product AA02 in lower case.
constexpr wchar_t kOmbrelPath[] =
    L"\\\\?\\hid#vid_10c4&pid_aa02#7&1a2b3c4d&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";

TEST_F(WindowsDeviceMonitorTest, RegistersForTheHidInterfaceClass) {
  EXPECT_TRUE(monitor_.watching());
}

TEST_F(WindowsDeviceMonitorTest, ArrivalAndRemovalOfTheOmbrelBecomeNotices) {
  const auto notice = InterfaceNotice(kOmbrelPath);
  EXPECT_EQ(Send(DBT_DEVICEARRIVAL, notice.data()), TRUE);
  EXPECT_EQ(Send(DBT_DEVICEREMOVECOMPLETE, notice.data()), TRUE);
  // The notice carries the path unchanged, narrowed to a std::string.
  const std::string name =
      "\\\\?\\hid#vid_10c4&pid_aa02#7&1a2b3c4d&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";
  EXPECT_EQ(notices_, (std::vector<Notice>{{device::DeviceEvent::Arrival, name},
                                           {device::DeviceEvent::RemoveComplete, name}}));
}

// The ids are matched regardless of case, and the rest of the path is converted to UTF-8: é
// becomes two bytes and the character sent as a surrogate pair becomes one four-byte sequence.
TEST_F(WindowsDeviceMonitorTest, TheIdsMatchInAnyLetterCaseAndTheNameComesAsUtf8) {
  const auto notice = InterfaceNotice(L"\\\\?\\HID#VID_10C4&PID_AA02#Caf\u00e9\U0001F319");
  Send(DBT_DEVICEARRIVAL, notice.data());
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0].name, "\\\\?\\HID#VID_10C4&PID_AA02#Caf\xC3\xA9\xF0\x9F\x8C\x99");
}

// Ignored here: another vendor, a structure of another type carrying the Ombrel path, a null
// lParam, DBT_DEVNODES_CHANGED, and a query-remove, which is not a completed removal; each still
// returns TRUE.
TEST_F(WindowsDeviceMonitorTest, OtherDevicesEventsAndDataAreIgnored) {
  const auto otherDevice = InterfaceNotice(L"\\\\?\\HID#VID_046D&PID_C077#1&2&0&0000#{x}");
  const auto volume = InterfaceNotice(kOmbrelPath, DBT_DEVTYP_VOLUME);
  const auto ombrel = InterfaceNotice(kOmbrelPath);
  EXPECT_EQ(Send(DBT_DEVICEARRIVAL, otherDevice.data()), TRUE);
  EXPECT_EQ(Send(DBT_DEVICEARRIVAL, volume.data()), TRUE);
  EXPECT_EQ(Send(DBT_DEVICEARRIVAL, nullptr), TRUE);
  EXPECT_EQ(Send(DBT_DEVNODES_CHANGED, nullptr), TRUE);
  EXPECT_EQ(Send(DBT_DEVICEQUERYREMOVE, ombrel.data()), TRUE);
  EXPECT_TRUE(notices_.empty());
}

// The empty function replaces the fixture's listener, so nothing is recorded.
TEST_F(WindowsDeviceMonitorTest, AnEmptyListenerUnsubscribes) {
  monitor_.Subscribe({});
  const auto notice = InterfaceNotice(kOmbrelPath);
  Send(DBT_DEVICEARRIVAL, notice.data());
  EXPECT_TRUE(notices_.empty());
}

// Takes the path as a narrow string; a different product number fails even with the right vendor.
TEST(IsOmbrelInterfacePath, FindsTheOmbrelsIdsInAnyCase) {
  EXPECT_TRUE(IsOmbrelInterfacePath("\\\\?\\HID#VID_10C4&PID_AA02#1"));
  EXPECT_TRUE(IsOmbrelInterfacePath("\\\\?\\hid#Vid_10c4&Pid_Aa02#1"));
  EXPECT_FALSE(IsOmbrelInterfacePath("\\\\?\\HID#VID_10C4&PID_AA03#1"));
  EXPECT_FALSE(IsOmbrelInterfacePath(""));
}

}  // namespace
}  // namespace ombrel::link
