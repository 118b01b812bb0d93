// SPDX-License-Identifier: GPL-3.0-or-later
// What one ombrelctl process did: its exit code and its output.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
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

// The entry of the one device in a run's JSON document.
inline nlohmann::json OnlyDevice(const CtlRun& run) {
  const nlohmann::json document = nlohmann::json::parse(run.out, nullptr, false);
  EXPECT_TRUE(document.is_object() && document["devices"].size() == 1) << run.out;
  if (!document.is_object() || document["devices"].size() != 1) return nlohmann::json::object();
  return document["devices"][0];
}

// What the command gave for that device.
inline nlohmann::json ResultOf(const CtlRun& run) { return OnlyDevice(run)["result"]; }

}  // namespace ombrel::ctl
