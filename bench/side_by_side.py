#!/usr/bin/env python3
"""pvns side by side with what its users would run instead.

    bench/side_by_side.py [--binary build/release/pvns] [--core N] [--rounds N]
                          [--scale F] [--only NAME ...] [--markdown] [--check]

Each comparison runs the two programs in turn, A B A B, --rounds times, each
run pinned to one core (taskset -c N) with its output written to a file; the
outputs are checked to say the same (byte for byte where the rival writes the
same text, else every figure within its printed precision) before any time
counts. The figures are the medians and the minimums of the wall times, and
pvns's median over the rival's: below 1, pvns is faster. The rivals:

  - a CPython loop doing the same arithmetic over the same CSV (tvm, bond-price
    and amortize batches), or a pure-Python Newton iteration (irr, xirr);
  - mawk, named as such (not whatever `awk` is), for one calculation and for
    the schedules, printing the same bytes;
  - one batch on one core, for the same batch spread over four cores by GNU
    parallel (--pipepart --header : --keep-order --block -1: one part a core),
    with the CPU time of all the processes of each side beside the times.

--scale shrinks the data sets (0.01 for a quick look); --check gives exit
status 1 when a ratio misses its target. Needs python3, mawk, GNU time and,
for the last comparison, GNU parallel (Debian's `parallel`).
"""

import argparse
import csv
import datetime
import io
import os
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


# --- the rivals -------------------------------------------------------------

TVM_PY = r"""
import csv, sys
out = sys.stdout
out.write("pv,rate,n,pmt,fv\r\n")
rows = csv.reader(open(sys.argv[1], newline=""))
next(rows)
for pv, rate, n, pmt in rows:
    i = float(rate) / 100
    g = (1 + i) ** float(n)
    fv = -(float(pv) * g + float(pmt) * (g - 1) / i)
    out.write(f"{pv},{rate},{n},{pmt},{fv:.2f}\r\n")
"""

# Coupons every six months back from the maturity on the US 30/360 basis (a
# second 31st the 30th only after a 30th or 31st), the clean price at the
# yield, the last period at simple interest.
BOND_PY = r"""
import csv, sys, calendar
def shifted(y, m, d, back):
    months = y * 12 + (m - 1) - 6 * back
    yy, mm = divmod(months, 12)
    last = calendar.monthrange(yy, mm + 1)[1]
    eom = d == calendar.monthrange(y, m)[1]
    return yy, mm + 1, last if eom or d > last else d
def d360(a, b):
    (y1, m1, d1), (y2, m2, d2) = a, b
    feb_end = lambda y, m, d: m == 2 and d == calendar.monthrange(y, 2)[1]
    first = d1
    if feb_end(y1, m1, d1) and feb_end(y2, m2, d2): d2 = 30
    if d1 == 31 or feb_end(y1, m1, d1): d1 = 30
    if d2 == 31 and first >= 30: d2 = 30
    return (y2 - y1) * 360 + (m2 - m1) * 30 + (d2 - d1)
out = sys.stdout
out.write("settlement,maturity,coupon,yield,clean_price\r\n")
rows = csv.reader(open(sys.argv[1], newline=""))
next(rows)
for settlement, maturity, coupon, yld in rows:
    s = tuple(map(int, settlement.split("-")))
    y, m, d = map(int, maturity.split("-"))
    back = 1
    while shifted(y, m, d, back) > s: back += 1
    previous = shifted(y, m, d, back)
    a = d360(previous, s)
    c = float(coupon) / 2
    r = float(yld) / 200
    dsc = (180 - a) / 180
    if back == 1:
        dirty = (100 + c) / (1 + dsc * r)
    else:
        v = 1 / (1 + r)
        dirty = sum((c + (100 if k == back else 0)) * v ** (k - 1 + dsc) for k in range(1, back + 1))
    out.write(f"{settlement},{maturity},{coupon},{yld},{dirty - c * a / 180:.4f}\r\n")
"""

# Twelve monthly payments: the payment and each month's interest rounded to
# cents, ties away from zero, the last payment clearing the balance.
AMORTIZE_PY = r"""
import csv, sys
from decimal import Decimal, ROUND_HALF_UP
CENT = Decimal("0.01")
out = sys.stdout
out.write("record,number,payment,interest,principal,balance\r\n")
rows = csv.reader(open(sys.argv[1], newline=""))
next(rows)
for record, (principal, rate, years) in enumerate(rows, 1):
    p = Decimal(principal); yearly = Decimal(rate); r = yearly / 1200; n = int(years) * 12
    pay = (p * r / (1 - (1 + r) ** -n)).quantize(CENT, ROUND_HALF_UP)
    balance = p
    for k in range(1, n + 1):
        # balance * rate is exact, and a tie over 1200 is a short decimal: exact too
        interest = (balance * yearly / 1200).quantize(CENT, ROUND_HALF_UP)
        due = balance + interest if k == n else pay
        balance -= due - interest
        out.write(f"{record},{k},{due},{interest},{due - interest},{balance}\r\n")
"""

NEWTON_PY = r"""
import sys, math, datetime
dated = sys.argv[1] == "dated"
times, amounts = [], []
with open(sys.argv[2]) as f:
    for line in f:
        if dated:
            day, amount = line.split(",")
            times.append(datetime.date.fromisoformat(day).toordinal())
            amounts.append(float(amount))
        else:
            amounts.append(float(line))
if dated:
    times = [(t - times[0]) / 365 for t in times]
else:
    times = list(range(len(amounts)))
def npv(r):
    v = 0.0; dv = 0.0
    for t, a in zip(times, amounts):
        x = a * (1 + r) ** -t
        v += x; dv -= t * x / (1 + r)
    if not (math.isfinite(v) and math.isfinite(dv)): raise OverflowError
    return v, dv
# Newton's step, halved while it lands where a long series overflows.
r = 0.05
v, dv = npv(r)
for _ in range(200):
    step = v / dv
    while True:
        try:
            if r - step <= -1: raise OverflowError
            v, dv = npv(r - step)
            break
        except OverflowError:
            step /= 2
    r -= step
    if abs(step) < 1e-12: break
print(f"{r * 100:.4f}")
"""

FV_SUM_AWK = 'BEGIN { printf "future_value\\r\\n%.3f\\r\\n", 1000 * (1 + 10 / 100) ^ 1 }'

# A lender's schedule as amortize --format csv prints it, byte for byte.
SCHEDULE_AWK = r"""
function cents(x) { return (x < 0 ? -1 : 1) * int((x < 0 ? -x : x) * 100 + 0.5) / 100 }
BEGIN {
  r = rate / 100 / per; n = years * per
  pay = cents(p * r / (1 - (1 + r) ^ -n)); bal = p
  printf "number,payment,extra,interest,principal,balance\n"
  for (k = 1; k <= n; k++) {
    i = cents(bal * r); due = k == n ? bal + i : pay; pr = due - i; bal = cents(bal - pr)
    printf "%d,%.2f,0.00,%.2f,%.2f,%.2f\n", k, due, i, pr, bal
    tp += due; ti += i; tpr += pr
  }
  printf "total,%.2f,0.00,%.2f,%.2f,%.2f\n", tp, ti, tpr, bal
}
"""

# The classic yearly loan schedule in binary64: each year's payments, interest
# and principal, and the balance, per record.
LOAN_AWK = r"""
BEGIN { FS = ","; OFS = "," }
NR == 1 { print "record,year,annuity,interest,principal,outstanding"; next }
{
  f = $1; p = $2; y = $3; i = $4 / 100 / f; n = y * f
  pay = p * i / (1 - (1 + i) ^ -n); bal = p
  for (year = 1; year <= y; year++) {
    int_ = 0; pr = 0
    for (k = 0; k < f; k++) { it = bal * i; int_ += it; pr += pay - it; bal -= pay - it }
    printf "%d,%d,%.3f,%.3f,%.3f,%.3f\n", NR - 1, year, pay * f, int_, pr, (bal < 0 ? -bal : bal)
  }
}
"""

# --- data -------------------------------------------------------------------


def write(path, lines):
    with open(path, "w") as f:
        f.writelines(lines)


def tvm_data(path, count, r):
    write(path, ["pv,rate,n,pmt\n"] + [
        f"{r.randrange(100, 1000000)},{r.uniform(0.5, 15):.3f},{r.randrange(1, 480)},{-r.randrange(0, 5000)}\n"
        for _ in range(count)
    ])


def bond_data(path, count, r):
    base = datetime.date(2024, 1, 1)
    lines = ["settlement,maturity,coupon,yield\n"]
    for _ in range(count):
        s = base + datetime.timedelta(days=r.randrange(0, 3000))
        m = s + datetime.timedelta(days=r.randrange(30, 10000))
        lines.append(f"{s.isoformat()},{m.isoformat()},{r.uniform(0, 10):.3f},{r.uniform(0.5, 12):.3f}\n")
    write(path, lines)


def loan_data(path, count, r):
    write(path, ["principal,rate,years\n"] +
          [f"{r.randrange(1000, 1000000)},{r.uniform(1, 15):.2f},1\n" for _ in range(count)])


def classic_loan_data(path, count, r):
    write(path, ["per-year,principal,years,rate\n"] +
          [f"12,{r.randrange(1000, 999999)},{r.randrange(1, 30)},{r.uniform(1, 15):.2f}\n" for _ in range(count)])


def flows_data(path, count, r, two_changes):
    # The first flow buys the rest at 1 % a period; a last negative flow makes
    # a second sign change.
    amounts = [0.0] + [round(r.uniform(50, 150), 2) for _ in range(count - 1)]
    if two_changes:
        amounts[-1] = -5000.0
    amounts[0] = -round(sum(a * 1.01 ** -t for t, a in enumerate(amounts)), 2)
    write(path, [f"{a}\n" for a in amounts])


def dated_flows_data(path, count, r):
    # Two flows a day on average from 1900, the first buying the rest at 5 % a year.
    day = datetime.date(1900, 1, 1)
    days, amounts = [day], [0.0]
    for _ in range(count - 1):
        day += datetime.timedelta(days=r.randrange(0, 2))
        days.append(day)
        amounts.append(round(r.uniform(50, 150), 2))
    amounts[0] = -round(sum(a * 1.05 ** -((d - days[0]).days / 365) for d, a in zip(days, amounts)), 2)
    write(path, [f"{d.isoformat()},{a}\n" for d, a in zip(days, amounts)])


# --- checks -----------------------------------------------------------------


def rows_of(text):
    return list(csv.reader(io.StringIO(text)))


def column(header, key):
    """The last column named key, or ending in .key or :key (a result beside an input)."""
    found = [k for k, name in enumerate(header) if name == key or name.endswith("." + key) or name.endswith(":" + key)]
    if not found:
        raise SystemExit(f"no column {key!r} in {header}")
    return found[-1]


def same_figures(ours, theirs, pairs, tolerance, relative=1e-9):
    """Each (our column, their column) of every data row within tolerance."""
    a, b = rows_of(ours), rows_of(theirs)
    a = [row for row in a if row and row[0] not in ("record",) and row != a[0]]
    header_a = rows_of(ours)[0]
    b_header, b = b[0], b[1:]
    a = [row for row in a if "total" not in row]  # a schedule's total record, which the rivals leave out
    if len(a) != len(b):
        return f"{len(a)} rows against {len(b)}"
    for k, (x, y) in enumerate(zip(a, b)):
        for ours_key, theirs_key in pairs:
            u, v = x[column(header_a, ours_key)], y[column(b_header, theirs_key)]
            x_value, y_value = float(u.replace(",", "")), float(v)
            if abs(x_value - y_value) > tolerance + relative * abs(y_value):
                return f"row {k + 1}: {ours_key} {u} against {v}"
    return None


def same_bytes(ours, theirs):
    if ours == theirs:
        return None
    for k, (x, y) in enumerate(zip(ours.splitlines(), theirs.splitlines())):
        if x != y:
            return f"line {k + 1}: {x!r} against {y!r}"
    return f"{len(ours)} bytes against {len(theirs)}"


def same_rate(tolerance):
    def check(ours, theirs):
        rates = [float(line.split()[-2]) for line in ours.splitlines() if "%" in line]
        wanted = float(theirs.strip())
        return None if any(abs(r - wanted) <= tolerance for r in rates) else f"{rates[:4]} against {wanted}"
    return check


def without_repeated_headers(text):
    lines = text.splitlines(keepends=True)
    return lines[0] + "".join(line for line in lines[1:] if line != lines[0])


# --- running ----------------------------------------------------------------


def children_cpu():
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    return used.ru_utime + used.ru_stime


def timed(command, output, cores, memory=False):
    """Wall seconds of one run pinned to `cores`, its standard output in a file; its peak RSS in kB; and
    the CPU seconds of all its processes."""
    prefix = ["taskset", "-c", cores]
    report = output + ".time"
    if memory:
        prefix = ["/usr/bin/time", "-f", "%M", "-o", report] + prefix
    with open(output, "w") as out:
        cpu = children_cpu()
        started = time.perf_counter()
        done = subprocess.run(prefix + command, stdout=out, stderr=subprocess.PIPE)
        seconds = time.perf_counter() - started
        cpu = children_cpu() - cpu
    if done.returncode not in (0, 1):
        raise SystemExit(f"{' '.join(command)[:200]}: exit status {done.returncode}: {done.stderr.decode()[:300]}")
    peak = int(open(report).read().split()[-1]) if memory else 0
    return seconds, peak, cpu


class Comparison:
    def __init__(self, name, work, rival_name, ours, theirs, check, target, rounds=None, cores=None,
                 memory_target_kb=None):
        self.name, self.work, self.rival_name = name, work, rival_name
        self.ours, self.theirs, self.check, self.target = ours, theirs, check, target
        self.rounds, self.cores, self.memory_target_kb = rounds, cores, memory_target_kb


def run(c, rounds, core, folder):
    ours_out, theirs_out = os.path.join(folder, "ours"), os.path.join(folder, "theirs")
    ours_times, theirs_times, peaks, ours_cpu, theirs_cpu = [], [], [], [], []
    for k in range(c.rounds or rounds):
        seconds, peak, cpu = timed(c.ours, ours_out, c.cores or core, memory=c.memory_target_kb is not None)
        ours_times.append(seconds)
        peaks.append(peak)
        ours_cpu.append(cpu)
        seconds, _, cpu = timed(c.theirs, theirs_out, core)
        theirs_times.append(seconds)
        theirs_cpu.append(cpu)
        if k == 0:
            fault = c.check(open(ours_out).read(), open(theirs_out).read())
            if fault:
                raise SystemExit(f"{c.name}: the outputs differ: {fault}")
    ratio = statistics.median(ours_times) / statistics.median(theirs_times)
    # On cores others share, the CPU used says what the spreading itself costs apart from their load.
    c.cpu_medians = statistics.median(ours_cpu), statistics.median(theirs_cpu)
    return ours_times, theirs_times, ratio, max(peaks)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/release/pvns")
    parser.add_argument("--core", default=str(max(os.sched_getaffinity(0))))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--only", nargs="*")
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--check", action="store_true")
    options = parser.parse_args()
    for tool in ("mawk", "taskset", "/usr/bin/time"):
        if shutil.which(tool) is None:
            raise SystemExit(f"side_by_side: needs {tool}")
    pvns = os.path.abspath(options.binary)
    n = lambda count: max(10, int(count * options.scale))
    r = random.Random(20270103)
    folder = tempfile.mkdtemp(prefix="pvns-bench-")
    data = lambda name: os.path.join(folder, name)
    py = lambda script: ["python3", "-c", script]

    tvm_data(data("tvm.csv"), n(1000000), r)
    bond_data(data("bond.csv"), n(1000000), r)
    loan_data(data("loans.csv"), n(100000), r)
    classic_loan_data(data("classic.csv"), n(100000), r)
    flows_data(data("flows1.txt"), n(100000), r, two_changes=False)
    flows_data(data("flows2.txt"), n(100000), r, two_changes=True)
    dated_flows_data(data("dated.csv"), n(100000), r)
    flows = lambda name: [pvns, "irr", "--"] + open(data(name)).read().split()
    cores4 = ",".join(str(c) for c in sorted(os.sched_getaffinity(0))[-4:]) if len(os.sched_getaffinity(0)) >= 4 else None

    comparisons = [
        Comparison("tvm-batch", f"`tvm --batch`, {n(1000000):,} records", "CPython loop",
                   [pvns, "tvm", "--batch", data("tvm.csv")], py(TVM_PY) + [data("tvm.csv")],
                   lambda a, b: same_figures(a, b, [("fv", "fv")], 0.011), 1 / 5),
        Comparison("bond-price-batch", f"`bond-price --batch`, {n(1000000):,} records", "CPython loop",
                   [pvns, "bond-price", "--batch", data("bond.csv")], py(BOND_PY) + [data("bond.csv")],
                   lambda a, b: same_figures(a, b, [("clean_price", "clean_price")], 0.00011), 1 / 25),
        Comparison("amortize-batch", f"`amortize --batch`, {n(100000):,} 12-payment loans", "CPython loop",
                   [pvns, "amortize", "--batch", data("loans.csv")], py(AMORTIZE_PY) + [data("loans.csv")],
                   lambda a, b: same_figures(a, b, [("interest", "interest"), ("balance", "balance")], 0.0001),
                   1 / 5),
        Comparison("irr-one-change", f"`irr`, {n(100000):,} flows, one sign change", "pure-Python Newton",
                   flows("flows1.txt"), py(NEWTON_PY) + ["periodic", data("flows1.txt")], same_rate(0.00011), 1 / 5,
                   memory_target_kb=16 * 1024),
        Comparison("irr-two-changes", f"`irr`, {n(100000):,} flows, two sign changes", "pure-Python Newton",
                   flows("flows2.txt"), py(NEWTON_PY) + ["periodic", data("flows2.txt")], same_rate(0.00011), 1 / 5,
                   memory_target_kb=16 * 1024),
        Comparison("xirr", f"`xirr`, {n(100000):,} dated flows", "pure-Python Newton",
                   [pvns, "xirr", "--flows", data("dated.csv")], py(NEWTON_PY) + ["dated", data("dated.csv")],
                   same_rate(0.00011), 1 / 10),
        Comparison("fv-sum", "`fv-sum`, one calculation", "mawk",
                   [pvns, "fv-sum", "1000", "10", "1", "1", "--format", "csv"], ["mawk", FV_SUM_AWK],
                   lambda a, b: same_bytes(a.replace("\r\n", "\n"), b.replace("\r\n", "\n")), 1.1, rounds=300),
        Comparison("amortize-360", "`amortize` CSV, 360 rows", "mawk",
                   [pvns, "amortize", "--principal", "200000", "--rate", "6", "--years", "30", "--format", "csv"],
                   ["mawk", "-v", "p=200000", "-v", "rate=6", "-v", "years=30", "-v", "per=12", SCHEDULE_AWK],
                   same_bytes, 1.0, rounds=200),
        Comparison("amortize-99645", "`amortize` CSV, 99,645 rows", "mawk",
                   [pvns, "amortize", "--principal", "200000", "--rate", "6", "--years", "273", "--per-year", "365",
                    "--format", "csv"],
                   ["mawk", "-v", "p=200000", "-v", "rate=6", "-v", "years=273", "-v", "per=365", SCHEDULE_AWK],
                   same_bytes, 0.8, rounds=20),
        Comparison("classic-loan", f"classic `loan` batch, {n(100000):,} loans", "mawk (binary64)",
                   [pvns, "loan", "--batch", data("classic.csv")], ["mawk", LOAN_AWK, data("classic.csv")],
                   # binary32 on the one side, its error growing over the years: the same figures to three digits
                   lambda a, b: same_figures(a, b, [("annuity", "annuity")], 1, relative=1e-4), 1.2),
    ]
    if cores4 and shutil.which("parallel"):
        comparisons.append(Comparison(
            "parallel", f"`tvm --batch`, {n(1000000):,} records, GNU parallel on 4 cores", "one batch on one core",
            ["parallel", "--pipepart", "-a", data("tvm.csv"), "--header", ":", "--keep-order", "-j4", "--block", "-1",
             pvns, "tvm", "--batch"],
            [pvns, "tvm", "--batch", data("tvm.csv")],
            lambda a, b: same_bytes(without_repeated_headers(a), b), 1 / 3, cores=cores4))

    results = []
    for c in comparisons:
        if options.only and c.name not in options.only:
            continue
        ours, theirs, ratio, peak = run(c, options.rounds, options.core, folder)
        results.append((c, ours, theirs, ratio, peak))
        if not options.markdown:
            memory = f", peak {peak / 1024:.1f} MB" if c.memory_target_kb else ""
            print(f"{c.name:18} pvns median {statistics.median(ours) * 1000:9.1f} ms (min {min(ours) * 1000:9.1f}), "
                  f"{c.rival_name} {statistics.median(theirs) * 1000:9.1f} ms (min {min(theirs) * 1000:9.1f}): "
                  f"ratio {ratio:.3f}, target {c.target:.3f}{memory}", flush=True)
            if c.cores:
                print(f"{'':18} CPU of all processes: {c.cpu_medians[0] * 1000:.1f} ms against "
                      f"{c.cpu_medians[1] * 1000:.1f} ms", flush=True)
    if options.markdown:
        print("| Work | Against | pvns median (min) | Rival median (min) | pvns / rival | Target | Met |")
        print("|---|---|---|---|---|---|---|")
        for c, ours, theirs, ratio, peak in results:
            met = ratio <= c.target and (not c.memory_target_kb or peak <= c.memory_target_kb)
            memory = f", {peak / 1024:.1f} MB" if c.memory_target_kb else ""
            print(f"| {c.work} | {c.rival_name} | {statistics.median(ours) * 1000:.1f} ms ({min(ours) * 1000:.1f}){memory} "
                  f"| {statistics.median(theirs) * 1000:.1f} ms ({min(theirs) * 1000:.1f}) | {ratio:.3f} "
                  f"| ≤ {c.target:.3f} | {'yes' if met else 'no'} |")
    shutil.rmtree(folder)
    if options.check and any(ratio > c.target for c, _, _, ratio, _ in results):
        sys.exit(1)


if __name__ == "__main__":
    main()
