#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors, AddressSanitizer
# and UBSan, and runs every test; then the Windows check and the Debian
# packages (built, linted, installed into a fresh root). With --plain, the
# same tests in a build without the sanitizers (quicker to build and run).
set -euo pipefail
cd "$(dirname "$0")/.."
# What the build needs first; the rest of the test and package sets (wine,
# MinGW, qemu, a kernel, PostgreSQL, debhelper: most of a new machine's
# install) goes in while the tree builds, and is all there before a test runs.
scripts/install_dependencies.sh test-build
mkdir -p build
install_log=build/install_dependencies.log
scripts/install_dependencies.sh test package >"$install_log" 2>&1 &
installing=$!

preset=asan
[ "${1:-}" = "--plain" ] && preset=ci

# Device strings are converted as UTF-8; the GUI tests need no display.
export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
built=0
{ cmake --preset "$preset" && cmake --build --preset "$preset"; } || built=$?
installed=0
wait "$installing" || installed=$?
cat "$install_log"
if [ "$installed" -ne 0 ]; then
  echo "test.sh: installing the test and package sets failed (above)" >&2
  exit "$installed"
fi
[ "$built" -eq 0 ] || exit "$built"
# One per core (OMBREL_TEST_JOBS to choose); the end-to-end and
# virtual-machine cases run alone, as they measure time against a real X
# server and a guest kernel.
ctest --preset "$preset" --timeout 300 --parallel "${OMBREL_TEST_JOBS:-$(nproc)}"

# The Debian packages, built and linted, then installed, run and purged in a
# fresh Debian 12 root (77: debootstrap cannot run here).
package_check() {
  scripts/package.sh || return
  local status=0
  tests/package/install_in_fresh_root.py --debs build/package --source . \
    --work build/package/fresh-root || status=$?
  if [ "$status" -eq 77 ]; then
    echo "Package install test: SKIPPED (see above)"
  elif [ "$status" -ne 0 ]; then
    return "$status"
  fi
}
# Beside the Windows check: much of either waits on wine, the network or
# dpkg, which leaves a core to the other. Its output follows the check's.
package_log=build/package-check.log
package_check >"$package_log" 2>&1 &
packaging=$!

# The tool built for Windows, tested under wine, packed and installed
# there. 77 means it could not run here.
windows_status=0
scripts/windows_check.sh || windows_status=$?
package_status=0
wait "$packaging" || package_status=$?
echo "== The Debian packages (log: $package_log)"
cat "$package_log"
if [ "$windows_status" -eq 77 ]; then
  echo "Windows check: SKIPPED (see above)"
elif [ "$windows_status" -ne 0 ]; then
  echo "test.sh: the Windows check failed (exit $windows_status, above)" >&2
  exit "$windows_status"
fi
if [ "$package_status" -ne 0 ]; then
  echo "test.sh: the package check failed (exit $package_status, above)" >&2
  exit "$package_status"
fi
