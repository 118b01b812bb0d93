// SPDX-License-Identifier: GPL-3.0-or-later
// Where `measurements download` hands each completely downloaded list to be
// archived: the archive of the patient dialog and the history window.
#pragma once

#include <string>
#include <vector>

#include "device/measurement_reports.h"

namespace ombrel::ctl {

enum class MeasurementList { SleepInduction, LightTherapy };

// "sleep_induction" or "light_therapy", as the exports name them.
std::string_view MeasurementListName(MeasurementList list);
// The list as messages name it, in the user's language ("sleep induction").
std::string MeasurementListWords(MeasurementList list);

struct CompleteList {
  std::string deviceIdentity;  // device::IdentifyDevice's key, as the patient dialog keeps it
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
  // The device's list was erased: later records are new uses.
  virtual bool NoteErased(const std::string& deviceIdentity, MeasurementList list,
                          std::string* error) = 0;
};

}  // namespace ombrel::ctl
