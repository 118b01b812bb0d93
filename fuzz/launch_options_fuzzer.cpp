// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, any arguments: the options with optional values are
// taken out (every argument lands in exactly one place) and the rest gets
// its meaning or a reason for refusal, never an entry outside the list.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/core/launch_options.h"
#include "fuzz_check.h"
#include "main_window/main_dialog.h"

namespace {

constexpr int kMaxArguments = 8;
constexpr std::size_t kMaxArgumentBytes = 130;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::vector<std::string> arguments;
  for (int i = input.ConsumeIntegralInRange<int>(0, kMaxArguments); i > 0; --i) {
    arguments.push_back(input.ConsumeRandomLengthString(kMaxArgumentBytes));
  }
  const std::vector<std::string_view> names{ombrel::app::kSimulateOption,
                                            ombrel::app::kConnectOption};
  const ombrel::app::OptionalValueScan scan =
      ombrel::app::ExtractOptionalValueOptions(arguments, names);
  FUZZ_CHECK(scan.remaining.size() + scan.found.size() == arguments.size());

  ombrel::app::RawLaunchArguments raw;
  raw.hidTracePath = input.ConsumeRandomLengthString(kMaxArgumentBytes);
  raw.controlPath = input.ConsumeRandomLengthString(kMaxArgumentBytes);
  raw.openValues.push_back(input.ConsumeRandomLengthString(kMaxArgumentBytes));
  std::string error;
  if (!ombrel::app::ApplyOptionalValueOptions(scan, raw, error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  const ombrel::app::LaunchOptionsResult result = ombrel::app::InterpretLaunchArguments(raw);
  FUZZ_CHECK(result.options.has_value() == result.error.empty());
  if (result.options && result.options->connectEntry) {
    FUZZ_CHECK(*result.options->connectEntry >= 1 &&
               *result.options->connectEntry <= static_cast<int>(ombrel::kMaxListedDevices));
  }
  return 0;
}
