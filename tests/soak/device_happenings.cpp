// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/device_happenings.h"

#include <vector>

#include "device/measurement_reports.h"

namespace ombrel::testing {
namespace {

// The device counts each list in one byte.
constexpr int kMostMeasurements = 255;

}  // namespace

// Draws uniformly from 0 to bound - 1 using the generator shared with the caller, so bound must be
// at least 1. For example, Below(4) gives 0, 1, 2 or 3.
int DeviceHappenings::Below(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

std::string DeviceHappenings::PlugOrUnplug() {
  // Device index 1 is chosen when Below(4) is 0, which is one time in four. Index 0 is chosen the
  // other three times.
  const std::string path = BenchDevicePath(Below(4) == 0 ? 1 : 0);
  // A successful Unplug means the device was in and is counted as an unplug. Otherwise the path is
  // plugged in, so each call flips the chosen device.
  if (bench_.virtualLibrary.Unplug(path)) {
    ++unplugs_;
    return "unplug " + path;
  }
  bench_.virtualLibrary.Plug(path);
  ++plugs_;
  return "plug " + path;
}

std::string DeviceHappenings::Next() {
  const std::string path = BenchDevicePath(Below(2));
  device::VirtualOmbrel* firmware = bench_.virtualLibrary.Firmware(path);
  // The roll 0–99 splits into new measurements (0–59), self-test behaviour (60–79) and a new
  // computer time (80–99).
  const int roll = Below(100);
  if (roll < 60) {
    const auto randomList = [this] {
      // One list in eight gets 0 to 255 records, using kMostMeasurements + 1 as the bound. The
      // rest get 0 to 11 records.
      std::vector<device::MeasurementRecord> list(
          static_cast<std::size_t>(Below(8) == 0 ? Below(kMostMeasurements + 1) : Below(12)));
      for (auto& record : list) {
        record = {static_cast<std::uint16_t>(Below(65536)),
                  static_cast<std::uint16_t>(Below(65536)), static_cast<std::uint8_t>(Below(256)),
                  static_cast<std::uint16_t>(Below(65536))};
      }
      return list;
    };
    auto sleepInduction = randomList();
    auto lightTherapy = randomList();
    const std::string counts =
        std::to_string(sleepInduction.size()) + "+" + std::to_string(lightTherapy.size());
    firmware->SetMeasurements(std::move(sleepInduction), std::move(lightTherapy));
    return "measurements " + counts + " on " + path;
  }
  if (roll < 80) {
    // The self-test acknowledges two times in three.
    const bool acknowledges = Below(3) != 0;
    firmware->SetAcknowledgesSelfTest(acknowledges);
    return std::string("self-test ") + (acknowledges ? "acknowledges" : "stays silent") + " on " +
           path;
  }
  // The computer's clock, around the edges the device's year bytes have.
  static constexpr int kYears[] = {2000, 2024, 2099, 2100, 2399};
  // The day is drawn from 1 to 31 whatever the month, the hour from 0 to 23, minutes and seconds
  // from 0 to 59, and the last field from 0 to 6.
  bench_.localTime = {kYears[Below(5)], 1 + Below(12), 1 + Below(31), Below(24),
                      Below(60),        Below(60),     Below(7)};
  return "local time year " + std::to_string(bench_.localTime.year);
}

}  // namespace ombrel::testing
