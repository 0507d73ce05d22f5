#!/usr/bin/env python3
"""Writes the seed corpora in fuzz/corpus/<target>/: the texts, values and key
scripts that the program's own examples use, so the fuzzers start from inputs
that reach deep. Beside them: inputs the fuzzers found that reach further
(fuzz/run.sh --merge; named by their hash) and inputs that once failed
(regression-*); this script never rewrites those."""

import pathlib
import struct

corpus = pathlib.Path(__file__).resolve().parent / "corpus"

NAMED = ["F1", "Down", "Up", "Left", "Right", "Home", "End", "Ins", "Del", "PgUp", "PgDn",
         "F2", "F5", "CtrlLeft", "AltX", "F10"]


def keys(script: str) -> bytes:
    """Key-script notation ({F1}, {Esc}, {BS}, \\r) as the bytes KeyReader reads."""
    out = bytearray()
    i = 0
    while i < len(script):
        c = script[i]
        if c == "{":
            close = script.index("}", i)
            name = script[i + 1:close]
            if name == "Esc":
                out.append(27)
            elif name == "BS":
                out.append(8)
            else:
                out.append(0x80 + NAMED.index(name))
            i = close + 1
        else:
            out += c.encode("cp437")
            i += 1
    return bytes(out)


def write(target: str, name: str, data: bytes) -> None:
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


# Round trips from the main menu back to it, one or more per calculator.
ROUND_TRIPS = {
    "future-value-of-a-sum": "1\r1\r1000\r10\r1\r1\r ",
    "future-value-continuous": "1\r1\r1000\r10\r5\r99\r ",
    "future-value-of-an-annuity": "1\r2\r100\r5\r10\r12\r ",
    "savings-account": "1\r3\r1000\r12\r6\r100\r12\r10\r ",
    "present-value-of-a-sum": "2\r1\r1000\r10\r5\r1\r ",
    "present-value-of-an-annuity": "2\r2\r100\r8\r10\r12\r ",
    "perpetuity": "2\r3\r100\r5\r ",
    "uneven-stream": "2\r4\r3\r10\r100\r200\r300\ry\r ",
    "uneven-stream-second-pass": "2\r4\r2\r10\r100\r200\rn\r-50\r1e3\ry\r ",
    "stock-single-period": "3\r1\r110\r5\r10\r ",
    "stock-growth": "3\r2\r5\r2\r10\r ",
    "stock-expected-return": "3\r3\r2\r50\r3\r5\r ",
    "stock-perpetuity": "3\r4\r100\r5\r ",
    "bond": "4\r1000\r8\r10\r10\r2\r ",
    "net-present-value": "5\r1\r1000\r3\r10\r500\r500\r500\ry\r ",
    "accounting-rate-of-return": "5\r2\r1000\r100\r3\r300\r300\r300\ry\r ",
    "capital-asset-pricing": "6\r1\r1.2\r5\r12\r ",
    "arbitrage-pricing": "6\r2\r\r1\r-1\r.5\r2\r\r\r\r\r ",
    "loan-annual": "7\r1\r10000\r10\r10\r ",
    "loan-monthly-3-years": "7\r5\r10000\r3\r12\r ",
    "loan-monthly-40-years": "7\r5\r100000\r40\r8\r  ",
    "loan-overflowing-rate": "7\r5\r100000\r40\r99999\r",
    "depreciation-straight-line": "8\r1000\r100\r5\r1\r ",
    "depreciation-declining-balance": "8\r1000\r100\r5\r2\r ",
    "depreciation-years-digits": "8\r1000\r100\r20\r3\r ",
    "inventory": "9\r1000\r2\r50\r52\r2\r10\r ",
    "savings-planning": "10\r10000\r5\r10\r12\r ",
    "annual-percentage-rate": "11\r1\r12\r12\r ",
    "cost-of-credit": "11\r2\r1000\r50\r90\r ",
    "trade-discounts": "11\r3\r30\r10\r2\r ",
    "days-between": "12\r1\r1/1/1992\r12/25/1992\r ",
    "date-offset": "12\r2\r1/1/1992\r-1\r ",
    "date-out-of-range": "12\r2\r12/31/2078\r+1\r",
    "reference-card": "{F1} ",
    "invalid-selections": "\r0\r13\r.5\r99\r",
}


# Command lines as users type them, after the program's name: every
# calculator's example in order and by name, each format, the help texts, and
# the mistakes the command line refuses in words.
COMMAND_LINES = {
    "list": "list",
    "list-help": "list --help",
    "list-with-arguments": "list fv-sum",
    "unknown-calculator": "fv-summ 1000",
    "fv-sum": "fv-sum 1000 10 1 1",
    "fv-sum-by-name": "fv-sum --principal 1000 --rate=10 --years 1 --compounds-per-year 1",
    "fv-sum-csv": "fv-sum 1000 10 1 1 --format csv",
    "fv-sum-json": "fv-sum 1000 10 1 1 --format=json",
    "fv-sum-help": "fv-sum --help",
    "fv-annuity": "fv-annuity 100 10 10 1 --format json",
    "fv-account": "fv-account 10000 12 8 2000 1 10",
    "pv-sum": "pv-sum 1000 10 1 1 --format csv",
    "pv-annuity": "pv-annuity --payment 100 --rate 10 --years 10 --payments-per-year 1",
    "perpetuity": "perpetuity 100 5",
    "pv-stream": "pv-stream 3 10 100 200 300 --format json",
    "pv-stream-by-name": "pv-stream --years 3 --rate 10 --amount 100 --amount -200 --amount 300",
    "stock-single": "stock-single 110 5 10",
    "stock-multi": "stock-multi 5 2 10 --format csv",
    "expected-return": "expected-return 1 50 2 5",
    "bond": "bond 1000 8 10 10 1",
    "bond-refused": "bond 0.5",
    "npv": "npv 1000 3 10 500 400 300 --format json",
    "arr": "arr --outlay 1000 --residual 200 --life 4 --amount 100 --amount 150 --amount 200 --amount 150",
    "capm": "capm 1.2 5 10",
    "capm-part-of-a-number": "capm 1,2 5 10",
    "apt": "apt 6.2 0.01 0.01 0.01 0.01",
    "apt-empty-values": "apt  1 -1 .5 2",
    "loan": "loan 5 150000 15 6.5",
    "loan-csv": "loan 5 150000 15 6.5 --format csv",
    "loan-40-years-json": "loan --per-year 12 --principal 100000 --years 40 --rate 8 --format json",
    "loan-note": "loan 5 150000 55 6.5",
    "depreciation": "depreciation 1000 100 5 2 --format csv",
    "eoq": "eoq 1000 2 50 52 2 10",
    "savings-plan": "savings-plan 10000 10 5 1",
    "apr": "apr 12 12 --format json",
    "credit-cost": "credit-cost 1000 50 90",
    "trade-discount": "trade-discount 30 10 2",
    "days-between": "days-between 1/1/1992 12/25/1992",
    "days-between-iso": "days-between 2024-01-15 7/4/2024 --format json",
    "date-offset": "date-offset 1/1/1992 -1",
    "date-offset-out-of-range": "date-offset 12/31/2078 +1",
    "tvm-pmt": "tvm --solve pmt --pv 200000 --rate 6 --n 360 --per-year 12",
    "tvm-rate": "tvm --pv 200000 --rate 6 --pmt -1500 --per-year 12 --fv 0 --format json",
    "tvm-begin": "tvm --pmt -100 --rate 5 --n 10 --pv 0 --begin --format csv",
    "tvm-no-solution": "tvm --pv 1 --fv 1 --n 1 --pmt 0",
    "tvm-bad-solve": "tvm --solve x --pv 1",
    "irr": "irr -10000 3000 4200 6800",
    "irr-two-rates": "irr -100 230 -132 --per-year 12 --format json",
    "mirr": "mirr -10000 3000 4200 6800 --finance-rate 10 --reinvest-rate 12",
    "bond-yield": "bond-yield --price 950 --coupon 8 --years 10 --per-year 2 --format json",
    "days-360": "days-360 1/15/2024 7/15/2024",
    "days-360-iso": "days-360 2024-01-31 2024-03-01 --format csv",
    "depreciation-db": "depreciation-db --cost 10000 --salvage 0 --life 5",
    "depreciation-db-part-year": "depreciation-db --cost 5000 --salvage 500 --life 5 --first-year-months 3 --no-switch",
    "amortize": "amortize --principal 200000 --rate 6 --years 30 --from 1 --to 12",
    "amortize-exact-json": "amortize --principal 1000 --rate 6 --years 1 --exact --format json",
    "unknown-option": "fv-sum 1000 10 1 1 --formt csv",
    "unknown-format": "fv-sum 1000 10 1 1 --format xml",
    "missing-value": "tvm --pv",
    "end-of-options": "date-offset -- 1/1/1992 -1",
    "abbreviated-option": "tvm --sol pmt --pv 200000 --rate 6 --n 360 --per 12",
    "earlier-name": "tvm --compound-per-year 12 --solve fv --pv -100 --rate 5 --n 10",
    "escapes-in-a-format": "fv-sum 1000 --format \x1b]0;x\x07\x1b[2J",
    "escape-in-a-value": "days-between 1/1/1992 \x1b[2J",
    "c1-control-in-a-name": "\u009bloan 5",
    "invalid-utf-8-in-an-option": "capm --be\udcffta 1",
    "batch-of-nothing": "tvm --batch --solve pmt --format jsonl",
    "batch-input-refused": "fv-sum --batch --input xml",
    "batch-of-no-file": "loan --batch=no-such-file.csv",
}


def main() -> None:
    for text in ["1", "1.", "01", " 1", "-.5", "5-", "1e2", "", " 1 2.5", "12,500", "1.2.3", "abc",
                 "2.5E3", "1D-3", "&H1F", "&hffffffffffffffffffffffffffffffff", "&O17", "&17",
                 "3.4028235E38", "3.5E38", "1E-46", "1234567890123456789", "12345678901234567890123",
                 ".0000000000000000000000001", "+7", "1e99999999999", "-0", "\t-\n1\r.5e-1"]:
        write("parse_number", "text-" + text.encode().hex() if text else "text-empty", text.encode())

    pictures = 6
    for value in [12.5, 0.5, 0.0, -3.25, -0.0004, 1234.5, 1234567.891, -1234567.891, 12345678.0,
                  99.9995, 999.9996, 2.5, 3.5, 1.23456, 0.125, 1e30, -1e-30, 3.4e38]:
        for picture in range(pictures):
            write("format_using", f"picture{picture}-{value!r}", bytes([picture, 0]) + struct.pack("<f", value))
    for integer, power in [(25, -1), (125, -3), (99999995, -6), (5, -4), (9999995, 0), (-5, -1)]:
        for picture in range(pictures):
            mode = ((power + 12) << 1) | 1
            write("format_using", f"picture{picture}-{integer}e{power}", bytes([picture, mode]) + struct.pack("<i", integer))

    for text in ["1/1/1992", "12/25/1992", "1/1/92", "2/29/1991", "2/29/2000", "13/45/1990", "12/31/2078",
                 "1/1/1753", "12/31/1752", "7-4-1992", "0092/1/1", " 7/4/1992 ", "1/1/0100", "1/1/2079",
                 "2/29/1900", "1/31/1992 10:00"]:
        write("date_value", "date-" + text.replace("/", "_").replace(" ", "+"), text.encode())

    # Field editor: width - 1, row - 1, column - 1, flags (1 numeric-only,
    # 2 upper-case, 4 explicit place, initial text length << 3), initial text.
    def field(width, row, column, flags, initial, script):
        return bytes([width - 1, row - 1, column - 1, flags | (len(initial) << 3)]) + initial.encode() + keys(script)
    numeric, upper = 1, 2
    write("field_editor", "numeric-width-2", field(2, 20, 26, numeric | upper, "", "123\r"))
    write("field_editor", "points-and-refused", field(5, 5, 22, numeric | upper, "", "1.2.3-a\r"))
    write("field_editor", "initial-text-insert", field(5, 6, 2, upper, "6.2", "5\r"))
    write("field_editor", "initial-text-overwrite", field(5, 6, 2, upper, "6.2", "{Ins}5\r"))
    write("field_editor", "initial-text-delete", field(5, 6, 2, upper, "6.2", "{Del}{Del}{Del}5\r"))
    write("field_editor", "overwrite-then-append", field(4, 9, 30, 0, "", "abc{Ins}{Home}xyz1\r12{F1}"))
    write("field_editor", "cursor-keys", field(8, 12, 73, numeric, "", "1234{Home}{End}{Left}{Left}{BS}{Right}{Right}{Right}9{Del}\r"))
    write("field_editor", "full-field-right", field(3, 25, 78, 0, "", "abc{Home}{Right}{Right}{Right}{Right}{Ins}d\r"))
    write("field_editor", "upper-case-answer", field(1, 10, 48, upper, "", "y\r"))
    write("field_editor", "refused-extended", field(6, 13, 22, 0, "", "-5{F5}{CtrlLeft}{AltX}{Up}{PgUp}{PgDn}\r"))
    write("field_editor", "whole-row", field(80, 1, 1, 4, "", "x" * 85 + "{Home}{Ins}" + "y" * 85 + "{Down}"))
    write("field_editor", "escape", field(10, 12, 19, 0, "", "1/1/19{Esc}"))

    for name, script in ROUND_TRIPS.items():
        write("program", name, keys(" " + script))
    write("program", "every-calculator", keys(" " + "".join(ROUND_TRIPS.values())))
    write("program", "farewell-from-a-field", keys(" 1\r1\r10{Esc}"))
    write("program", "escape-on-title-and-result", keys("{Esc}1\r1\r1000\r10\r1\r1\r{Esc}{Esc}"))

    # Arguments split at blanks, given apart by NUL bytes; "  " leaves an empty argument.
    # A file's bytes; the first byte picks the batch's formats (even: CSV in,
    # odd: JSON Lines; over two, modulo three: CSV, JSON Lines or text out).
    records = {
        "capm-csv": b"\x00" + b"1.5,5,10\n\"2\",6,11\r\n,,\n",
        "capm-csv-quoted-break": b"\x02" + b"\"1\n.5\",5,10\n1,\"5\"x,10\n1,5,\"10\n",
        "capm-csv-control-bytes": b"\x04" + b"\"\x1b]0;x\x07\",5,10\n\x9b2J,\xc2\x9b,\xff\n",
        "capm-jsonl": b"\x01" + b'{"beta": 1.5, "risk-free": 5, "market-return": 10}\n{"beta": "\\u001b[2J"}\n',
        "capm-jsonl-twice-and-beyond": b"\x03" + b'{"beta": 1, "beta": 2}\n{"beta": 1e400}\n[1]\n{"x": {"y": 1}}\n',
        "flows": b"\x00" + b"date,amount\n2008-01-01,-10000\n3/1/2008, 2750\n\"2008-10-30\",\"4250\"\n",
        "flows-first-line-refused": b"2008-01-01,-10000,\n2008-03-01,2750\n",
    }
    for name, data in records.items():
        write("records", name, data)

    for name, line in COMMAND_LINES.items():
        write("command_line", name, "\0".join(line.split(" ")).encode("utf-8", "surrogateescape"))


if __name__ == "__main__":
    main()
