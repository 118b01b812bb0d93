// SPDX-License-Identifier: GPL-3.0-or-later
// The control channel's bytes, as a client sends them in pieces of any
// size: the line reader against a plain split of the whole stream, and the
// command parser over every line that comes out.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/core/control_command.h"
#include "app/core/control_line_reader.h"
#include "fuzz_check.h"

namespace {

using ombrel::app::ReceivedLine;

// Every line a newline ends, its "\r" dropped; empty lines give nothing.
std::vector<ReceivedLine> ExpectedLines(std::string_view stream, std::size_t maxLineBytes) {
  std::vector<ReceivedLine> lines;
  for (std::size_t end = stream.find('\n'); end != std::string_view::npos;
       end = stream.find('\n')) {
    std::string_view line = stream.substr(0, end);
    stream.remove_prefix(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() > maxLineBytes) {
      lines.push_back({{}, true});
    } else if (!line.empty()) {
      lines.push_back({std::string(line), false});
    }
  }
  return lines;
}

// Refusals are fixed texts, so a client's bytes never come back.
bool IsFixedText(const std::string& reason) {
  return !reason.empty() &&
         std::ranges::all_of(reason, [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::size_t maxLineBytes = input.ConsumeBool()
                                       ? ombrel::app::kMaxControlLineBytes
                                       : input.ConsumeIntegralInRange<std::size_t>(0, 64);
  ombrel::app::ControlLineReader reader(maxLineBytes);
  std::string stream;
  std::vector<ReceivedLine> lines;
  while (input.remaining_bytes() > 0) {
    const std::string piece = input.ConsumeRandomLengthString();
    stream += piece;
    for (ReceivedLine& line : reader.Append(piece)) lines.push_back(std::move(line));
  }
  FUZZ_CHECK(lines == ExpectedLines(stream, maxLineBytes));

  for (const ReceivedLine& line : lines) {
    const ombrel::app::ParsedControlLine parsed = ombrel::app::ParseControlLine(line.text);
    if (const auto* error = std::get_if<ombrel::app::ControlError>(&parsed)) {
      FUZZ_CHECK(IsFixedText(error->reason));
    }
  }
  return 0;
}
