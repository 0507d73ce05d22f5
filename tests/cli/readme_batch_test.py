"""The README's batch example, run as written by the real program and read
back as a script reads it: csv.DictReader keeps every field, the id kept, every
input as read and every result, and the output is the README's word for word.

Usage: readme_batch_test.py PVNS README.md
"""

import csv
import io
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def main():
    pvns, readme_path = os.path.abspath(sys.argv[1]), sys.argv[2]
    with open(readme_path, encoding="utf-8") as readme:
        text = readme.read()
    section = text[text.index("### Many calculations in one call"):]
    loans = re.search(r"```csv\n(.*?)```", section, re.S).group(1)
    console = re.search(r"```console\n(.*?)```", section, re.S).group(1).splitlines()
    command = console[0].removeprefix("$ ").split(" > ")[0]
    shown = "\n".join(console[2:console.index(next(l for l in console if l.startswith("$ python3")))]) + "\n"

    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "loans.csv"), "w", encoding="utf-8") as file:
            file.write(loans)
        arguments = shlex.split(command)
        ran = subprocess.run([pvns] + arguments[1:], cwd=folder, capture_output=True, check=False)
    if ran.returncode != 0:
        fail(f"{command}: exit status {ran.returncode}: {ran.stderr.decode()}")
    out = ran.stdout.decode()
    if out.replace("\r\n", "\n") != shown:
        fail(f"{command} prints\n{out}\nnot the README's\n{shown}")

    records = list(csv.DictReader(io.StringIO(out, newline="")))
    read = list(csv.DictReader(io.StringIO(loans)))
    if len(records) != len(read):
        fail(f"{len(records)} records out for {len(read)} in")
    kept = arguments[arguments.index("--keep") + 1]
    for given, record in zip(read, records):
        for name, value in given.items():
            column = name if name == kept else "input." + name
            if record.get(column) != value:
                fail(f"{column} is {record.get(column)!r}, not the {value!r} read")
        # Every result of the single call with the same values is a column of its own.
        single = [pvns, "tvm", "--format", "json", "--solve", "pmt"]
        for name, value in given.items():
            if name != kept:
                single += ["--" + name, value]
        results = json.loads(subprocess.run(single, capture_output=True, check=True).stdout)["results"]
        for key in results:
            if not record.get(key):
                fail(f"the result {key} is not in the record: {record}")
        if record["pmt"] != results["pmt"]["text"].replace(",", ""):
            fail(f"pmt {record['pmt']}, the single call's {results['pmt']['text']}")
    print(f"{len(records)} records read back whole")


main()
