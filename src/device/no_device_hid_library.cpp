// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/no_device_hid_library.h"

namespace ombrel::device {

void NoDeviceHidLibrary::Answer(HidCall& call) { AnswerNoDevice(call); }

void NoDeviceHidLibrary::AnswerNoDevice(HidCall& call) {
  call.status = kHidDeviceNotFound;
  call.value = 0;
  // The interface class is the system's, not a device's.
  call.guid = kHidInterfaceClass;
}

}  // namespace ombrel::device
