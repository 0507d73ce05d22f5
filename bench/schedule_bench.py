#!/usr/bin/env python3
"""A loan schedule on the command line, timed against awk and measured for memory.

    bench/schedule_bench.py [--binary build/release/pvns] [--runs N] [--markdown] [--check]

Time: the 30-year monthly schedule as CSV (`pvns amortize --principal 200000
--rate 6 --years 30 --format csv`, 361 records and the total) against an awk
script that computes and prints the same schedule, run in turn, --runs times
each, output to a pipe. The ratio is pvns's median over awk's (target: at most
1.0).

Memory: the peak resident set of the 99,645-payment schedule (`--years 273
--per-year 365`) as CSV and as JSON (target: at most 8 MB each), as GNU time
(/usr/bin/time, Debian's `time`) reports it: a child's own account would count
the memory of this script, from which it was forked.

--check gives exit status 1 when a figure misses its target.
"""

import argparse
import statistics
import subprocess
import sys
import time

SCHEDULE = ["amortize", "--principal", "200000", "--rate", "6", "--years", "30", "--format", "csv"]
LONG = ["amortize", "--principal", "200000", "--rate", "6", "--years", "273", "--per-year", "365"]

# The same schedule: the payment and each period's interest rounded to cents,
# the last payment clearing the balance, CR LF records and a total record.
AWK = r"""
function cents(x) { return (x < 0 ? -1 : 1) * int((x < 0 ? -x : x) * 100 + 0.5) / 100 }
BEGIN {
  p = 200000; r = 6 / 1200; n = 360
  pay = cents(p * r / (1 - (1 + r) ^ -n)); bal = p
  printf "number,payment,interest,principal,balance\r\n"
  for (k = 1; k <= n; k++) {
    i = cents(bal * r); due = k == n ? bal + i : pay; pr = due - i; bal = cents(bal - pr)
    printf "%d,%.2f,%.2f,%.2f,%.2f\r\n", k, due, i, pr, bal
    tp += due; ti += i; tpr += pr
  }
  printf "total,%.2f,%.2f,%.2f,%.2f\r\n", tp, ti, tpr, bal
}
"""


def run_once(command):
    """Wall time in ms of one run, output to a pipe."""
    started = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env={})
    elapsed = (time.perf_counter() - started) * 1000
    if done.returncode != 0 or not done.stdout:
        sys.exit(f"{' '.join(command)}: exit status {done.returncode}")
    return elapsed


def peak_kb(command):
    """Peak resident set in kB of one run, its output thrown away."""
    done = subprocess.run(["/usr/bin/time", "-f", "%M", *command], stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, env={}, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)}: exit status {done.returncode}: {done.stderr}")
    return int(done.stderr.strip().splitlines()[-1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/release/pvns")
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--check", action="store_true")
    options = parser.parse_args()

    pvns_times, awk_times = [], []
    for _ in range(options.runs):
        pvns_times.append(run_once([options.binary, *SCHEDULE]))
        awk_times.append(run_once(["awk", AWK]))
    pvns_ms, awk_ms = statistics.median(pvns_times), statistics.median(awk_times)
    ratio = pvns_ms / awk_ms
    peaks = {fmt: max(peak_kb([options.binary, *LONG, "--format", fmt]) for _ in range(3)) for fmt in ("csv", "json")}

    rows = [
        ("30-year monthly schedule as CSV, pvns", f"{pvns_ms:.2f} ms (fastest {min(pvns_times):.2f})", "", ""),
        ("the same schedule, awk", f"{awk_ms:.2f} ms (fastest {min(awk_times):.2f})", "", ""),
        ("pvns / awk (medians)", f"{ratio:.2f}", "1.0", "yes" if ratio <= 1.0 else "no"),
    ]
    for fmt, kb in peaks.items():
        rows.append((f"99,645-payment schedule as {fmt.upper()}: peak RSS", f"{kb / 1024:.1f} MB", "8 MB",
                     "yes" if kb <= 8 * 1024 else "no"))
    if options.markdown:
        print("| Measure | Figure | Target | Met |")
        print("|---|---|---|---|")
        for row in rows:
            print("| " + " | ".join(row) + " |")
    else:
        for label, figure, target, met in rows:
            print(f"{label:48} {figure:28} {('target ' + target) if target else ''} {met}")
    if options.check and any(met == "no" for *_, met in rows):
        sys.exit(1)


if __name__ == "__main__":
    main()
