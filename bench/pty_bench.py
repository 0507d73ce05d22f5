#!/usr/bin/env python3
"""The real pvns in a pseudo-terminal, measured as a user's terminal meets it.

    bench/pty_bench.py [--binary build/release/pvns] [--idle SECONDS] [--runs N] [--markdown]

It starts the program in an 80 x 25 pty with TERM=xterm-256color and measures:
the time from start to the drawn title screen (median of --runs starts), the
bytes the terminal receives for the title screen, one typed digit, a main-menu
redraw and the farewell, CPU time and wake-ups while idle on the title screen
and in the main menu's field, and the peak resident memory. Each figure is
shown beside its target. Beside them, the bytes of one digit typed into
`dialog --inputbox` in the same pty, when dialog is installed (it says so when
it is not). Exit status 1 when the program could not be driven (or, with
--check, when a figure misses its target).
"""

import argparse
import fcntl
import os
import pty
import select
import shutil
import signal
import statistics
import struct
import sys
import termios
import time

QUIET = 0.3  # seconds without output that end a burst
# The title screen's clock writes once a second: its first drawing ends at a
# shorter silence.
TITLE_QUIET = 0.05


class Program:
    def __init__(self, binary, arguments=()):
        self.started = time.perf_counter()
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            env = dict(os.environ, TERM="xterm-256color")
            env.pop("NO_COLOR", None)
            env.setdefault("LANG", "C.UTF-8")
            os.execve(binary, [binary, *arguments], env)
        self.output = bytearray()
        self.ended = False
        self.rusage = None

    def read(self, timeout):
        """Bytes that arrive within `timeout`; b'' when none or at the end."""
        if self.ended:
            return b""
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return b""
        try:
            chunk = os.read(self.fd, 65536)
        except OSError:  # EIO: the program has closed the terminal
            chunk = b""
        if not chunk:
            self.ended = True
        self.output += chunk
        return chunk

    def burst(self, until=None, quiet=QUIET, limit=5.0):
        """Reads until the output has been quiet for `quiet` seconds (after
        `until` has appeared in it, when given). Returns the bytes and the
        time of the last one, relative to start."""
        start = len(self.output)
        last = None
        deadline = time.perf_counter() + limit
        seen = until is None
        while time.perf_counter() < deadline and not self.ended:
            chunk = self.read(quiet if seen else 0.05)
            if chunk:
                last = time.perf_counter() - self.started
                if not seen and until in self.output[start:]:
                    seen = True
            elif seen:
                break
        return bytes(self.output[start:]), last, seen

    def send(self, keys):
        os.write(self.fd, keys)

    def cpu_seconds(self):
        try:
            with open(f"/proc/{self.pid}/schedstat") as f:
                return int(f.read().split()[0]) / 1e9
        except (OSError, ValueError, IndexError):
            with open(f"/proc/{self.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def switches(self):
        """Voluntary context switches: each time the program went to sleep,
        so each wake-up (being preempted on a busy machine is not one)."""
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches"):
                    return int(line.split()[1])
        return 0

    def idle(self, seconds):
        """CPU share, wake-ups and bytes over `seconds` without a key."""
        cpu, woke, before = self.cpu_seconds(), self.switches(), len(self.output)
        deadline = time.perf_counter() + seconds
        while time.perf_counter() < deadline and not self.ended:
            self.read(max(0.0, deadline - time.perf_counter()))
        return ((self.cpu_seconds() - cpu) / seconds * 100, self.switches() - woke, len(self.output) - before)

    def wait(self, timeout=5.0):
        deadline = time.perf_counter() + timeout
        while time.perf_counter() < deadline:
            pid, status, rusage = os.wait4(self.pid, os.WNOHANG)
            if pid:
                self.rusage = rusage
                return True
            self.read(0.05)
        return False

    def kill(self):
        if self.rusage is None:
            os.kill(self.pid, signal.SIGKILL)
            _, _, self.rusage = os.wait4(self.pid, 0)
        os.close(self.fd)


TITLE_TEXT = b"Continue!"
MENU_TEXT = b"MAIN MENU"


def measure(binary, idle_seconds, runs):
    figures = {}

    starts = []
    for _ in range(runs):
        p = Program(binary)
        title, last, seen = p.burst(until=TITLE_TEXT, quiet=TITLE_QUIET)
        p.kill()
        if not seen:
            sys.exit(f"pty_bench: no title screen from {binary}; it wrote {bytes(p.output[:200])!r}")
        starts.append(last * 1000)
    figures["title"] = statistics.median(starts)
    figures["title_bytes"] = len(title)
    # What starting any program in the pty costs here (the fork of this
    # Python among it): the floor under the start-up figure.
    echo = shutil.which("echo") or "/bin/echo"
    floor = []
    for _ in range(runs):
        p = Program(echo)
        _, last, _ = p.burst(until=b"\n", quiet=TITLE_QUIET)
        p.kill()
        floor.append(last * 1000)
    figures["start_floor"] = statistics.median(floor)

    p = Program(binary)
    try:
        p.burst(until=TITLE_TEXT, quiet=TITLE_QUIET)
        figures["idle_title"] = p.idle(idle_seconds)
        p.send(b"x")
        menu, _, seen = p.burst(until=MENU_TEXT)
        if not seen:
            sys.exit("pty_bench: no main menu after a key on the title screen")
        figures["menu_first_bytes"] = len(menu)
        figures["idle_field"] = p.idle(idle_seconds)

        p.send(b"7")
        digit, _, _ = p.burst()
        figures["digit_bytes"] = len(digit)
        # The loan type menu, a refused type, and the main menu drawn again.
        p.send(b"\r")
        p.burst()
        p.send(b"9")
        p.burst()
        p.send(b"\r")
        redraw, _, seen = p.burst(until=MENU_TEXT)
        figures["menu_redraw_bytes"] = len(redraw) if seen else None

        with open(f"/proc/{p.pid}/status") as f:
            figures["hwm_kb"] = next(int(line.split()[1]) for line in f if line.startswith("VmHWM"))
        p.send(b"\x1b")
        farewell_start = len(p.output)
        ended = p.wait(10.0)
        while not p.ended:
            p.read(0.2)
        figures["farewell_bytes"] = len(p.output) - farewell_start if ended else None
    finally:
        p.kill()
    # VmHWM, not the rusage figure: that one carries the forked Python's own
    # peak across exec.
    figures["peak_rss_kb"] = figures["hwm_kb"]
    figures["dialog_digit_bytes"] = dialog_digit()
    return figures


def dialog_digit():
    """Bytes for one digit typed into dialog's input box, in the same pty;
    None when dialog is not installed."""
    dialog = shutil.which("dialog")
    if dialog is None:
        return None
    p = Program(dialog, ["--inputbox", "Amount", "8", "40"])
    try:
        p.burst(until=b"Amount")
        p.send(b"7")
        digit, _, _ = p.burst()
        p.send(b"\x1b")
        p.wait(2.0)
    finally:
        p.kill()
    return len(digit)


def report(figures, idle_seconds, markdown):
    screen = figures["title_bytes"]
    idle_title, idle_field = figures["idle_title"], figures["idle_field"]

    def bytes_text(n):
        return "not reached" if n is None else f"{n} byte{'' if n == 1 else 's'}"

    dialog = figures["dialog_digit_bytes"]
    beside = ("not installed, so no comparison" if dialog is None
              else f"dialog --inputbox in the same pty: {dialog} bytes")
    title_target = 6115  # what the title screen took before the screen writer
    rows = [
        ("Start to drawn title screen",
         f"{figures['title']:.1f} ms (starting echo the same way: {figures['start_floor']:.1f} ms)", "20 ms",
         figures["title"] <= 20),
        ("Title screen drawn", f"{screen} bytes", f"{title_target} bytes", screen <= title_target),
        ("One typed digit in a field", f"{bytes_text(figures['digit_bytes'])} ({beside})", "3 bytes",
         figures["digit_bytes"] is not None and figures["digit_bytes"] <= 3),
        ("Main-menu redraw after a calculator", bytes_text(figures["menu_redraw_bytes"]), "2000 bytes",
         figures["menu_redraw_bytes"] is not None and figures["menu_redraw_bytes"] <= 2000),
        ("Whole farewell", bytes_text(figures["farewell_bytes"]),
         f"one screen's worth (the title screen: {screen} bytes)",
         figures["farewell_bytes"] is not None and figures["farewell_bytes"] <= screen),
        (f"Idle {idle_seconds:g} s on the title screen: CPU",
         f"{idle_title[0]:.3f} % ({idle_title[2]} bytes)", "0.2 %",
         idle_title[0] <= 0.2),
        (f"Idle {idle_seconds:g} s on the title screen: wake-ups", f"{idle_title[1]}",
         f"about one a second ({idle_seconds + 2:g})", idle_title[1] <= idle_seconds + 2),
        (f"Idle {idle_seconds:g} s in the main menu's field: wake-ups",
         f"{idle_field[1]} ({idle_field[0]:.3f} % CPU, {idle_field[2]} bytes)", "none",
         idle_field[1] == 0),
        ("Peak resident memory", f"{figures['peak_rss_kb'] / 1024:.1f} MB", "8 MB",
         figures["peak_rss_kb"] <= 8 * 1024),
    ]
    if markdown:
        print("| Measure | Figure | Target | Met |")
        print("|---|---|---|---|")
        for name, value, target, met in rows:
            print(f"| {name} | {value} | {target} | {'yes' if met else 'NO'} |")
        print(f"\n(First main-menu draw after the title: {figures['menu_first_bytes']} bytes.)")
    else:
        for name, value, target, met in rows:
            print(f"{name:<48} {value:<60} target {target:<12} {'met' if met else 'MISSED'}")
        print(f"{'First main-menu draw after the title':<48} {figures['menu_first_bytes']} bytes")
    return all(met for *_, met in rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--binary", default=os.path.join(root, "build", "release", "pvns"))
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of each idle measurement")
    parser.add_argument("--runs", type=int, default=9, help="starts for the start-up time")
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--check", action="store_true", help="exit 1 when a target is missed")
    args = parser.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"pty_bench: {args.binary} is not built (make build)")
    met = report(measure(args.binary, args.idle, args.runs), args.idle, args.markdown)
    sys.exit(0 if met or not args.check else 1)


if __name__ == "__main__":
    main()
