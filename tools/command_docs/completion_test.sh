#!/usr/bin/env bash
# What a shell offers at Tab with the generated completion loaded, for a table
# of command lines.
#
#   completion_test.sh bash|zsh|fish SCRIPT
#
# Exits 77 (skipped) where the shell is not installed.
set -uo pipefail
shell=$1
script=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
command -v "$shell" >/dev/null || { echo "$shell not installed: skipped"; exit 77; }
[[ -f $script ]] || { echo "no $script: build it first"; exit 1; }

# The words bash's completion offers, one a line, sorted; the last word is
# the one being completed ("" after a blank, "=" right after --option=).
bash_offers() {
  bash --norc --noprofile -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _pvns pvns "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' - "$script" "$@" | sort
}

# The same from fish and zsh, given the line as typed.
fish_offers() {
  fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$script" "$1" | cut -f1 | sort
}
zsh_offers() {
  zsh -f "$here/zsh_offers.zsh" "$script" "$1"
}

# A folder of one file, for what completes file names.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/records.csv"
cd "$work" || exit 1

failures=0
# expect "WORDS OFFERED" WORD...: the offered words, in sorted order, blank-separated.
expect() {
  local wanted=$1
  shift
  local got
  case $shell in
    bash) got=$(bash_offers "$@" | paste -sd' ') ;;
    fish) got=$(fish_offers "$*" | paste -sd' ') ;;
    zsh) got=$(zsh_offers "$*" | paste -sd' ') ;;
  esac
  if [[ $got != "$wanted" ]]; then
    echo "FAIL: '$*' offers '$got', not '$wanted'"
    failures=$((failures + 1))
  fi
}

case $shell in
  bash)
    expect "loan" pvns lo
    expect "days-360 days-between" pvns days-
    expect "--version" pvns --ver
    expect "loan" pvns -- lo
    expect "" pvns --help ""
    expect "--solve" pvns tvm --so
    expect "fv n pmt pv rate" pvns tvm --solve ""
    expect "pmt pv" pvns tvm --solve p
    expect "fv n pmt pv rate" pvns tvm --sol ""
    expect "fv n pmt pv rate" pvns tvm --solve =
    expect "rate" pvns tvm --solve = r
    expect "--solve=rate" pvns tvm --solve=r
    expect "csv csv-results" pvns fv-sum --format c
    expect "csv-results" pvns loan --format csv-
    expect "--keep" pvns tvm --batch --ke
    expect "text" pvns irr -100 230 --format = t
    expect "1 12 2 4 6" pvns loan --per-year ""
    expect "--begin" pvns tvm --rate 6 --be
    expect "" pvns tvm --begin --rate 6 --be
    expect "--flow" pvns npv --flow 500 --fl
    expect "" pvns loan --per-year=12 --per
    expect "--principal" pvns loan --per-year 12 --pri
    expect "" pvns tvm --rate ""
    expect "" pvns tvm --begin ""
    expect "--help" pvns list --
    expect "" pvns nosuch --
    expect "" pvns irr -- --
    expect "--input" pvns tvm --in
    expect "csv jsonl" pvns tvm --batch --input ""
    expect "csv jsonl text" pvns tvm --batch --format ""
    expect "--format=csv --format=jsonl --format=text" pvns loan --batch=records.csv --format=
    expect "records.csv" pvns tvm --batch rec
    expect "--batch=records.csv" pvns tvm --batch=rec
    expect "records.csv" pvns xnpv --flows rec
    ;;
  fish | zsh)
    if [[ $shell == fish ]]; then
      fish --no-execute "$script" || { echo "FAIL: fish cannot read $script"; exit 1; }
    else
      zsh -n "$script" || { echo "FAIL: zsh cannot read $script"; exit 1; }
    fi
    expect "loan" "pvns lo"
    expect "days-360 days-between" "pvns days-"
    expect "--solve" "pvns tvm --so"
    expect "fv n pmt pv rate" "pvns tvm --solve "
    expect "csv csv-results" "pvns fv-sum --format c"
    expect "1 12 2 4 6" "pvns loan --per-year "
    expect "--begin" "pvns tvm --rate 6 --be"
    expect "csv jsonl" "pvns tvm --input "
    expect "csv jsonl text" "pvns tvm --batch --format "
    expect "records.csv" "pvns tvm --batch rec"
    expect "records.csv" "pvns xnpv --flows rec"
    ;;
  *)
    echo "no such shell here: $shell"
    exit 2
    ;;
esac
if ((failures > 0)); then
  echo "$failures of the $shell completions went wrong"
  exit 1
fi
echo "$shell completes pvns as expected"
