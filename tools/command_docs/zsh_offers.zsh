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
zpty -w shell "zstyle ':completion:*' menu no; bindkey '^I' complete-word; print READY"
zpty -r shell answer '*READY*'
# The line editor takes the keys in turn: the completion is over before the
# line is cleared and the last command read.
zpty -w -n shell "$line"$'\t'
zpty -w shell $'\C-u'"print DONE"
zpty -r shell answer '*DONE*'
zpty -d shell
sort -u $offered
rm -f $offered
