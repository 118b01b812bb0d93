// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/windows/windows_device_monitor.h"

#include "platform/windows_api.h"

#include <dbt.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cwchar>
#include <string>

#include "device/hid_constants.h"
#include "device/hid_library.h"

namespace ombrel::link {
namespace {

constexpr wchar_t kWindowClass[] = L"OmbrelDeviceNotices";

// This copies the fields one by one from the library's own GUID type into the Windows struct that
// the notification filter needs.
GUID ToGuid(const device::HidGuid& id) {
  GUID guid{};
  guid.Data1 = id.data1;
  guid.Data2 = id.data2;
  guid.Data3 = id.data3;
  std::copy(std::begin(id.data4), std::end(id.data4), std::begin(guid.Data4));
  return guid;
}

// The first call asks for the UTF-8 byte count and the second call fills a buffer of that size.
// The explicit length excludes the terminator. If the conversion fails, the count is 0 and the
// result is "".
std::string Utf8(const wchar_t* text) {
  const int units = static_cast<int>(std::wcslen(text));
  if (units == 0) return {};
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, units, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
  if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, text, units, out.data(), bytes, nullptr, nullptr);
  return out;
}

// The cast to unsigned char keeps std::tolower defined for bytes above 127. Only ASCII letters
// change under the C locale.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The monitor pointer arrives in GWLP_USERDATA only after the window has been created. Messages
// before that find null and are dropped. Every WM_DEVICECHANGE returns TRUE.
LRESULT CALLBACK NoticeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DEVICECHANGE) {
    auto* monitor =
        reinterpret_cast<WindowsDeviceMonitor*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (monitor != nullptr) {
      monitor->OnDeviceChange(wParam, reinterpret_cast<const void*>(lParam));
    }
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HINSTANCE ThisModule() { return GetModuleHandleW(nullptr); }

// Registered once per process; a second registration of the same class is no error.
bool RegisterNoticeClass() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = NoticeWindowProc;
  windowClass.hInstance = ThisModule();
  windowClass.lpszClassName = kWindowClass;
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

bool IsOmbrelInterfacePath(std::string_view path) {
  // The buffer is sized from the pattern: 17 characters plus the terminator. "%04x" gives four
  // lower-case hex digits, for example "vid_1234&pid_5678", and the path is lowercased so the
  // match ignores case.
  char ids[sizeof "vid_xxxx&pid_xxxx"];
  std::snprintf(ids, sizeof ids, "vid_%04x&pid_%04x", device::kOmbrelVendorId,
                device::kOmbrelProductId);
  return Lower(path).find(ids) != std::string::npos;
}

WindowsDeviceMonitor::WindowsDeviceMonitor() {
  if (!RegisterNoticeClass()) return;
  // HWND_MESSAGE makes an invisible, message-only window. It exists only so device notifications
  // have a window handle to be delivered to.
  HWND window = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                ThisModule(), nullptr);
  if (window == nullptr) return;
  window_ = window;
  // The window procedure reads this pointer back to reach the monitor. The window must be
  // destroyed before the monitor, which the destructor does.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  DEV_BROADCAST_DEVICEINTERFACE_W filter{};
  filter.dbcc_size = sizeof filter;
  filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  // The filter asks for the HID interface class only, so other interface classes raise no notices
  // here.
  filter.dbcc_classguid = ToGuid(device::kHidInterfaceClass);
  // On failure notification_ stays null, the window stays without notices, and the destructor
  // skips the unregister.
  notification_ = RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
}

WindowsDeviceMonitor::~WindowsDeviceMonitor() {
  // Notices are unregistered before their window is destroyed.
  if (notification_ != nullptr) UnregisterDeviceNotification(notification_);
  if (window_ != nullptr) DestroyWindow(static_cast<HWND>(window_));
}

void WindowsDeviceMonitor::Subscribe(device::DeviceEventListener listener) {
  listener_ = std::move(listener);
}

void WindowsDeviceMonitor::OnDeviceChange(unsigned long long event, const void* data) {
  // Only completed arrivals and removals are passed on; queries and other device events are
  // ignored.
  if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) return;
  const auto* header = static_cast<const DEV_BROADCAST_HDR*>(data);
  // The header is checked before the cast, because the payload's real type is known only from
  // dbch_devicetype.
  if (header == nullptr || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) return;
  const auto* notice = static_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(data);
  const std::string name = Utf8(notice->dbcc_name);
  if (!IsOmbrelInterfacePath(name)) return;
  // A copy: the listener may unsubscribe while it runs.
  const device::DeviceEventListener listener = listener_;
  if (!listener) return;
  // The listener receives the interface path converted to UTF-8, which identifies the device in
  // later calls.
  listener(event == DBT_DEVICEARRIVAL ? device::DeviceEvent::Arrival
                                      : device::DeviceEvent::RemoveComplete,
           name);
}

}  // namespace ombrel::link
