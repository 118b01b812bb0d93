#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under wine, as a clinic's deployment tool runs it: installs
# silently (/S) into Program Files\Ombrel, the installed ombrel.exe answers
# --version from its folder, the program list and the Start menu have their
# entries, the silent uninstall leaves nothing of it behind.
# Usage: windows_installer_check.sh BUILD WINE (WINEPREFIX set by the caller)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
wine=$2
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
version=$(sed -n 's/^project(ombrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
setup="$build/packages/ombrel-$version-windows-x64-setup.exe"
[ -f "$setup" ] || { echo "No installer at $setup: scripts/windows_package.sh makes it" >&2; exit 1; }

program_files=$("$wine" cmd /c echo %ProgramW6432% | tr -d '\r')
folder=$("$wine" winepath -u "$program_files\\Ombrel" | tr -d '\r')
start_menu=$("$wine" winepath -u "$("$wine" cmd /c echo %ProgramData% | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs\\Ombrel" | tr -d '\r')
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ombrel'
fail() {
  echo "Installer check: $*" >&2
  exit 1
}
# Each run waits for every process of the prefix: the uninstaller goes on from a copy of itself.
run() { "$wine" "$@"; "$wineserver" -w; }

# A previous run that failed half-way must not decide this one.
[ -x "$folder/uninstall.exe" ] && run "$folder/uninstall.exe" /S
rm -rf "$folder"

run "$setup" /S || fail "the silent install failed"
[ -f "$folder/ombrel.exe" ] || fail "nothing installed in $folder"
installed=$(cd "$folder" && "$wine" ./ombrel.exe --version | tr -d '\r')
[ "$installed" = "ombrel $version" ] || fail "the installed ombrel.exe --version said: $installed"
[ -f "$folder/sqldrivers/qsqlite.dll" ] && [ -f "$folder/platforms/qwindows.dll" ] &&
  [ -f "$folder/Images/RedCircle.bmp" ] || fail "the installed folder lacks Qt's plugins or the test's images"
for entry in "Ombrel Configurator.lnk" "Ombrel usage history.lnk"; do
  [ -f "$start_menu/$entry" ] || fail "no Start-menu entry $entry"
done
"$wine" reg query "$key" /v QuietUninstallString 2>/dev/null | grep -q 'uninstall.exe" /S' ||
  fail "no uninstaller in the program list"
echo "Installed silently into $program_files\\Ombrel: $installed, with its Start-menu entries"

uninstaller=$("$wine" reg query "$key" /v QuietUninstallString | tr -d '\r' |
  sed -n 's/.*REG_SZ *"\(.*\)" \/S$/\1/p')
run "$uninstaller" /S || fail "the silent uninstall failed"
[ ! -e "$folder" ] || fail "the uninstall left $(find "$folder" | head -5)"
[ ! -e "$start_menu" ] || fail "the uninstall left the Start-menu folder"
if "$wine" reg query "$key" >/dev/null 2>&1; then fail "the uninstall left its program-list entry"; fi
echo "Uninstalled silently: nothing left in Program Files\\Ombrel"
