#!/usr/bin/env bash
# Makes the workbooks the import tests read, as roster makers' own programs
# write them: one by openpyxl, one by LibreOffice Calc (headless), both
# keyed by player name without "序号", English titles, rows out of order.
# Each gives three players of the small sample (seed 1) new ratings:
#   record 4:  Skill: Dunk 77, Skill: Speed 66
#   record 3:  Skill: Dunk 55, Skill: Speed 44 (in Calc's, by a formula, 40 + 4)
#   record 1:  Skill: Dunk 33, Skill: Speed 22
#
#   tests/data/xlsx/make-fixtures.sh CORVANE_CLI
# Needs python3-openpyxl and libreoffice-calc-nogui (Debian).
set -euo pipefail
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" sample --kind ROS --scale small --seed 1 --output "$work/sample.ROS"
"$cli" export "$work/sample.ROS" --table players --titles en --output "$work/players.csv"
/usr/bin/python3 - "$work/players.csv" "$work/openpyxl.xlsx" "$work/formula.xlsx" <<'PY'
import csv, sys
import openpyxl

with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f))
header, records = rows[0], rows[1:]
last, first = header.index("Last name"), header.index("First name")
# openpyxl stores a formula without its value: the one Calc works out
# goes only into the workbook Calc saves.
for path, speed in ((sys.argv[2], 44.0), (sys.argv[3], "=40+4")):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Ratings"
    sheet.append(["First name", "Last name", "Skill: Dunk", "Skill: Speed"])
    for record, dunk, rating in ((4, 77, 66), (3, 55, speed), (1, 33, 22.0)):
        sheet.append([records[record][first], records[record][last], dunk, rating])
    book.save(path)
PY
cp "$work/openpyxl.xlsx" "$here/made-by-openpyxl.xlsx"
# Calc opens openpyxl's workbook, works out the formula, and saves its own.
soffice --headless --norestore -env:UserInstallation="file://$work/profile" \
  --convert-to 'xlsx:Calc MS Excel 2007 XML' --outdir "$work/calc" "$work/formula.xlsx" >/dev/null
cp "$work/calc/formula.xlsx" "$here/made-by-libreoffice.xlsx"
echo "made $here/made-by-openpyxl.xlsx and $here/made-by-libreoffice.xlsx"
