#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors and runs every
# test. With --asan, the same tests in the AddressSanitizer + UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_dependencies.sh test

preset=ci
[ "${1:-}" = "--asan" ] && preset=asan

# Device strings are converted as UTF-8; the GUI tests need no display.
export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --timeout 300

# Once per CI run, not again under the sanitizers: the portable core built
# for Windows and tested under wine. 77 means it could not run here.
if [ "$preset" = ci ]; then
  status=0
  scripts/windows_check.sh || status=$?
  if [ "$status" -eq 77 ]; then
    echo "Windows check: SKIPPED (see above)"
  elif [ "$status" -ne 0 ]; then
    exit "$status"
  fi
fi
