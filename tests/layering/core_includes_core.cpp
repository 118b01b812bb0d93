// SPDX-License-Identifier: GPL-3.0-or-later
// Built against the core library alone: its own headers are in reach.
#include "core/field_rules.h"
