# SPDX-License-Identifier: GPL-3.0-or-later
# Types a command line and Tab into an interactive zsh on a pseudo-terminal,
# with the completion of FOLDER on fpath, and prints what the completion
# system was given to offer for the word at the cursor, one per line, each
# line's answer ended by a line "--end--" (one zsh for all: compinit is slow).
# Usage: zsh -f zsh_harness.zsh FOLDER LINE...
zmodload zsh/zpty zsh/zselect
folder=$1
shift
work=$(mktemp -d) || exit 1
# A dump kept between runs (ZSH_HARNESS_DUMP) spares compinit's slow scan.
dump=${ZSH_HARNESS_DUMP:-$work/dump}
trap 'zpty -d shell 2>/dev/null; rm -rf $work' EXIT

zpty shell zsh -f -i
zpty -w shell "PS1= PROMPT= RPROMPT=; fpath=(${(q)folder} \$fpath); autoload -Uz compinit; compinit -u -C -d ${(q)dump}"
# Every match compadd keeps for the word, as the user's Tab would list it.
zpty -w shell "compadd() { local -a kept; builtin compadd -O kept \"\$@\"; print -rl -- \$kept >>$work/hits; builtin compadd \"\$@\"; }"
zpty -w shell "_harness_complete() { _main_complete; compstate[list]=''; compstate[insert]=''; print done >$work/done; }"
zpty -w shell "zle -C harness-complete complete-word _harness_complete; bindkey '^I' harness-complete"
zpty -w shell ": ready >$work/ready"
for i in {1..200}; do [[ -e $work/ready ]] && break; zselect -t 5; done
for line; do
  rm -f $work/hits $work/done
  zpty -w -n shell "$line"$'\t'
  for i in {1..400}; do [[ -e $work/done ]] && break; zselect -t 5; done
  [[ -e $work/done ]] || { print -u2 "zsh did not complete: $line"; exit 1; }
  [[ -e $work/hits ]] && sort -u $work/hits
  print -- --end--
  # Ctrl-U empties the line for the next one.
  zpty -w -n shell $'\C-u'
done
exit 0
