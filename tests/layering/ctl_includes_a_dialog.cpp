// SPDX-License-Identifier: GPL-3.0-or-later
// Built against ombrelctl's library: no dialog is in reach.
#include "measurements/patient_dialog.h"
