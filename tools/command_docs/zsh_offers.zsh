# zsh_offers.zsh SCRIPT LINE: the words zsh's completion offers at Tab after
# LINE, one a line, with SCRIPT loaded. zsh completes only in its line editor,
# so an interactive zsh runs on a pseudo-terminal, and compadd, which every
# completion function adds its matches with, writes down the ones that match.
zmodload zsh/zpty || exit 1
script=$1
line=$2
offered=$(mktemp)
zpty shell zsh -f -i
zpty -w shell "PS1= RPROMPT=; autoload -Uz compinit && compinit -u -D && source ${(q)script}"
zpty -w shell "compadd() { if [[ \${@[1,(i)(-|--)]} == *-[OAD]* ]]; then builtin compadd \"\$@\"; return; fi;" \
  "local -a hits; builtin compadd -A hits \"\$@\"; (( \$#hits )) && print -rl -- \$hits >>${(q)offered};" \
  "builtin compadd \"\$@\"; }"
zpty -w shell "zstyle ':completion:*' menu no; bindkey '^I' complete-word"
# Keys reach the line editor only once it runs: before, the terminal reads
# them a line at a time, Ctrl+U its own. Each start of the editor says so, in
# words that no echo of what was typed shows.
zpty -w shell "zle-line-init() { print -n editing-\$((6 * 7)) }; zle -N zle-line-init"
zpty -r shell answer '*editing-42*'
# The editor takes the keys in turn: the completion is over before the line
# is cleared and the last command runs.
zpty -w -n shell "$line"$'\t'
zpty -w shell $'\C-u'"print done-\$((6 * 7))"
zpty -r shell answer '*done-42*'
zpty -d shell
sort -u $offered
rm -f $offered
