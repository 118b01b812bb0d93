// SPDX-License-Identifier: GPL-3.0-or-later
// A broken promise of the code under test. The abort makes libFuzzer keep
// the input as a crash artifact, whatever the build's NDEBUG.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
