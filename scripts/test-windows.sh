#!/usr/bin/env bash
# Cross-builds the core, its tests and corvane-cli for 64-bit Windows with
# MinGW-w64, then runs the tests and a corvane-cli round trip under Wine.
# Installs what is missing (Debian 12).
#
#   scripts/test-windows.sh [BUILD_DIR]      (default: build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh windows

build=${1:-build-windows}
# Chinese names with spaces, as the game's players name their files.
save="名单 一.ROS"
table="球员 表.csv"
again="再 导出.csv"
backups="备份 文件夹"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCORVANE_BUILD_GUI=OFF -DCORVANE_BUILD_BENCH=OFF -DCORVANE_GTEST_SOURCE=/usr/src/googletest "${launcher[@]}"
cmake --build "$build" -j "$(nproc)"

# Wine keeps its own Windows folder tree inside the build folder, and reads
# the command line and file names as UTF-8 only under a UTF-8 locale.
export WINEPREFIX="$root/$build/wine-prefix" WINEDEBUG=-all LC_ALL=C.UTF-8
wine=$(grep '^CORVANE_WINE:' "$build/CMakeCache.txt" | cut -d= -f2)
wineserver=$(dirname "$wine")/wineserver
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot --init >/dev/null 2>&1 || true

echo "== core tests under Wine"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

echo "== corvane-cli under Wine: a save named \"$save\""
cli="$root/$build/src/cli/corvane-cli.exe"
work="$root/$build/round-trip"
rm -rf "$work" && mkdir -p "$work/$backups"
cd "$work"
run() {
  echo "\$ corvane-cli $*"
  "$wine" "$cli" "$@"
}
fail() {
  echo "round trip under Wine failed: $*" >&2
  exit 1
}
run sample --kind ROS --output "$save" --seed 7
if [ -x "$root/build/src/cli/corvane-cli" ]; then
  "$root/build/src/cli/corvane-cli" sample --kind ROS --output linux.ROS --seed 7
  cmp "$save" linux.ROS || fail "the sample differs from the one the Linux build writes"
  echo "the sample is byte-identical to the one the Linux build writes"
fi
run verify "$save"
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
# No --backup-dir: the folder comes from the "Backup" value that the desktop
# program keeps in the registry.
"$wine" reg add 'HKCU\Software\2K Sports\NBA 2K12' /v Backup /d "$("$wine" winepath -w "$work/$backups")" /f
run import "$save" --table players --input "$table"
run verify "$save"
run export "$save" --table players --output "$again"
grep -q ",晨," "$again" || fail "the imported name is not in the save"
echo "the imported name is in the save"
written=("$backups"/*.ROS)
[ -f "${written[0]}" ] || fail "no backup in \"$backups\""
echo "backup written: ${written[0]}"
echo "== corvane-cli round trip under Wine: every step passed"
