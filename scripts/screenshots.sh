#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders each dialog to docs/screenshots/ (offscreen); run after a layout change.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_dependencies.sh
cmake --preset release >/dev/null
cmake --build --preset release --target ombrel-screenshots
mkdir -p docs/screenshots
output="$(pwd)/docs/screenshots"
# From resources/, where the hardware test finds "Images/<name>.bmp".
(cd resources && LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "../build/release/src/ombrel-screenshots" "$output")
ls docs/screenshots
