#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The shared archive from Windows: a PostgreSQL 15 server of its own on the
# loopback (password over TCP, as at a clinic), ombrelctl.exe under wine
# downloads the built-in simulated Ombrel into one database and the Linux
# ombrelctl into another; each reads its download back, and both must give
# the same uses. Usage: windows_psql_check.sh WINDOWS_BIN LINUX_CTL WINE
# Exits 77 when no PostgreSQL 15 server can be started here.
set -euo pipefail
windows_bin=$(realpath "$1")
linux_ctl=$(realpath "$2")
wine=$3
server_bin=/usr/lib/postgresql/15/bin
user=ombrel_check
password='Shared-archive-7'

[ -x "$server_bin/initdb" ] || { echo "No PostgreSQL 15 server (postgresql-15): the shared archive is not checked" >&2; exit 77; }
[ -f "$windows_bin/sqldrivers/qsqlpsql.dll" ] && [ -f "$windows_bin/libpq.dll" ] ||
  { echo "$windows_bin has no qsqlpsql.dll and libpq.dll: the Windows build has no shared archive" >&2; exit 1; }

work=$(mktemp -d)
as_server=()
# The server refuses to run as root.
if [ "$(id -u)" -eq 0 ]; then
  as_server=(runuser -u nobody --)
  chmod 777 "$work"
fi
stop_server() {
  [ -f "$work/data/postmaster.pid" ] && "${as_server[@]}" "$server_bin/pg_ctl" -D "$work/data" stop -m immediate >/dev/null 2>&1
  rm -rf "$work"
}
trap stop_server EXIT

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -p "$work/socket" && chmod 777 "$work/socket"
echo "$password" >"$work/password" && chmod 644 "$work/password"
"${as_server[@]}" "$server_bin/initdb" -D "$work/data" -U "$user" --pwfile="$work/password" \
  --auth-local=trust --auth-host=scram-sha-256 >"$work/initdb.log" 2>&1 ||
  { cat "$work/initdb.log" >&2; exit 1; }
"${as_server[@]}" "$server_bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -t 60 start \
  -o "-k $work/socket -p $port -c listen_addresses=127.0.0.1" >/dev/null ||
  { cat "$work/server.log" >&2; exit 1; }
for database in linux windows; do
  "${as_server[@]}" "$server_bin/psql" -q -h "$work/socket" -p "$port" -U "$user" -d postgres \
    -c "CREATE DATABASE $database" >/dev/null
done
# The password is the environment's, never on the command line.
export PGPASSWORD=$password
url() { echo "postgresql://$user@127.0.0.1:$port/$1"; }
masked() { sed -E 's/"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z"/"(download time)"/g' "$1"; }

mkdir -p "$work/out"
"$linux_ctl" --simulate measurements download --format=csv --archive="$(url linux)" >"$work/out/linux-download.csv"
"$linux_ctl" history list --json --archive="$(url linux)" >"$work/out/linux-history.json"
(cd "$work/out" &&
  "$wine" "$windows_bin/ombrelctl.exe" --simulate measurements download --format=csv \
    --archive="$(url windows)" >windows-download.csv 2>windows-download.err) ||
  { cat "$work/out/windows-download.err" >&2; echo "ombrelctl.exe could not download into the shared archive" >&2; exit 1; }
(cd "$work/out" &&
  "$wine" "$windows_bin/ombrelctl.exe" history list --json --archive="$(url windows)" \
    >windows-history.json 2>windows-history.err) ||
  { cat "$work/out/windows-history.err" >&2; echo "ombrelctl.exe could not read the shared archive back" >&2; exit 1; }

diff -u <(masked "$work/out/linux-download.csv") <(masked "$work/out/windows-download.csv") >&2 ||
  { echo "the download on Windows differs from Linux's (above)" >&2; exit 1; }
diff -u <(masked "$work/out/linux-history.json") <(masked "$work/out/windows-history.json") >&2 ||
  { echo "the shared archive read back on Windows differs from Linux's (above)" >&2; exit 1; }
# Stored on the server: the rows are there, read by the server's own client.
rows=$("${as_server[@]}" "$server_bin/psql" -qAt -h "$work/socket" -p "$port" -U "$user" -d windows \
  -c "SELECT count(*) FROM measurements" 2>&1) || rows=""
[[ "$rows" =~ ^[1-9][0-9]*$ ]] ||
  { echo "the server holds no measurements from ombrelctl.exe (SELECT count(*) FROM measurements: $rows)" >&2; exit 1; }
echo "ombrelctl.exe stored $rows measurements in PostgreSQL and read them back as Linux's ombrelctl does"
