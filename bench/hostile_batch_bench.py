#!/usr/bin/env python3
"""A batch's peak memory under input that would make it grow, on the real binary.

    bench/hostile_batch_bench.py [--binary build/release/pvns] [--megabytes N] [--markdown] [--check]

Each case feeds `pvns NAME --batch` on standard input, output thrown away,
and takes the peak resident set that GNU time (/usr/bin/time, Debian's
`time`) reports for it (target: at most 8 MB each, whatever the input's
length):

- a header, then a record of commas only, --megabytes long (200 by default);
- records each holding a quoted field of over a mebibyte with line breaks
  and record-like text in it;
- JSON Lines of a mebibyte of distinct keys a line, with how long they take;
- one record whose schedule has 99,645 payments, written as CSV and as JSON
  Lines.

--check gives exit status 1 when a figure misses its target.
"""

import argparse
import subprocess
import sys
import time

CHUNK = 1 << 20


def peak_kb(binary, arguments, chunks):
    """Peak resident set in kB and seconds of one run fed the chunks."""
    started = time.perf_counter()
    process = subprocess.Popen(["/usr/bin/time", "-f", "%M", binary, *arguments], stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env={})
    try:
        for chunk in chunks:
            process.stdin.write(chunk)
        process.stdin.close()
    except BrokenPipeError:
        pass
    err = process.stderr.read().decode(errors="replace")
    process.wait()
    seconds = time.perf_counter() - started
    return int(err.strip().splitlines()[-1]), seconds


def commas(megabytes):
    yield b"pv,rate,n,pmt\n"
    block = b"," * CHUNK
    for _ in range(megabytes):
        yield block


def quoted_fields(records):
    yield b"pv,rate,n,pmt\n"
    inside = b"1,2,3,4\n" * (CHUNK // 8 + 1)
    for _ in range(records):
        yield b'100,"' + inside + b'",10,0\n'


def distinct_keys(lines):
    keys = b"{" + b", ".join(b'"k%d": 1' % k for k in range(90000)) + b"}\n"
    for _ in range(lines):
        yield keys


def schedule_record(header, record):
    yield header + b"\n" + record + b"\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/release/pvns")
    parser.add_argument("--megabytes", type=int, default=200)
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--check", action="store_true")
    options = parser.parse_args()

    amortize = (b"principal,rate,years,per-year", b"200000,6,273,365")
    cases = [
        (f"{options.megabytes} MB record of commas (tvm, CSV)", ["tvm", "--batch", "--solve", "fv"],
         lambda: commas(options.megabytes)),
        ("20 quoted fields of 1 MiB with line breaks (tvm, CSV)", ["tvm", "--batch", "--solve", "fv"],
         lambda: quoted_fields(20)),
        ("20 JSON lines of 90,000 distinct keys (tvm)", ["tvm", "--batch", "--input", "jsonl"],
         lambda: distinct_keys(20)),
        ("99,645-payment schedule in a batch, CSV out", ["amortize", "--batch"],
         lambda: schedule_record(*amortize)),
        ("99,645-payment schedule in a batch, JSON Lines out", ["amortize", "--batch", "--format", "jsonl"],
         lambda: schedule_record(*amortize)),
    ]
    rows = []
    for label, arguments, chunks in cases:
        kb, seconds = max(peak_kb(options.binary, arguments, chunks()) for _ in range(3))
        rows.append((label, f"{kb / 1024:.1f} MB", f"{seconds:.2f} s", "8 MB", "yes" if kb <= 8 * 1024 else "no"))
    if options.markdown:
        print("| Input | Peak RSS | Time | Target | Met |")
        print("|---|---|---|---|---|")
        for row in rows:
            print("| " + " | ".join(row) + " |")
    else:
        for label, figure, seconds, target, met in rows:
            print(f"{label:56} {figure:>9} {seconds:>8}  target {target} {met}")
    if options.check and any(row[-1] == "no" for row in rows):
        sys.exit(1)


if __name__ == "__main__":
    main()
