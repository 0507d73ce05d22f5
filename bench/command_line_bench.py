#!/usr/bin/env python3
"""The command line's calculators, timed as a script meets them.

    bench/command_line_bench.py [--binary build/release/pvns] [--runs N] [--markdown]

Starts the real binary --runs times for each command (no terminal, output to a
pipe) and reports the median and the fastest wall time: `pvns --version` as the floor of
starting the process, a one-result command (`pvns fv-sum 1000 10 1 1`, as
text and as JSON), and a 40-year monthly loan schedule as CSV. The figures
beside the floor show what the calculation itself adds. Exit status 1 when a
command fails.
"""

import argparse
import statistics
import subprocess
import sys
import time

COMMANDS = [
    ("Start and --version (the floor)", ["--version"]),
    ("fv-sum 1000 10 1 1, as text", ["fv-sum", "1000", "10", "1", "1"]),
    ("fv-sum 1000 10 1 1, as JSON", ["fv-sum", "1000", "10", "1", "1", "--format", "json"]),
    ("40-year monthly loan schedule as CSV", ["loan", "5", "150000", "40", "6.5", "--format", "csv"]),
    ("40-year monthly loan schedule as text (both pages)", ["loan", "5", "150000", "40", "6.5"]),
]


def times_ms(binary, arguments, runs):
    times = []
    for _ in range(runs):
        started = time.perf_counter()
        done = subprocess.run([binary, *arguments], stdout=subprocess.PIPE, stderr=subprocess.PIPE, env={})
        times.append((time.perf_counter() - started) * 1000)
        if done.returncode != 0:
            sys.exit(f"pvns {' '.join(arguments)}: exit status {done.returncode}: {done.stderr.decode()}")
    return statistics.median(times), min(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/release/pvns")
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--markdown", action="store_true")
    options = parser.parse_args()

    figures = [(label, *times_ms(options.binary, arguments, options.runs)) for label, arguments in COMMANDS]
    floor, fastest_floor = figures[0][1], figures[0][2]
    # The fastest run is the least disturbed by other work on the machine.
    if options.markdown:
        print("| Command | Median | Above the floor | Fastest | Above the fastest floor |")
        print("|---|---|---|---|---|")
        for label, ms, fastest in figures:
            print(f"| {label} | {ms:.2f} ms | {ms - floor:+.2f} ms | {fastest:.2f} ms | {fastest - fastest_floor:+.2f} ms |")
    else:
        for label, ms, fastest in figures:
            print(f"{label:52} median {ms:6.2f} ms ({ms - floor:+.2f})  fastest {fastest:6.2f} ms "
                  f"({fastest - fastest_floor:+.2f})")


if __name__ == "__main__":
    main()
