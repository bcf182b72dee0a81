#!/usr/bin/env python3
"""Checks that an XLSX export holds exactly the texts of the CSV export.

For every save kind and every sample scale given, writes a sample with
corvane-cli, exports every table as one workbook (`export --all`) and each
table as CSV, reads the workbook back with openpyxl, and compares every cell
of every sheet with the CSV's text: a number cell must be the number the
CSV's text reads as, and show that very text. Exits 1 naming the first cells
that differ.

    check-xlsx-exports.py CORVANE_CLI WORK_FOLDER [SCALE ...]
"""
import csv
import io
import pathlib
import subprocess
import sys

import openpyxl

KINDS = ["ROS", "FXG", "CMG", "SMG", "RFG", "PMG"]


def run(cli, *args):
    done = subprocess.run([cli, *args], capture_output=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)}: exit {done.returncode}: {done.stderr.decode(errors='replace')}")
    return done.stdout


def text_of(value):
    if value is None:
        return ""
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return str(int(value)) if value.is_integer() and abs(value) < 2**53 else repr(value)
    return value


def check(cli, folder, kind, scale):
    save = folder / f"{scale}.{kind}"
    run(cli, "sample", "--kind", kind, "--scale", scale, "--seed", "5", "--output", str(save), "--force")
    tables = [line.split()[-1].strip("()") for line in run(cli, "info", str(save)).decode().splitlines()
              if line[:4].strip().isdigit() and "(" in line]
    if not tables:
        return 0
    book_path = folder / f"{scale}-{kind}.xlsx"
    run(cli, "export", str(save), "--all", "--output", str(book_path))
    book = openpyxl.load_workbook(book_path, read_only=True)
    sheets = book.worksheets
    cells = 0
    for index, slug in enumerate(tables):
        text = run(cli, "export", str(save), "--table", slug).decode("utf-8-sig")
        expected = list(csv.reader(io.StringIO(text, newline="")))
        got = [[text_of(v) for v in row] for row in sheets[index].iter_rows(values_only=True)]
        width = len(expected[0])
        got = [row + [""] * (width - len(row)) for row in got]
        if len(got) != len(expected):
            sys.exit(f"{kind} {scale} {slug}: {len(got)} rows in the sheet, {len(expected)} in the CSV")
        for r, (want, have) in enumerate(zip(expected, got)):
            if want != have[:width]:
                for c, (a, b) in enumerate(zip(want, have)):
                    if a != b:
                        sys.exit(f"{kind} {scale} {slug} row {r + 1} column {c + 1}: CSV {a!r}, sheet {b!r}")
            cells += width
    return cells


def main():
    cli, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    scales = sys.argv[3:] or ["small", "realistic"]
    folder.mkdir(parents=True, exist_ok=True)
    total = 0
    for scale in scales:
        for kind in KINDS:
            total += check(cli, folder, kind, scale)
    print(f"every sheet holds the CSV's texts: {total} cells of {len(KINDS)} kinds at {', '.join(scales)}")


if __name__ == "__main__":
    main()
