#!/usr/bin/env bash
# A batch spread over cores by GNU parallel, as the README shows it, holds the
# records one batch gives, in the same order: each part starts with the header
# line, which is dropped past the first, and refused records keep their place.
#
#   parallel_batch_test.sh PVNS
set -uo pipefail
pvns=$1
command -v parallel >/dev/null || { echo "GNU parallel is not installed (Debian's parallel)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work  # parallel keeps its state under $HOME

# Three thousand loans, every 97th with a rate that is no number and every
# 89th with one out of range.
awk 'BEGIN {
  print "pv,rate,n,pmt"
  srand(20270103)
  for (k = 1; k <= 3000; k++) {
    rate = sprintf("%.3f", 0.5 + 14 * rand())
    if (k % 97 == 0) rate = "abc"
    if (k % 89 == 0) rate = "-150"
    pv = int(100 + 999900 * rand())
    printf "%s,%s,%d,%d\n", pv, rate, 1 + int(479 * rand()), -int(5000 * rand())
  }
}' >"$work/loans.csv"

"$pvns" tvm --batch "$work/loans.csv" >"$work/one" 2>/dev/null
# A rate that is no number gives its record, and the batch, the single call's status 2.
[[ $? == 2 ]] || { echo "the single batch should exit 2 for its records whose rate is no number"; exit 1; }
header=$(head -n 1 "$work/one")

failures=0
one_header() { awk -v header="$header" 'NR == 1 || $0 != header'; }
check() {
  local name=$1
  shift
  "$@" 2>/dev/null >"$work/parts"
  # Cut into parts, or the case shows nothing.
  (($(grep -cxF "$header" "$work/parts") > 1)) || { echo "FAIL $name: one part only"; failures=$((failures + 1)); return; }
  one_header <"$work/parts" >"$work/spread"
  if cmp -s "$work/one" "$work/spread"; then
    echo "ok   $name"
  else
    echo "FAIL $name: $(diff "$work/one" "$work/spread" | head -n 4)"
    failures=$((failures + 1))
  fi
}
check "--pipe from standard input, four jobs" \
  sh -c 'parallel --will-cite --pipe --header : --keep-order --block 20k -j4 "$0" tvm --batch <"$1"' "$pvns" "$work/loans.csv"
check "--pipepart on the file, four jobs" \
  parallel --will-cite --pipepart -a "$work/loans.csv" --header : --keep-order --block 20k -j4 "$pvns" tvm --batch
check "--pipepart on the file, one part a job" \
  parallel --will-cite --pipepart -a "$work/loans.csv" --header : --keep-order --block -1 -j4 "$pvns" tvm --batch
check "-S : (this machine as a server)" \
  parallel --will-cite --pipepart -a "$work/loans.csv" --header : --keep-order --block -4 -S : "$pvns" tvm --batch
((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
