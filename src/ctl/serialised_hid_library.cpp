// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctl/serialised_hid_library.h"

namespace ombrel::ctl {

// Every call passes Before, the inner library, then After, on one thread.
bool SerialisedHidLibrary::Before(device::HidCall&) {
  mutex_.lock();
  return true;
}

void SerialisedHidLibrary::After(device::HidCall&) { mutex_.unlock(); }

}  // namespace ombrel::ctl
