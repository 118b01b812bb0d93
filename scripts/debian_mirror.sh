#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the archive addresses of this machine's Debian entry, one a line: the
# URIs of the apt source of type deb whose suites name the release itself
# (bookworm, not bookworm-security), so a local mirror keeps being used.
# Usage: debian_mirror.sh [CODENAME]; exits 1 when no such entry is configured.
set -euo pipefail

codename=${1:-$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")}
sources_dir=${OMBREL_APT_SOURCES_DIR:-/etc/apt}

found=$(
  {
    # deb822 stanzas: fields up to a blank line, keys case-insensitive.
    for file in "$sources_dir"/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      awk -v want="$codename" '
        function flush() {
          if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " want " ") && enabled != "no")
            print uris
          types = suites = uris = enabled = ""
        }
        /^[[:space:]]*#/ { next }
        /^[[:space:]]*$/ { flush(); next }
        {
          key = tolower($1); sub(/:$/, "", key)
          value = $0; sub(/^[^:]*:[[:space:]]*/, "", value)
          if (key == "types") types = value
          else if (key == "suites") suites = value
          else if (key == "uris") uris = value
          else if (key == "enabled") enabled = tolower(value)
        }
        END { flush() }' "$file"
    done
    # One-line format: deb [options] URI SUITE COMPONENTS...
    for file in "$sources_dir"/sources.list "$sources_dir"/sources.list.d/*.list; do
      [ -f "$file" ] || continue
      sed -e 's/\[[^]]*\]//' "$file" |
        awk -v want="$codename" '$1 == "deb" && $3 == want { print $2 }'
    done
  } | tr ' ' '\n' | sed -e '/^$/d' -e 's:/*$::' | awk '!seen[$0]++'
)
if [ -z "$found" ]; then
  echo "debian_mirror.sh: no apt source of type deb for suite $codename in $sources_dir" >&2
  exit 1
fi
printf '%s\n' "$found"
