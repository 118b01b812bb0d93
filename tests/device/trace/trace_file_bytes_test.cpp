// SPDX-License-Identifier: GPL-3.0-or-later
// What the trace file holds and where it lands, the same on Linux and Windows:
// the bytes as written, at the file the UTF-8 name means.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "device/trace/trace_file.h"
#include "support/scratch_directory.h"

namespace ombrel::device {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

// "Café 🌙" in a file name: as UTF-8 to the tool, as itself to the system.
constexpr char kUtf8Name[] = "trace Caf\xC3\xA9 \xF0\x9F\x8C\x99.jsonl";
constexpr char8_t kSystemName[] = u8"trace Caf\u00e9 \U0001F319.jsonl";

TEST(TraceFileBytes, LinesKeepTheirEndingsAndTheNameIsReadAsUtf8) {
  tests::ScratchDirectory scratch("ombrel-trace-bytes");
  ASSERT_TRUE(scratch.made());
  const std::u8string folder = scratch.path().u8string();
  std::string error;
  auto trace = TraceFile::Open(std::string(folder.begin(), folder.end()) + "/" + kUtf8Name, &error);
  ASSERT_TRUE(trace) << error;
  trace->stream() << "{\"op\":\"Open\"}\n{\"op\":\"Close\"}\n" << std::flush;
  trace.reset();
  const fs::path written = scratch.path() / fs::path(kSystemName);
  ASSERT_TRUE(fs::exists(written));
  EXPECT_EQ(Bytes(written), "{\"op\":\"Open\"}\n{\"op\":\"Close\"}\n");
}

}  // namespace
}  // namespace ombrel::device
