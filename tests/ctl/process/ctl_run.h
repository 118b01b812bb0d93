// SPDX-License-Identifier: GPL-3.0-or-later
// What one ombrelctl process did: its exit code and its output.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/process/ombrel_process.h"

namespace ombrel::ctl {

struct CtlRun {
  std::optional<int> exit;  // none: it did not end in time, or a signal ended it
  std::string out;
  std::string err;
  std::string Output() const { return out + err; }
};

// Waits for `process` to end and collects what it wrote.
inline CtlRun Finish(app::OmbrelProcess& process) {
  EXPECT_TRUE(process.started());
  CtlRun run;
  run.exit = process.WaitForExit();
  run.out = process.Stdout();
  run.err = process.Stderr();
  return run;
}

}  // namespace ombrel::ctl
