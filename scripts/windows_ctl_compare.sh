#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ombrelctl.exe under wine against the Linux ombrelctl, on the same built-in
# simulated Ombrel: show, set, a download into an archive and the archive's
# export must give the same bytes and exit codes, but for the moments of the
# downloads (UTC times ending in Z), which differ by the seconds between runs.
# Usage: windows_ctl_compare.sh WINDOWS_BIN LINUX_CTL WINE
set -euo pipefail
windows_bin=$(realpath "$1")
linux_ctl=$(realpath "$2")
wine=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/linux" "$work/windows"

# The two runs' download times, which cannot be the same.
masked() { sed -E 's/"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z"/"(download time)"/g' "$1"; }

# One step: the same arguments on both sides, each in its own folder (the
# archive and the export are relative names, the same on both systems).
step() {
  local name=$1
  shift
  local linux_status=0 windows_status=0
  (cd "$work/linux" && "$linux_ctl" "$@" >"$name.out" 2>"$name.err") || linux_status=$?
  (cd "$work/windows" && "$wine" "$windows_bin/ombrelctl.exe" "$@" >"$name.out" 2>"$name.err") ||
    windows_status=$?
  if [ "$linux_status" -ne "$windows_status" ]; then
    echo "ombrelctl $*: exit $windows_status on Windows, $linux_status on Linux" >&2
    cat "$work/windows/$name.err" >&2
    return 1
  fi
  if ! diff -u <(masked "$work/linux/$name.out") <(masked "$work/windows/$name.out") >&2; then
    echo "ombrelctl $*: Windows' output differs from Linux's (above)" >&2
    return 1
  fi
  echo "ombrelctl $*: the same on Windows (exit $windows_status)"
}

same_file() {
  if ! diff -u <(masked "$work/linux/$1") <(masked "$work/windows/$1") >&2; then
    echo "$1: Windows' file differs from Linux's (above)" >&2
    return 1
  fi
  echo "$1: the same on Windows"
}

step show --simulate show --json
step set-language --simulate set language de --json
step set-alarm --simulate set alarm 06:45 --on --dawn=on
step set-refused --simulate set sleep-induction 15
step download --simulate measurements download --format=csv --archive=archive.sqlite
step download-again --simulate measurements download --format=csv --archive=archive.sqlite
step history-list history list --json --archive=archive.sqlite
step history-export history export uses.csv --archive=archive.sqlite
same_file uses.csv
step history-export-json history export uses.json --archive=archive.sqlite
same_file uses.json
# The export must hold the downloaded uses, not merely agree on nothing.
[ "$(wc -l <"$work/linux/uses.csv")" -gt 1 ] || { echo "uses.csv holds no use" >&2; exit 1; }
