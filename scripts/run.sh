#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release tree and starts the tool. It runs from resources/,
# because the hardware test loads Images/<name>.bmp from the working
# directory, and on virtual Ombrels unless a real one is attached.
# Arguments are passed to the tool: scripts/run.sh --open=parameters --connect
set -euo pipefail
repository="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repository"

scripts/install_dependencies.sh build

cmake --preset release >/dev/null
cmake --build --preset release

# An Ombrel's hidraw node: the HID bus ID holds its vendor and product.
ombrel_attached() {
  local uevent
  for uevent in /sys/class/hidraw/*/device/uevent; do
    [ -r "$uevent" ] || continue
    grep -qi '^HID_ID=[0-9a-f]*:000010C4:0000AA02$' "$uevent" && return 0
  done
  return 1
}

arguments=("$@")
asks_simulation=false
for argument in "${arguments[@]}"; do
  case "$argument" in --simulate | --simulate=*) asks_simulation=true ;; esac
done
if ! $asks_simulation && ! ombrel_attached; then
  echo "No Ombrel attached: running on virtual devices (--simulate)."
  arguments=(--simulate "${arguments[@]}")
fi

cd "$repository/resources"
exec "$repository/build/release/ombrel" "${arguments[@]}"
