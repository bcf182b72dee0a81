#!/usr/bin/env bash
# A corvane-cli round trip on a save with a Chinese name with spaces, as the
# game's players name their files: sample, verify, export, one changed cell,
# import (backup in the folder the program's "Backup" setting or default
# names), verify, export again; then diff against a copy kept from before,
# patch the copy with that diff until the two are identical, and check.
# Fails on the first step that goes wrong.
#
#   scripts/cli-round-trip.sh WORK_DIR BACKUP_DIR CLI [WORDS...]
# CLI and WORDS are how to start corvane-cli (e.g. wine64 corvane-cli.exe).
# The save is written to WORK_DIR/名单 一.ROS.
set -euo pipefail
work=$1 backups=$2
shift 2
cli=("$@")
save="名单 一.ROS"
before="名单 原样.ROS"
table="球员 表.csv"
again="再 导出.csv"
changes="差异 一.csv"
cd "$work"
# The command goes to standard error, so that what it prints can be kept.
run() {
  {
    printf '$ corvane-cli'
    printf ' "%s"' "$@"
    printf '\n'
  } >&2
  "${cli[@]}" "$@"
}
fail() {
  echo "round trip failed: $*" >&2
  exit 1
}
run sample --kind ROS --output "$save" --seed 7
run verify "$save"
cp "$save" "$before"
run export "$save" --table players --output "$table"
# One changed cell: the first player's given name becomes a Chinese one.
python3 - "$table" <<'PY'
import csv, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f))
rows[1][rows[0].index("名")] = "晨"
with open(sys.argv[1], "w", encoding="utf-8-sig", newline="") as f:
    csv.writer(f, lineterminator="\r\n").writerows(rows)
PY
run import "$save" --table players --input "$table"
run verify "$save"
run export "$save" --table players --output "$again"
grep -q ",晨," "$again" || fail "the imported name is not in the save"
echo "the imported name is in the save"
# diff exits 1 when the saves differ, 0 when they are the same.
status=0
run diff "$before" "$save" --format csv >"$changes" || status=$?
[ "$status" -eq 1 ] || fail "diff of the changed save exited $status, not 1"
grep -q ",晨" "$changes" || fail "the diff does not show the imported name"
run patch "$before" --diff "$changes" --no-backup
run diff "$before" "$save" || fail "the patched copy still differs"
status=0
run check "$save" >/dev/null || status=$?
[ "$status" -le 1 ] || fail "check could not read the save (exit $status)"
written=("$backups"/*.ROS)
[ -f "${written[0]}" ] || fail "no backup in \"$backups\""
echo "backup written: ${written[0]}"
echo "round trip: every step passed"
