#!/usr/bin/env python3
"""A batch against a shell loop of single calls, on the real binary.

    bench/batch_bench.py [--binary build/release/pvns] [--records N] [--loan-records N] [--loop N] [--markdown]

For tvm (the payment of each loan, --solve pmt; --records, 1,000,000 by
default) and for the classic loan calculator (its payment and yearly
schedule, terms of 1 to 40 years, then monthly loans of one year;
--loan-records each, 100,000), writes random
records to a CSV file and times `pvns NAME --batch FILE` writing CSV to
/dev/null, fastest of three runs, on one core (the process is pinned to the
core it starts on). It reports records a second (and, for the loan, lines of
its schedules a second) and the batch's peak resident memory, then runs a
shell loop that starts one `pvns NAME --OPTION VALUE ...` per record over the
first --loop records (1,000) and gives how many times faster the batch is.
Needs GNU time (/usr/bin/time, Debian's package `time`) for the memory figure.
Exit status 1 when a run fails.
"""

import argparse
import os
import random
import resource
import subprocess
import sys
import tempfile
import time

# Each calculator: its options after the name, the CSV header (its inputs'
# names), a random record of values, and the lines a record writes.
CASES = [
    (
        "tvm",
        ["--solve", "pmt"],
        ["pv", "rate", "n", "per-year"],
        lambda r: [str(r.randrange(1000, 1000000)), f"{r.uniform(0.5, 15):.2f}", str(r.randrange(12, 481)), "12"],
        lambda record: 1,
    ),
    (
        "loan",
        [],
        ["per-year", "principal", "years", "rate"],
        lambda r: [
            r.choice(["1", "2", "4", "6", "12"]),
            str(r.randrange(1000, 1000000)),
            str(r.randrange(1, 41)),
            f"{r.uniform(1, 15):.2f}",
        ],
        # A row a year and the total.
        lambda record: int(record[2]) + 1,
    ),
    (
        "loan",
        [],
        ["per-year", "principal", "years", "rate"],
        lambda r: ["12", str(r.randrange(1000, 1000000)), "1", f"{r.uniform(1, 15):.2f}"],
        lambda record: 2,
    ),
]


def write_records(path, header, record, lines_of, count, seed):
    """Writes the records; yields the lines of output they give."""
    r = random.Random(seed)
    lines = 0
    with open(path, "w") as file:
        file.write(",".join(header) + "\n")
        for _ in range(count):
            values = record(r)
            lines += lines_of(values)
            file.write(",".join(values) + "\n")
    return lines


def run_batch(binary, name, options, path, folder):
    """Seconds and peak resident memory (KiB) of one batch run.

    The memory is GNU time's figure for the program alone: a child's own
    rusage from Python would count the interpreter it was forked from."""
    report = os.path.join(folder, "time")
    started = time.perf_counter()
    with open(os.devnull, "w") as null:
        done = subprocess.run(
            ["/usr/bin/time", "-f", "%M", "-o", report, "taskset", "-c", str(os.sched_getaffinity(0).pop()),
             binary, name, "--batch", path, *options],
            stdout=null,
            stderr=subprocess.PIPE,
            env={},
        )
    seconds = time.perf_counter() - started
    if done.returncode != 0:
        sys.exit(f"pvns {name} --batch: exit status {done.returncode}: {done.stderr.decode()[:500]}")
    with open(report) as file:
        peak = int(file.read().split()[-1])
    return seconds, peak


def run_loop(binary, name, options, header, path, count):
    """Seconds a shell loop of single calls takes over the first `count` records."""
    names = " ".join(f"--{column} \"${{v{k}}}\"" for k, column in enumerate(header))
    fields = " ".join(f"v{k}" for k in range(len(header)))
    script = (
        f"head -n {count + 1} \"$1\" | tail -n +2 | while IFS=, read -r {fields}; do "
        f"\"$2\" {name} {' '.join(options)} {names} --format csv || exit 1; done >/dev/null"
    )
    started = time.perf_counter()
    done = subprocess.run(["bash", "-c", script, "loop", path, binary], stderr=subprocess.PIPE, env={})
    if done.returncode != 0:
        sys.exit(f"shell loop of pvns {name}: exit status {done.returncode}: {done.stderr.decode()[:500]}")
    return time.perf_counter() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/release/pvns")
    parser.add_argument("--records", type=int, default=1000000)
    parser.add_argument("--loan-records", type=int, default=100000)
    parser.add_argument("--loop", type=int, default=1000)
    parser.add_argument("--markdown", action="store_true")
    options = parser.parse_args()

    rows = []
    with tempfile.TemporaryDirectory() as folder:
        for index, (name, arguments, header, record, lines_of) in enumerate(CASES):
            count = options.records if name == "tvm" else options.loan_records
            path = os.path.join(folder, f"{name}.csv")
            lines = write_records(path, header, record, lines_of, count, seed=20261230 + index)
            runs = [run_batch(options.binary, name, arguments, path, folder) for _ in range(3)]
            seconds = min(s for s, _ in runs)
            peak = max(m for _, m in runs)
            loop_count = min(options.loop, count)
            loop = run_loop(options.binary, name, arguments, header, path, loop_count)
            per_second = count / seconds
            loop_per_second = loop_count / loop
            rows.append((name, count, per_second, lines / seconds, peak, loop_per_second, per_second / loop_per_second))

    if options.markdown:
        print("| Batch, CSV out | Records | Records a second | Lines a second | Peak resident memory "
              "| Shell loop of single calls | Batch / loop |")
        print("|---|---|---|---|---|---|---|")
        for name, count, per_second, lines_per_second, peak, loop_per_second, ratio in rows:
            print(f"| `{name}` | {count:,} | {per_second:,.0f} | {lines_per_second:,.0f} | {peak / 1024:.1f} MB "
                  f"| {loop_per_second:,.0f} a second | {ratio:,.0f} |")
    else:
        for name, count, per_second, lines_per_second, peak, loop_per_second, ratio in rows:
            print(f"{name:6} {count:9,} records: {per_second:9,.0f} records/s ({lines_per_second:9,.0f} lines/s)  "
                  f"peak {peak / 1024:5.1f} MB  shell loop {loop_per_second:6,.0f}/s  batch {ratio:,.0f} times faster")


if __name__ == "__main__":
    main()
