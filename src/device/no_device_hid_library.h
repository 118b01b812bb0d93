// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the stand-in libraries of the tests, fuzzers and benchmarks:
// every call answers as a library with no device behind it would (no
// device, "not found", sizes 0), and a stand-in fills in only the answers
// it fakes.
#pragma once

#include "device/hid_call.h"

namespace ombrel::device {

class NoDeviceHidLibrary : public HidCallRouter {
 protected:
  // Fills in the results of `call`; this base's are those of no device.
  virtual void Answer(HidCall& call);
  // The answer of no device, for a stand-in that fakes only some calls.
  static void AnswerNoDevice(HidCall& call);

 private:
  void Run(HidCall& call) final { Answer(call); }
};

}  // namespace ombrel::device
