// SPDX-License-Identifier: GPL-3.0-or-later
// Built against the core library alone: the dialogs' header is not in reach,
// so this must not compile.
#include "main_window/main_dialog.h"
