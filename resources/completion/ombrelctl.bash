# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for ombrelctl.

# Attached devices' entries, only when ombrelctl answers at once: a slow or
# missing device must never hold the prompt.
_ombrelctl_devices() {
  local program=$1
  shift
  command -v "$program" >/dev/null 2>&1 || return 0
  timeout 1 "$program" "$@" list </dev/null 2>/dev/null | awk '$1 ~ /^[0-9]+$/ { print $1 }'
}

# The whole words up to the cursor: bash cuts COMP_WORDS at '=' and ':',
# and the options here are written with '='.
_ombrelctl_words() {
  local line=${COMP_LINE:0:COMP_POINT}
  read -r -a _ombrelctl_line <<<"$line"
  [[ $line == *[[:space:]] || ${#_ombrelctl_line[@]} -eq 0 ]] && _ombrelctl_line+=("")
}

# Puts the candidates in COMPREPLY as readline replaces them: only the text
# after the last word-break character of the current word.
_ombrelctl_reply() {
  local current=$1
  shift
  local kept=${current##*[$COMP_WORDBREAKS]}
  local cut=$((${#current} - ${#kept}))
  COMPREPLY=()
  local candidate
  for candidate in "$@"; do
    [[ $candidate == "$current"* ]] && COMPREPLY+=("${candidate:cut}")
  done
  [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *[=/] ]] && compopt -o nospace 2>/dev/null
  return 0
}

# File names after PREFIX (an option's "--name=" or nothing).
_ombrelctl_files() {
  local prefix=$1 current=$2
  local files=() file
  while IFS= read -r file; do
    [[ -d $file ]] && file+=/
    files+=("$prefix$file")
  done < <(compgen -f -- "${current#"$prefix"}")
  _ombrelctl_reply "$current" "${files[@]}"
}

_ombrelctl() {
  local _ombrelctl_line
  _ombrelctl_words
  local program=${_ombrelctl_line[0]}
  local current=${_ombrelctl_line[${#_ombrelctl_line[@]} - 1]}
  local typed=("${_ombrelctl_line[@]:1:${#_ombrelctl_line[@]}-2}")
  local common=(--device= --all --simulate --simulate= --hid-trace= --json --quiet -V --version --help)

  # The command words typed so far, options left out; the global device
  # options are kept for asking for the device list.
  local words=() sources=() word
  for word in "${typed[@]}"; do
    case "$word" in
      --simulate | --simulate=*) sources+=("$word") ;;
      -*) ;;
      *) words+=("$word") ;;
    esac
  done

  # The set item the cursor is in: items follow each other, each with its value.
  local item=
  if [[ ${words[0]} == set ]]; then
    local expect_value=0
    for word in "${words[@]:1}"; do
      if ((expect_value)); then
        expect_value=0
      else
        item=$word
        [[ $item != intensity ]] && expect_value=1
      fi
    done
  fi

  case "$current" in
    --list=*) _ombrelctl_reply "$current" --list={sleep,light,both}; return ;;
    --format=*) _ombrelctl_reply "$current" --format={table,csv,json}; return ;;
    --dawn=*) _ombrelctl_reply "$current" --dawn={on,off}; return ;;
    --simulate=* | --hid-trace=* | --from=* | --archive=*)
      _ombrelctl_files "${current%%=*}=" "$current"
      return
      ;;
    --device=*)
      local entries=() entry
      for entry in $(_ombrelctl_devices "$program" "${sources[@]}"); do
        entries+=("--device=$entry")
      done
      _ombrelctl_reply "$current" "${entries[@]}"
      return
      ;;
    -*)
      local options=("${common[@]}")
      case "${words[0]} ${words[1]}" in
        "measurements download") options+=(--list= --format= --no-archive --archive=) ;;
        "measurements erase") options+=(--yes --force --no-archive --archive=) ;;
        "history list") options+=(--archive=) ;;
        "history export") options+=(--device= --day-split= --archive=) ;;
        "history report") options+=(--device= --archive=) ;;
        "history lend") options+=(--device= --patient= --clinic-id= --from= --archive=) ;;
        "history sync") options+=(--from= --archive=) ;;
        "usage reset" | "battery reset") options+=(--yes) ;;
      esac
      case "${words[0]}" in
        show | get) options+=(--raw) ;;
        set)
          options+=(--raw)
          case "$item" in
            alarm) options+=(--on --off --dawn=) ;;
            led) options+=(--red= --green= --blue=) ;;
            intensity) options+=(--min= --max=) ;;
          esac
          ;;
        apply) options+=(--dry-run) ;;
        selftest) options+=(--step-timeout=) ;;
      esac
      _ombrelctl_reply "$current" "${options[@]}"
      return
      ;;
  esac

  local set_items=(clock alarm language sleep-induction melody light-therapy led intensity)
  case "${words[0]}" in
    "")
      _ombrelctl_reply "$current" list show get set apply measurements usage battery selftest history
      ;;
    set)
      if [[ -n $item && $item != intensity && ${#words[@]} -gt 1 && ${words[-1]} == "$item" ]]; then
        case "$item" in
          clock) _ombrelctl_reply "$current" now ;;
          language) _ombrelctl_reply "$current" fr de en it sr hu ;;
          sleep-induction) _ombrelctl_reply "$current" 10 20 30 40 50 ;;
          melody) _ombrelctl_reply "$current" 0 1 2 3 4 5 6 ;;
          light-therapy) _ombrelctl_reply "$current" on off ;;
          led) _ombrelctl_reply "$current" off dawn rgb ;;
        esac
      else
        _ombrelctl_reply "$current" "${set_items[@]}"
      fi
      ;;
    get)
      ((${#words[@]} == 1)) && _ombrelctl_reply "$current" "${set_items[@]}" usage battery records
      ;;
    apply)
      ((${#words[@]} == 1)) && _ombrelctl_files "" "$current"
      ;;
    measurements)
      case "${#words[@]} ${words[1]}" in
        "1 "*) _ombrelctl_reply "$current" download erase ;;
        "2 erase") _ombrelctl_reply "$current" sleep light ;;
      esac
      ;;
    usage | battery)
      ((${#words[@]} == 1)) && _ombrelctl_reply "$current" reset
      ;;
    history)
      case "${#words[@]} ${words[1]}" in
        "1 "*) _ombrelctl_reply "$current" list export report lend sync ;;
        "2 export" | "2 report") _ombrelctl_files "" "$current" ;;
      esac
      ;;
  esac
  return 0
}
complete -F _ombrelctl ombrelctl
