// SPDX-License-Identifier: GPL-3.0-or-later
// A device library between the tool and the virtual Ombrel that keeps every
// report exchange in order (output and feature reports sent, input reports
// asked for), so a test states the exact sequence on the wire. A failed read
// leaves bytes behind, as a real library may: only the tool's status check
// keeps them out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "device/wrapping_hid_library.h"

namespace ombrel::testing {

struct Exchange {
  enum class Kind { Output, Feature, Input };
  Kind kind;
  std::vector<std::uint8_t> bytes;  // sent bytes, or the report as answered
  device::HidStatus status = device::kHidSuccess;

  std::uint8_t id() const { return bytes.empty() ? 0 : bytes[0]; }
  std::uint8_t at(std::size_t position) const {
    return position < bytes.size() ? bytes[position] : 0;
  }
};

class ExchangeRecorder final : public device::WrappingHidLibrary {
 public:
  explicit ExchangeRecorder(device::HidLibrary& inner) : WrappingHidLibrary(inner) {}

  std::vector<Exchange> exchanges;
  // Runs on every input report the device answered.
  std::function<void(std::span<std::uint8_t> report)> alterInputReport;
  // Replaces the byte count of every interrupt read the device answered.
  std::optional<std::uint32_t> claimedInterruptBytes;
  // The status of every interrupt read, in order.
  std::vector<device::HidStatus> interruptStatuses;
  // What a failed control read leaves in bytes 1 onward of its buffer.
  static constexpr std::uint8_t kLeftoverByte = 0x2A;
  // When set, the library gives no version and answers this status.
  std::optional<device::HidStatus> versionStatus;

  void Clear() { exchanges.clear(); }

  // "W01 W02 R08 R09 F11": W output, F feature, R input request, by ID.
  std::string Sequence() const;
  // The output and feature reports, in order.
  std::vector<Exchange> Sent() const;
  std::vector<Exchange> SentWithId(std::uint8_t id) const;
  std::vector<std::uint8_t> SentIds() const;

 protected:
  bool Before(device::HidCall& call) override;
  void After(device::HidCall& call) override;

 private:
  void ControlReadAnswered(device::HidCall& call);
  void InterruptReadAnswered(device::HidCall& call);

  // The ID the caller asked for in the control read under way.
  std::uint8_t wantedId_ = 0;
};

}  // namespace ombrel::testing
