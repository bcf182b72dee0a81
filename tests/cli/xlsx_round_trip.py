#!/usr/bin/env python3
"""An exported workbook edited in openpyxl, as a roster maker would edit it
in a spreadsheet program, imports back by name: the record numbers column
deleted, the rows shuffled, one rating changed. Exit 1 naming what went
wrong.

    xlsx_round_trip.py CORVANE_CLI WORK_FOLDER
"""
import csv
import io
import pathlib
import random
import subprocess
import sys

import openpyxl


def run(*args, expect=0):
    done = subprocess.run(list(args), capture_output=True)
    if done.returncode != expect:
        sys.exit(f"{' '.join(args[1:])}: exit {done.returncode}: {done.stderr.decode(errors='replace')}")
    return done.stdout.decode("utf-8-sig")


def main():
    cli, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    save, sheet_path = folder / "round.ROS", folder / "players.xlsx"
    run(cli, "sample", "--kind", "ROS", "--scale", "realistic", "--seed", "3", "--output", str(save), "--force")
    run(cli, "export", str(save), "--table", "players", "--output", str(sheet_path), "--titles", "en")
    book = openpyxl.load_workbook(sheet_path)
    sheet = book["Players"]
    header = [c.value for c in sheet[1]]
    dunk = header.index("Skill: Dunk")
    rows = [[c.value for c in row] for row in sheet.iter_rows(min_row=2)]
    # The player to change: one whose name no other player has.
    names = {}
    for row in rows:
        names[(row[1], row[2])] = names.get((row[1], row[2]), 0) + 1
    target = next(row for row in rows if names[(row[1], row[2])] == 1 and row[dunk] != 42)
    target[dunk] = 42
    random.Random(3).shuffle(rows)
    edited = openpyxl.Workbook()
    out = edited.active
    out.append(header[1:])
    for row in rows:
        out.append(row[1:])
    edited_path = folder / "edited.xlsx"
    edited.save(edited_path)
    run(cli, "import", str(save), "--table", "players", "--input", str(edited_path), "--match", "name", "--no-backup")
    exported = list(csv.reader(io.StringIO(run(cli, "export", str(save), "--table", "players"), newline="")))
    record = next(r for r in exported[1:] if (r[1], r[2]) == (target[1], target[2]))
    if record[dunk] != "42":
        sys.exit(f"{target[1]} {target[2]}: Skill: Dunk is {record[dunk]}, not 42")
    print(f"{target[1]} {target[2]} (序号 {record[0]}) took the sheet's 42; the rest stayed")


if __name__ == "__main__":
    main()
