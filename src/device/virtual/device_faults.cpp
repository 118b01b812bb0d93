// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/virtual/device_faults.h"

#include <array>
#include <utility>

namespace ombrel::device {

namespace {

// Pairs each fault point with the name scenario files use for it. Both lookups below walk this one
// table, so the two directions cannot disagree.
struct FaultPointEntry {
  FaultPoint point;
  std::string_view name;
};

constexpr std::array<FaultPointEntry, 8> kFaultPointNames = {{
    {FaultPoint::ReadPath, "readPath"},
    {FaultPoint::ReadProduct, "readProduct"},
    {FaultPoint::Open, "open"},
    {FaultPoint::Close, "close"},
    {FaultPoint::OutputReport, "outputReport"},
    {FaultPoint::FeatureReport, "featureReport"},
    {FaultPoint::InputReport, "inputReport"},
    {FaultPoint::InterruptRead, "interruptRead"},
}};

}  // namespace

// A value missing from the table gets an empty view.
std::string_view FaultPointName(FaultPoint point) {
  for (const auto& entry : kFaultPointNames) {
    if (entry.point == point) return entry.name;
  }
  return {};
}

std::optional<FaultPoint> FaultPointFromName(std::string_view name) {
  for (const auto& entry : kFaultPointNames) {
    // The match is exact and case-sensitive, so "Open" is unknown where "open" is found.
    if (entry.name == name) return entry.point;
  }
  return std::nullopt;
}

void DeviceFaults::FailNext(FaultPoint point, std::uint32_t calls, HidStatus status,
                            std::optional<std::uint8_t> reportId) {
  // A count of zero adds no rule, rather than meaning every call.
  if (calls == 0) return;
  rules_.push_back({point, status, reportId, calls});
}

void DeviceFaults::FailAlways(FaultPoint point, HidStatus status,
                              std::optional<std::uint8_t> reportId) {
  rules_.push_back({point, status, reportId, std::nullopt});
}

void DeviceFaults::InjectInterruptReport(std::vector<std::uint8_t> report) {
  injectedReports_.push_back(std::move(report));
}

void DeviceFaults::Clear() {
  rules_.clear();
  lostReports_ = 0;
  injectedReports_.clear();
}

std::optional<HidStatus> DeviceFaults::Take(FaultPoint point,
                                            std::optional<std::uint8_t> reportId) {
  // Rules are tried in the order they were added, and the first match wins, so a FailAlways rule
  // shadows any later rule at its point. A rule with a report ID skips calls of another ID or of
  // none. Example: FailNext(Open, 2) then FailAlways(Open) fails two calls from the first rule,
  // which is then erased, and every later call from the second.
  for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
    if (rule->point != point) continue;
    if (rule->reportId && rule->reportId != reportId) continue;
    const HidStatus status = rule->status;
    if (rule->callsLeft && --*rule->callsLeft == 0) rules_.erase(rule);
    return status;
  }
  return std::nullopt;
}

bool DeviceFaults::TakeLostReport() {
  if (lostReports_ == 0) return false;
  --lostReports_;
  return true;
}

std::optional<std::vector<std::uint8_t>> DeviceFaults::TakeInjectedReport() {
  if (injectedReports_.empty()) return std::nullopt;
  std::vector<std::uint8_t> report = std::move(injectedReports_.front());
  injectedReports_.pop_front();
  return report;
}

}  // namespace ombrel::device
