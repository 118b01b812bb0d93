// SPDX-License-Identifier: GPL-3.0-or-later
// <windows.h> for the Windows files only, without the min/max macros and the
// rarely used parts; nothing that includes the window interface includes this.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
