// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the control channel, one per line, as parsed from the
// text a client sends. Nothing here acts: the tool's executor does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "device/hid_library.h"
#include "device/measurement_reports.h"
#include "device/virtual/device_faults.h"

namespace ombrel::app {

// A virtual device: its position among the devices (from 1) or its path.
struct DeviceSelector {
  std::optional<std::uint32_t> position;
  std::string path;
  friend bool operator==(const DeviceSelector&, const DeviceSelector&) = default;
};

struct PlugCommand {
  DeviceSelector device;
  bool plug = true;  // false: unplug
  friend bool operator==(const PlugCommand&, const PlugCommand&) = default;
};

// The scenario file's default status for a fault: a device error.
inline constexpr device::HidStatus kDefaultFaultStatus = device::kHidDeviceError;

struct FailCallsCommand {
  DeviceSelector device;
  device::FaultPoint point = device::FaultPoint::Open;
  device::HidStatus status = kDefaultFaultStatus;
  std::optional<std::uint32_t> calls;  // none: every call
  std::optional<std::uint8_t> reportId;
  friend bool operator==(const FailCallsCommand&, const FailCallsCommand&) = default;
};

struct ClearFaultsCommand {
  DeviceSelector device;
  friend bool operator==(const ClearFaultsCommand&, const ClearFaultsCommand&) = default;
};

struct LoseReportsCommand {
  DeviceSelector device;
  std::uint32_t count = 0;
  friend bool operator==(const LoseReportsCommand&, const LoseReportsCommand&) = default;
};

struct ForeignReportCommand {
  DeviceSelector device;
  std::vector<std::uint8_t> report;
  friend bool operator==(const ForeignReportCommand&, const ForeignReportCommand&) = default;
};

struct AddMeasurementCommand {
  DeviceSelector device;
  std::uint8_t reportId = 0;  // 0x0F sleep induction, 0x10 light therapy
  device::MeasurementRecord record;
  friend bool operator==(const AddMeasurementCommand&, const AddMeasurementCommand&) = default;
};

struct MenuCommand {
  int command = 0;
  friend bool operator==(const MenuCommand&, const MenuCommand&) = default;
};

struct ConnectCommand {
  int entry = 1;  // from 1
  friend bool operator==(const ConnectCommand&, const ConnectCommand&) = default;
};

struct ControlQuery {
  int templateId = 0;
  int controlId = 0;
  friend bool operator==(const ControlQuery&, const ControlQuery&) = default;
};

// A named widget of a shown window that no dialog template describes (the
// history window, its dialogs): found by its object name.
struct WidgetQuery {
  std::string name;
  friend bool operator==(const WidgetQuery&, const WidgetQuery&) = default;
};

struct DialogsQuery {
  friend bool operator==(const DialogsQuery&, const DialogsQuery&) = default;
};

struct DevicesQuery {
  friend bool operator==(const DevicesQuery&, const DevicesQuery&) = default;
};

struct QuitCommand {
  friend bool operator==(const QuitCommand&, const QuitCommand&) = default;
};

using ControlCommand =
    std::variant<PlugCommand, FailCallsCommand, ClearFaultsCommand, LoseReportsCommand,
                 ForeignReportCommand, AddMeasurementCommand, MenuCommand, ConnectCommand,
                 ControlQuery, WidgetQuery, DialogsQuery, DevicesQuery, QuitCommand>;

// Why a line is refused; the texts are fixed, so nothing a client sends is
// ever echoed back.
struct ControlError {
  std::string reason;
  friend bool operator==(const ControlError&, const ControlError&) = default;
};

using ParsedControlLine = std::variant<ControlCommand, ControlError>;

// The longest foreign report a client may inject.
inline constexpr std::size_t kMaxForeignReportBytes = 64;

// Parses one line without its line end. Words are separated by spaces;
// numbers are decimal or 0x-prefixed hexadecimal.
ParsedControlLine ParseControlLine(std::string_view line);

}  // namespace ombrel::app
