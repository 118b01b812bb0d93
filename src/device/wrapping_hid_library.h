// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every device library that sits in front of another one (the
// trace, the recorders and timers of the tests, checks and benchmarks):
// each call passes on to the inner library between two hooks that see it
// as a HidCall, so a wrapper overrides the hooks, never the contract.
#pragma once

#include "device/hid_call.h"

namespace ombrel::device {

class WrappingHidLibrary : public HidCallRouter {
 public:
  explicit WrappingHidLibrary(HidLibrary& inner) : inner_(inner) {}

 protected:
  // Before the inner library sees the call. Returning false answers the
  // call here, with the results the hook filled in: the inner library is
  // not called, After still is.
  virtual bool Before(HidCall& /*call*/) { return true; }
  // After the call was answered; the results may still be changed here, as
  // a device answering otherwise would.
  virtual void After(HidCall& /*call*/) {}

  HidLibrary& inner() const { return inner_; }

 private:
  void Run(HidCall& call) final;

  HidLibrary& inner_;
};

}  // namespace ombrel::device
