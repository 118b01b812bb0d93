# SPDX-License-Identifier: GPL-3.0-or-later
# Calls a bash completion function as readline does: sourced file, function,
# then COMP_WORDS COMP_CWORD COMP_LINE COMP_POINT from the environment; prints
# COMPREPLY one per line.
source "$1"
eval "COMP_WORDS=($HARNESS_WORDS)"
COMP_CWORD=$HARNESS_CWORD
COMP_LINE=$HARNESS_LINE
COMP_POINT=${#COMP_LINE}
COMPREPLY=()
"$2" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
printf '%s\n' "${COMPREPLY[@]}"
