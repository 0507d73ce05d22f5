#!/usr/bin/env bash
# Reproduces bench/RESULTS.md: builds the optimised program and its
# benchmarks (the release build), runs the Google Benchmark target and then
# the pty-level measurements of the real binary. Arguments go to
# bench/pty_bench.py (e.g. --markdown, --check, --idle 10).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target pvns pvns_bench
build/release/bench/pvns_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
python3 bench/pty_bench.py --binary build/release/src/pvns "$@"
