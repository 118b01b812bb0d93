// SPDX-License-Identifier: GPL-3.0-or-later
// ombrel-uhid's input: a stream of kernel events of any type, length and
// content (report sizes past the buffer, IDs of other reports, events cut
// short), its options and the command lines on its standard input, and the
// device name and serial it announces. Every GET_REPORT and SET_REPORT
// that arrived whole gets a reply to the same request, nothing else does;
// a reply's report stays inside its buffer; the options are read or
// refused; command lines come out whole, in order, never longer than kept;
// the name and serial the kernel is given are cut on a character boundary.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <string>
#include <vector>

#include "device/virtual/monotonic_clock.h"
#include "device/virtual/virtual_ombrel.h"
#include "fuzz_check.h"
#include "tools/uhid/bridge_command.h"
#include "tools/uhid/bridge_options.h"
#include "tools/uhid/kernel_event_handler.h"
#include "tools/uhid/ombrel_report_descriptor.h"
#include "tools/uhid/uhid_messages.h"

namespace {

constexpr int kMaxEvents = 24;
constexpr int kMaxArguments = 6;
constexpr std::size_t kMaxTextBytes = 300;

bool CutOnBoundary(std::string_view whole, std::string_view cut) {
  if (whole.substr(0, cut.size()) != cut) return false;
  // Bytes that are no UTF-8 at all may leave nothing to cut at.
  if (cut.empty()) return true;
  // The next byte, if any, starts a character: the cut left no half of one.
  return cut.size() == whole.size() || (static_cast<unsigned char>(whole[cut.size()]) & 0xC0) != 0x80;
}

void CheckEvents(FuzzedDataProvider& input) {
  ombrel::device::ManualMonotonicClock clock;
  ombrel::device::VirtualOmbrel firmware(clock.Source());
  ombrel::uhid::KernelEventHandler handler(firmware);
  for (int n = input.ConsumeIntegralInRange<int>(1, kMaxEvents); n > 0 && input.remaining_bytes() > 0; --n) {
    uhid_event event{};
    static constexpr std::uint32_t kTypes[] = {UHID_GET_REPORT, UHID_SET_REPORT, UHID_OUTPUT,
                                               UHID_START, UHID_OPEN, UHID_CLOSE, UHID_STOP};
    event.type = input.ConsumeBool() ? input.PickValueInArray(kTypes) : input.ConsumeIntegral<std::uint32_t>();
    const std::vector<std::uint8_t> payload =
        input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, sizeof event.u));
    if (!payload.empty()) std::memcpy(&event.u, payload.data(), payload.size());
    if (event.type == UHID_SET_REPORT && input.ConsumeBool()) {
      // Mostly a report naming its own ID, so the firmware's side is reached.
      event.u.set_report.data[0] = event.u.set_report.rnum;
    }
    const std::size_t length = input.ConsumeBool()
                                   ? sizeof event
                                   : input.ConsumeIntegralInRange<std::size_t>(0, sizeof event);
    if (input.ConsumeIntegralInRange<int>(0, 15) == 0) handler.SetSilent(!handler.silent());
    clock.Advance(input.ConsumeIntegralInRange<std::uint64_t>(0, 5000));
    const auto reply = handler.Handle(event, length);
    const bool whole =
        length >= sizeof event.type +
                      (event.type == UHID_GET_REPORT ? sizeof(uhid_get_report_req) : sizeof(uhid_set_report_req));
    const bool asks = event.type == UHID_GET_REPORT || event.type == UHID_SET_REPORT;
    FUZZ_CHECK(reply.has_value() == (asks && whole && !handler.silent()));
    if (!reply) continue;
    if (event.type == UHID_GET_REPORT) {
      FUZZ_CHECK(reply->type == UHID_GET_REPORT_REPLY);
      FUZZ_CHECK(reply->u.get_report_reply.id == event.u.get_report.id);
      FUZZ_CHECK(reply->u.get_report_reply.size <= UHID_DATA_MAX);
      if (reply->u.get_report_reply.err == 0) FUZZ_CHECK(reply->u.get_report_reply.size > 0);
    } else {
      FUZZ_CHECK(reply->type == UHID_SET_REPORT_REPLY);
      FUZZ_CHECK(reply->u.set_report_reply.id == event.u.set_report.id);
    }
  }
}

void CheckOptions(FuzzedDataProvider& input) {
  static constexpr const char* kWords[] = {"--product", "--scenario", "--silent", "--help", "-h", ""};
  std::vector<std::string> strings;
  for (int n = input.ConsumeIntegralInRange<int>(0, kMaxArguments); n > 0; --n) {
    strings.push_back(input.ConsumeBool() ? std::string(input.PickValueInArray(kWords))
                                          : input.ConsumeRandomLengthString(kMaxTextBytes));
  }
  const std::vector<std::string_view> arguments(strings.begin(), strings.end());
  const auto result = ombrel::uhid::ParseBridgeOptions(arguments);
  FUZZ_CHECK(result.options.has_value() == result.error.empty());
  if (result.options && result.options->product) {
    FUZZ_CHECK(result.options->product->size() <= ombrel::uhid::kMaxProductBytes);
  }
}

void CheckCommands(FuzzedDataProvider& input) {
  ombrel::uhid::CommandLineSplitter splitter;
  std::string sent;
  std::vector<std::string> lines;
  for (int n = input.ConsumeIntegralInRange<int>(0, 8); n > 0; --n) {
    const std::string chunk = input.ConsumeBool() ? std::string(input.ConsumeIntegralInRange<std::size_t>(0, 600), 'p')
                                                  : input.ConsumeRandomLengthString(kMaxTextBytes);
    sent += chunk;
    for (std::string& line : splitter.Append(chunk)) lines.push_back(std::move(line));
  }
  // The lines every "\n" sent so far ends, each cut to the longest kept.
  std::vector<std::string> expected;
  std::size_t start = 0;
  for (std::size_t end = sent.find('\n'); end != std::string::npos; end = sent.find('\n', start)) {
    expected.push_back(sent.substr(start, std::min(end - start, ombrel::uhid::kMaxCommandLineBytes)));
    start = end + 1;
  }
  FUZZ_CHECK(lines == expected);
  for (const std::string& line : lines) {
    if (const auto command = ombrel::uhid::ParseBridgeCommand(line)) {
      FUZZ_CHECK(line.find(ombrel::uhid::BridgeCommandName(*command)) != std::string::npos);
    }
  }
}

void CheckAnnouncedNames(FuzzedDataProvider& input) {
  const std::string product = input.ConsumeRandomLengthString(kMaxTextBytes);
  const std::string serial = input.ConsumeRandomLengthString(kMaxTextBytes);
  const std::string fitted = ombrel::uhid::FitProductName(product);
  FUZZ_CHECK(fitted.size() <= ombrel::uhid::kMaxProductBytes);
  FUZZ_CHECK(CutOnBoundary(product, fitted));
  const auto created =
      ombrel::uhid::CreateDeviceEvent(product, ombrel::uhid::OmbrelReportDescriptor(), serial);
  FUZZ_CHECK(created.has_value());
  const auto& request = created->u.create2;
  const std::string name(reinterpret_cast<const char*>(request.name),
                         strnlen(reinterpret_cast<const char*>(request.name), sizeof request.name));
  const std::string uniq(reinterpret_cast<const char*>(request.uniq),
                         strnlen(reinterpret_cast<const char*>(request.uniq), sizeof request.uniq));
  FUZZ_CHECK(name.size() < sizeof request.name && uniq.size() < sizeof request.uniq);
  if (product.find('\0') == std::string::npos) FUZZ_CHECK(name == fitted);
  if (serial.find('\0') == std::string::npos) FUZZ_CHECK(CutOnBoundary(serial, uniq));
  const auto input_report = ombrel::uhid::InputReportEvent(input.ConsumeBytes<std::uint8_t>(
      input.ConsumeIntegralInRange<std::size_t>(0, UHID_DATA_MAX + 8)));
  if (input_report) FUZZ_CHECK(input_report->u.input2.size <= UHID_DATA_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  CheckOptions(input);
  CheckCommands(input);
  CheckAnnouncedNames(input);
  CheckEvents(input);
  return 0;
}
