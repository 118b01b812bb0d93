# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for ombrel, the Ombrel Configurator.

# Puts the candidates in COMPREPLY as readline replaces them: only the text
# after the last word-break character of the current word ('=' among them).
_ombrel_reply() {
  local current=$1
  shift
  local kept=${current##*[$COMP_WORDBREAKS]}
  local cut=$((${#current} - ${#kept}))
  COMPREPLY=()
  local candidate
  for candidate in "$@"; do
    [[ $candidate == "$current"* ]] && COMPREPLY+=("${candidate:cut}")
  done
  [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *[=/,] ]] && compopt -o nospace 2>/dev/null
  return 0
}

_ombrel() {
  # The whole word at the cursor: bash cuts COMP_WORDS at '='.
  local line=${COMP_LINE:0:COMP_POINT} words
  read -r -a words <<<"$line"
  local current=
  [[ $line == *[[:space:]] || ${#words[@]} -eq 0 ]] || current=${words[-1]}

  case "$current" in
    --simulate=* | --hid-trace=* | --control=* | --archive=* | --export-history=*)
      local prefix="${current%%=*}=" files=() file
      while IFS= read -r file; do
        [[ -d $file ]] && file+=/
        files+=("$prefix$file")
      done < <(compgen -f -- "${current#"$prefix"}")
      _ombrel_reply "$current" "${files[@]}"
      ;;
    --open=*)
      # A comma-separated list: complete the name after the last comma.
      local head=${current%"${current##*[=,]}"}
      _ombrel_reply "$current" "$head"{test,parameters,patient}
      ;;
    --connect=*) _ombrel_reply "$current" --connect={1,2,3,4,5,6,7,8,9} ;;
    -*)
      _ombrel_reply "$current" --simulate --simulate= --hid-trace= --control= --open= \
        --connect --connect= --exit-when-ready --history --archive= --export-history= \
        --device= --from= --to= --day-split= --print-udev-rule -h --help --help-all -v --version
      ;;
  esac
  return 0
}
complete -F _ombrel ombrel
