// SPDX-License-Identifier: GPL-3.0-or-later
// Where `measurements download` hands each completely downloaded list to be
// archived. The history window's archive plugs in here; until it does, the
// command runs without one and says the lists were not archived.
#pragma once

#include <string>
#include <vector>

#include "device/measurement_reports.h"

namespace ombrel::ctl {

enum class MeasurementList { SleepInduction, LightTherapy };

// "sleep_induction" or "light_therapy", as the exports name them.
std::string_view MeasurementListName(MeasurementList list);

struct CompleteList {
  std::string deviceIdentity;  // the device path until the library gives serial numbers
  MeasurementList list = MeasurementList::SleepInduction;
  int clockCentury = 0;  // the device clock's: full year / 100 - 20
  // The whole list, in the order the device sent it.
  std::vector<device::MeasurementRecord> records;
};

class MeasurementArchiveSink {
 public:
  virtual ~MeasurementArchiveSink() = default;
  // Stores one complete list; false with `error` set when it was not stored.
  virtual bool StoreList(const CompleteList& list, std::string* error) = 0;
};

}  // namespace ombrel::ctl
