// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/fault_injector.h"

#include <array>
#include <vector>

#include "device/hid_constants.h"
#include "device/measurement_reports.h"

namespace ombrel::testing {
namespace {

using device::FaultPoint;

// The eight points a fault can be armed at, chosen uniformly by both the one-shot and the
// permanent branch.
constexpr std::array<FaultPoint, 8> kFaultPoints{
    FaultPoint::ReadPath,    FaultPoint::ReadProduct,   FaultPoint::Open,
    FaultPoint::Close,       FaultPoint::OutputReport,  FaultPoint::FeatureReport,
    FaultPoint::InputReport, FaultPoint::InterruptRead,
};

// The statuses a one-shot fault makes its calls return, chosen uniformly. A permanent fault always
// uses kHidDeviceError instead.
constexpr std::array<device::HidStatus, 7> kFailures{
    device::kHidDeviceNotFound, device::kHidInvalidHandle, device::kHidDeviceError,
    device::kHidReadTimedOut,   device::kHidWriteTimedOut, device::kHidTransferFailed,
    device::kHidUnknownError,
};

// A targeted fault picks a report id from 1 up to and including this id.
constexpr std::uint8_t kHighestReportId = device::kReportMeasurementCommand;

}  // namespace

int FaultInjector::Below(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

// The roll 0–99 splits into a one-shot fault (0–54), a permanent fault (55–61), clearing faults
// (62–79), lost interrupt reports (80–85), a foreign interrupt report (86–91) and garbled answers
// (92–99).
std::string FaultInjector::Next() {
  const std::string path = BenchDevicePath(Below(2));
  device::DeviceFaults* faults = bench_.virtualLibrary.Faults(path);
  // With no device at the chosen path, nothing is armed and the roll is not drawn.
  if (faults == nullptr) return "no device at " + path;
  const int roll = Below(100);
  if (roll < 55) {
    const FaultPoint point = kFaultPoints[static_cast<std::size_t>(Below(kFaultPoints.size()))];
    const device::HidStatus status = kFailures[static_cast<std::size_t>(Below(kFailures.size()))];
    // The fault hits the next 1 to 4 matching calls.
    const auto calls = static_cast<std::uint32_t>(1 + Below(4));
    // Half of them only hit one report, so its neighbours in a sequence still pass.
    std::optional<std::uint8_t> reportId;
    // 1 + Below(kHighestReportId) spans 1 to kHighestReportId. For example, with a highest id of 5
    // it gives 1 to 5.
    if (Below(2) == 0) reportId = static_cast<std::uint8_t>(1 + Below(kHighestReportId));
    faults->FailNext(point, calls, status, reportId);
    return "fault " + path + " " + std::string(device::FaultPointName(point)) + " x" +
           std::to_string(calls) + " status " + std::to_string(status) +
           (reportId ? " report " + std::to_string(*reportId) : "");
  }
  if (roll < 62) {
    const FaultPoint point = kFaultPoints[static_cast<std::size_t>(Below(kFaultPoints.size()))];
    // Stays armed until a later roll reaches Clear for this device.
    faults->FailAlways(point, device::kHidDeviceError);
    return "fault " + path + " " + std::string(device::FaultPointName(point)) + " always";
  }
  if (roll < 80) {
    faults->Clear();
    return "faults cleared " + path;
  }
  if (roll < 86) {
    const auto count = static_cast<std::uint32_t>(1 + Below(5));
    // From 1 to 5 interrupt reports are lost.
    faults->LoseInterruptReports(count);
    return "lose " + std::to_string(count) + " interrupt reports " + path;
  }
  if (roll < 92) {
    // Another report kind, of any length, in the measurement stream.
    std::vector<std::uint8_t> report(
        static_cast<std::size_t>(Below(3 * device::kOmbrelReportSize)));
    for (auto& byte : report) byte = static_cast<std::uint8_t>(Below(256));
    // A first byte matching either record id is rewritten to kReportUsageIn. The injected report
    // therefore never carries a sleep-induction or light-therapy record id.
    if (!report.empty() && (report[0] == device::kReportSleepInductionRecord ||
                            report[0] == device::kReportLightTherapyRecord)) {
      report[0] = device::kReportUsageIn;
    }
    faults->InjectInterruptReport(report);
    return "foreign interrupt report of " + std::to_string(report.size()) + " bytes " + path;
  }
  const auto answers = static_cast<std::uint32_t>(1 + Below(3));
  // Garbling acts on the recorder rather than on one device, so the message names no path. A fresh
  // draw from the generator is passed along as the value for the garbling.
  bench_.recorder.GarbleNextAnswers(answers, random_());
  return "garble the next " + std::to_string(answers) + " answers";
}

}  // namespace ombrel::testing
