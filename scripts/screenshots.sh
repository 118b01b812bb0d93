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

# The history window and the first page of its PDF report, over an archive
# filled from the virtual Ombrels through ombrelctl.
cmake --build --preset release --target ombrel ombrelctl ombrel-history-screenshot
archive_dir=$(mktemp -d)
trap 'rm -rf "$archive_dir"' EXIT
build/release/ombrelctl --simulate --archive="$archive_dir/archive.sqlite" \
  measurements download >/dev/null
# English as history_window.png and history_report.png, then each language
# the window speaks under its locale as history_window_<code>.png and
# history_report_<code>.png.
for locale in C.UTF-8 fr_FR.UTF-8 de_DE.UTF-8 it_IT.UTF-8 sr_RS.UTF-8@latin hu_HU.UTF-8; do
  case "$locale" in
    C.UTF-8) suffix="" ;;
    *) suffix="_${locale%%_*}" ;;
  esac
  LC_ALL="$locale" QT_QPA_PLATFORM=offscreen build/release/src/ombrel-history-screenshot \
    "$archive_dir/archive.sqlite" "docs/screenshots/history_window$suffix.png"
  LC_ALL="$locale" build/release/ombrel --archive="$archive_dir/archive.sqlite" \
    --export-history="$archive_dir/report.pdf" --device=serial:VIRT-0001
  pdftoppm -png -r 70 -f 1 -l 1 -singlefile "$archive_dir/report.pdf" \
    "docs/screenshots/history_report$suffix"
done
