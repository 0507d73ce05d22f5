#!/usr/bin/env python3
"""A batch against a shell loop of single calls, on the real binary.

    bench/batch_bench.py [--binary build/release/pvns] [--records N] [--loop N] [--markdown]

For tvm (the payment of each loan, --solve pmt) and for the classic loan
calculator, writes --records random records (1,000,000 by default) to a CSV
file and times `pvns NAME --batch FILE` writing CSV to /dev/null, fastest of
three runs, on one core (the process is pinned to the core it starts on). It
reports records a second and the batch's peak resident memory, then runs a
shell loop that starts one `pvns NAME --OPTION VALUE ...` per record over the
first --loop records (1,000) and gives how many times faster the batch is.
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
# names) and a random record of values.
CASES = [
    (
        "tvm",
        ["--solve", "pmt"],
        ["pv", "rate", "n", "per-year"],
        lambda r: [str(r.randrange(1000, 1000000)), f"{r.uniform(0.5, 15):.2f}", str(r.randrange(12, 481)), "12"],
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
    ),
]


def write_records(path, header, record, count, seed):
    r = random.Random(seed)
    with open(path, "w") as file:
        file.write(",".join(header) + "\n")
        for _ in range(count):
            file.write(",".join(record(r)) + "\n")


def run_batch(binary, name, options, path):
    """Seconds and peak resident memory (KiB) of one batch run."""
    started = time.perf_counter()
    with open(os.devnull, "w") as null:
        child = subprocess.Popen(
            ["taskset", "-c", str(os.sched_getaffinity(0).pop()), binary, name, "--batch", path, *options],
            stdout=null,
            stderr=subprocess.PIPE,
            env={},
        )
        _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - started
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"pvns {name} --batch: exit status {code}: {child.stderr.read().decode()[:500]}")
    return seconds, usage.ru_maxrss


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
    parser.add_argument("--loop", type=int, default=1000)
    parser.add_argument("--markdown", action="store_true")
    options = parser.parse_args()

    rows = []
    with tempfile.TemporaryDirectory() as folder:
        for index, (name, arguments, header, record) in enumerate(CASES):
            path = os.path.join(folder, f"{name}.csv")
            write_records(path, header, record, options.records, seed=20261230 + index)
            runs = [run_batch(options.binary, name, arguments, path) for _ in range(3)]
            seconds = min(s for s, _ in runs)
            peak = max(m for _, m in runs)
            loop = run_loop(options.binary, name, arguments, header, path, min(options.loop, options.records))
            per_second = options.records / seconds
            loop_per_second = min(options.loop, options.records) / loop
            rows.append((name, per_second, peak, loop_per_second, per_second / loop_per_second))

    if options.markdown:
        print(f"| Batch of {options.records:,} records, CSV out | Records a second | Peak resident memory "
              f"| Shell loop of single calls | Batch / loop |")
        print("|---|---|---|---|---|")
        for name, per_second, peak, loop_per_second, ratio in rows:
            print(f"| `{name}` | {per_second:,.0f} | {peak / 1024:.1f} MB | {loop_per_second:,.0f} a second "
                  f"| {ratio:,.0f} |")
    else:
        for name, per_second, peak, loop_per_second, ratio in rows:
            print(f"{name:6} {per_second:12,.0f} records/s  peak {peak / 1024:5.1f} MB  "
                  f"shell loop {loop_per_second:8,.0f}/s  batch {ratio:,.0f} times faster")


if __name__ == "__main__":
    main()
