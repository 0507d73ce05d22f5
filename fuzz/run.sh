#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, then fuzzes them all at once for a bounded
# time, each from its committed corpus (fuzz/corpus/<target>/, never written
# to but with --merge).
#
#   fuzz/run.sh [--build-dir DIR] [--seconds N] [--build-only | --no-build] [--merge] [--werror] [target...]
#
# Targets: parse_number format_using date_value field_editor program
# command_line records (all by default). A crash leaves its input in DIR/artifacts/;
# add it to the corpus as a regression case once the fault is fixed. --merge
# then adds to the committed corpus the inputs found that reach new code (for
# a developer's longer runs; the test suite never writes there). --werror
# fails the build on a warning, as CI builds. Exits 77 (skipped) where
# clang++-14 is missing.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$root/build/fuzz"
seconds=20
mode=all
merge=no
werror=OFF
targets=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build-dir) build="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --build-only) mode=build; shift ;;
    --no-build) mode=run; shift ;;
    --merge) merge=yes; shift ;;
    --werror) werror=ON; shift ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[[ ${#targets[@]} -gt 0 ]] || targets=(parse_number format_using date_value field_editor program command_line records)

compiler="${PVNS_FUZZ_CXX:-clang++-14}"
if ! command -v "$compiler" >/dev/null; then
  echo "fuzz: $compiler not found, fuzzing skipped"
  exit 77
fi

if [[ $mode != run ]]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  # Several sources to a unit: the headers are read once for eight files.
  cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_UNITY_BUILD=ON -DPVNS_WERROR="$werror" >/dev/null
  cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/%/_fuzzer}"
fi
[[ $mode != build ]] || exit 0

for target in "${targets[@]}"; do
  if [[ ! -x $build/${target}_fuzzer ]]; then
    echo "fuzz: $build/${target}_fuzzer is not built" >&2
    exit 1
  fi
done

# One target: its report on standard output, its status as the exit status.
fuzz_one() {
  local target="$1"
  local binary="$build/${target}_fuzzer"
  local work="$build/work/$target"
  local artifacts="$build/artifacts"
  mkdir -p "$work" "$artifacts" "$here/corpus/$target"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                 -artifact_prefix="$artifacts/$target-")
  [[ -f $here/dict/$target.dict ]] && options+=(-dict="$here/dict/$target.dict")
  [[ $target == program || $target == field_editor || $target == command_line ]] && options+=(-max_len=2048)
  echo "fuzz: $target for ${seconds}s"
  # New inputs go to the work folder; the committed corpus is only read.
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$binary" "${options[@]}" "$work" "$here/corpus/$target" 2>"$build/$target.log"; then
    echo "fuzz: $target FAILED; its log:"
    grep -v '^#[0-9]*.*\(NEW\|REDUCE\|pulse\)' "$build/$target.log" | tail -n 80
    return 1
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb|^Done' "$build/$target.log" || true
  if [[ $merge == yes ]]; then
    # Edges only, not hit counts: a small corpus that keeps the coverage.
    "$binary" -merge=1 -use_counters=0 "$here/corpus/$target" "$work" 2>"$build/$target-merge.log"
    echo "fuzz: $target corpus now $(ls "$here/corpus/$target" | wc -l) inputs"
  fi
}

# All targets at once: the run takes the given seconds, not five times them.
pids=()
for target in "${targets[@]}"; do
  fuzz_one "$target" >"$build/$target.report" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$build/${targets[$i]}.report"
done
exit $status
