// SPDX-License-Identifier: GPL-3.0-or-later
#include "mirrored_library.h"

namespace ombrel::vmcheck {

// The model is changed only by output and feature reports the device accepted. Reads, failed calls
// and any other operation leave it untouched.
void MirroredLibrary::After(device::HidCall& call) {
  if (call.status != device::kHidSuccess) return;
  if (call.operation == device::HidOperation::SetOutputReport_Interrupt) {
    model_.HandleOutputReport(call.sent);
  } else if (call.operation == device::HidOperation::SetFeatureReport_Control) {
    model_.HandleFeatureReport(call.sent);
  }
}

}  // namespace ombrel::vmcheck
