// SPDX-License-Identifier: GPL-3.0-or-later
// The service dialogs as the main dialog reaches them: it opens and closes
// them, stops the hardware test when the device goes, and hands the patient
// dialog its records. The dialogs implement these; the application object
// links them to the main dialog, so this folder needs none of theirs.
#pragma once

#include <cstdint>

#include "device/measurement_reports.h"
#include "ui/dialog.h"

namespace ombrel {

class TestDialogLink : public ui::Dialog {
 public:
  using ui::Dialog::Dialog;
  // The step of the running test; 0 when none runs.
  virtual std::uint8_t step() const = 0;
  // The test button was pressed and the test waits to start.
  virtual bool startRequested() const = 0;
  virtual void ResetTest() = 0;
  virtual void OnTestButton() = 0;
};

class PatientDialogLink : public ui::Dialog {
 public:
  using ui::Dialog::Dialog;
  // One record read for the dialog's transfer; false when it takes none.
  virtual bool TakeMeasurementRecord(std::uint8_t reportId,
                                     const device::MeasurementRecord& record) = 0;
};

}  // namespace ombrel
