// SPDX-License-Identifier: GPL-3.0-or-later
// The device library shared by the workers of `--all`: one call at a time,
// since neither the library nor its trace is made for several threads.
// A call is short (a report, or a wait of one handle's time-out), so the
// devices still overlap their waits between records.
#pragma once

#include <mutex>

#include "device/wrapping_hid_library.h"

namespace ombrel::ctl {

class SerialisedHidLibrary : public device::WrappingHidLibrary {
 public:
  using WrappingHidLibrary::WrappingHidLibrary;

 protected:
  bool Before(device::HidCall& call) override;
  void After(device::HidCall& call) override;

 private:
  std::mutex mutex_;
};

}  // namespace ombrel::ctl
