#!/usr/bin/env bash
# Reproduces bench/RESULTS.md: builds the optimised program and its
# benchmarks (the release build, or PVNS_BUILD_DIR configured like it), runs
# the Google Benchmark target and then the pty-level measurements of the real
# binary. Arguments go to bench/pty_bench.py (e.g. --markdown, --check).
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -n ${PVNS_BUILD_DIR:-} ]]; then
  build="$PVNS_BUILD_DIR"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DPVNS_WERROR="${PVNS_WERROR:-OFF}" >/dev/null
  cmake --build "$build" --target pvns pvns_bench
else
  build=build/release
  cmake --preset release >/dev/null
  cmake --build --preset release --target pvns pvns_bench
fi
"$build/bench/pvns_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
python3 bench/pty_bench.py --binary "$build/pvns" "$@"
