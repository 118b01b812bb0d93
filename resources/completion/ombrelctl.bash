# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for ombrelctl.
_ombrelctl() {
  local current previous words
  current="${COMP_WORDS[COMP_CWORD]}"
  previous="${COMP_WORDS[COMP_CWORD-1]}"
  local common="--device= --all --simulate --simulate= --hid-trace= --json --quiet --version --help"

  # The command words typed so far, options left out.
  words=()
  local word
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    [[ $word == -* ]] || words+=("$word")
  done

  if [[ $current == --* ]]; then
    local options="$common"
    case "${words[0]} ${words[1]}" in
      "set alarm") options+=" --on --off --dawn=on --dawn=off" ;;
      "set led") options+=" --red= --green= --blue=" ;;
      "set intensity") options+=" --min= --max=" ;;
      "measurements download") options+=" --list= --format= --no-archive --archive=" ;;
      "measurements erase") options+=" --yes --force --no-archive --archive=" ;;
      "history sync") options+=" --from= --archive=" ;;
      "history list" | "history export") options+=" --archive=" ;;
      "usage reset" | "battery reset") options+=" --yes" ;;
    esac
    case "${words[0]}" in
      show | get | set) options+=" --raw" ;;
      apply) options+=" --dry-run" ;;
    esac
    [[ ${words[0]} == selftest ]] && options+=" --step-timeout="
    case "$current" in
      --list=*) COMPREPLY=($(compgen -P --list= -W "sleep light both" -- "${current#--list=}")); return ;;
      --format=*) COMPREPLY=($(compgen -P --format= -W "table csv json" -- "${current#--format=}")); return ;;
      --simulate=* | --hid-trace=* | --from=*) COMPREPLY=($(compgen -P "${current%%=*}=" -f -- "${current#*=}")); return ;;
    esac
    COMPREPLY=($(compgen -W "$options" -- "$current"))
    [[ ${COMPREPLY[0]} == *= ]] && compopt -o nospace
    return
  fi

  case "${#words[@]}" in
    0) COMPREPLY=($(compgen -W "list show get set apply measurements usage battery selftest history help" -- "$current")) ;;
    1)
      case "${words[0]}" in
        set) COMPREPLY=($(compgen -W "clock alarm language sleep-induction melody light-therapy led intensity" -- "$current")) ;;
        get) COMPREPLY=($(compgen -W "clock alarm melody language sleep-induction light-therapy led intensity usage battery records" -- "$current")) ;;
        apply) COMPREPLY=($(compgen -f -- "$current")) ;;
        measurements) COMPREPLY=($(compgen -W "download erase" -- "$current")) ;;
        usage | battery) COMPREPLY=($(compgen -W "reset" -- "$current")) ;;
        history) COMPREPLY=($(compgen -W "list export report sync" -- "$current")) ;;
      esac
      ;;
    2)
      case "${words[0]} ${words[1]}" in
        "set clock") COMPREPLY=($(compgen -W "now" -- "$current")) ;;
        "set language") COMPREPLY=($(compgen -W "fr de en it sr hu" -- "$current")) ;;
        "set sleep-induction") COMPREPLY=($(compgen -W "10 20 30 40 50" -- "$current")) ;;
        "set melody") COMPREPLY=($(compgen -W "0 1 2 3 4 5 6" -- "$current")) ;;
        "set light-therapy") COMPREPLY=($(compgen -W "on off" -- "$current")) ;;
        "set led") COMPREPLY=($(compgen -W "off dawn rgb" -- "$current")) ;;
        "measurements erase") COMPREPLY=($(compgen -W "sleep light" -- "$current")) ;;
      esac
      ;;
  esac
}
complete -F _ombrelctl ombrelctl
