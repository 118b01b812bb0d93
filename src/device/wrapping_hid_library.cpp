// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/wrapping_hid_library.h"

namespace ombrel::device {

// After runs even when Before answered the call itself.
void WrappingHidLibrary::Run(HidCall& call) {
  if (Before(call)) Invoke(inner_, call);
  After(call);
}

}  // namespace ombrel::device
