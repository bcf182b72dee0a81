#!/usr/bin/env bash
# Cross-builds Corvane for 64-bit Windows with MinGW-w64, then runs the tests
# and a corvane-cli round trip under Wine. Installs what is missing
# (Debian 12).
#
#   scripts/test-windows.sh [BUILD_DIR]
#       the core, its tests and corvane-cli (default: build-windows)
#   scripts/test-windows.sh --desktop [BUILD_DIR]
#       everything, the desktop program and its tests included, against the
#       Qt for Windows that scripts/build-qt-windows.sh builds once (about 40
#       minutes) and caches; then the ZIP and the installer, checked by
#       scripts/test-windows-package.sh (default: build-windows-desktop)
#   BUILD_DIR may be relative to the checkout or absolute.
#   Environment: CORVANE_JOBS, the parallel jobs of every build and test run
#   here, Qt's included (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${CORVANE_JOBS:-$(nproc)}
export CORVANE_JOBS=$jobs

desktop=0
if [ "${1:-}" = --desktop ]; then
  desktop=1
  shift
fi
if ((desktop)); then
  scripts/install-deps.sh windows-desktop
  qt=$(scripts/build-qt-windows.sh | tail -1)
  build=${1:-build-windows-desktop}
  options=(-DCORVANE_BUILD_GUI=ON -DCORVANE_WINDOWS_QT="$qt")
else
  scripts/install-deps.sh windows
  build=${1:-build-windows}
  options=(-DCORVANE_BUILD_GUI=OFF)
fi
# Wine is handed the build's files by absolute path.
build=$(realpath -m "$build")

# Recipes run in Lua, built from Debian's own source for Windows.
lua=$(scripts/debian-source.sh lua5.4 liblua5.4-dev | tail -1)
options+=(-DCORVANE_LUA_SOURCE="$lua")
# So are the libraries that write and read XLSX workbooks.
xlsxwriter=$(scripts/debian-source.sh libxlsxwriter libxlsxwriter-dev | tail -1)
minizip=$(scripts/debian-source.sh minizip libminizip-dev | tail -1)
expat=$(scripts/debian-source.sh expat libexpat1-dev | tail -1)
options+=(-DCORVANE_XLSXWRITER_SOURCE="$xlsxwriter" -DCORVANE_MINIZIP_SOURCE="$minizip" -DCORVANE_EXPAT_SOURCE="$expat")

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  "${options[@]}" -DCORVANE_BUILD_BENCH=OFF -DCORVANE_GTEST_SOURCE=/usr/src/googletest "${launcher[@]}"
cmake --build "$build" -j "$jobs"

# Wine keeps its own Windows folder tree inside the build folder, and reads
# the command line and file names as UTF-8 only under a UTF-8 locale.
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all LC_ALL=C.UTF-8
wine=$(grep '^CORVANE_WINE:' "$build/CMakeCache.txt" | cut -d= -f2)
wineserver=$(dirname "$wine")/wineserver
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot --init >/dev/null 2>&1 || true
if ((desktop)); then
  scripts/wine-cjk-font.sh "$wine"
  # With the desktop program, corvane-cli reads its settings through Qt too:
  # Wine finds Qt's libraries on WINEPATH.
  export WINEPATH="Z:${qt//\//\\}\\bin"
fi

echo "== tests under Wine"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

echo "== corvane-cli under Wine"
cli="$build/src/cli/corvane-cli.exe"
work="$build/round-trip"
backups="$work/备份 文件夹"
rm -rf "$work" && mkdir -p "$backups"
# No --backup-dir: the folder comes from the "Backup" value that the desktop
# program keeps in the registry.
"$wine" reg add 'HKCU\Software\2K Sports\NBA 2K12' /v Backup /d "$("$wine" winepath -w "$backups")" /f
scripts/cli-round-trip.sh "$work" "$backups" "$wine" "$cli"
# The Linux corvane-cli to compare with: the checkout's build/ when there is
# one, otherwise one built here, without the desktop program.
if [ -f build/CMakeCache.txt ]; then
  linux_build=build
else
  linux_build="$build/linux-cli"
  cmake -S . -B "$linux_build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_GUI=OFF -DCORVANE_BUILD_TESTS=OFF \
    -DCORVANE_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$linux_build" -j "$jobs" --target corvane-cli
"$linux_build/src/cli/corvane-cli" sample --kind ROS --output "$work/linux.ROS" --seed 7
"$wine" "$cli" sample --kind ROS --output "$work/windows.ROS" --seed 7
cmp "$work/windows.ROS" "$work/linux.ROS"
echo "the sample is byte-identical to the one the Linux build writes"
echo "== corvane-cli round trip under Wine: every step passed"

if ((desktop)); then
  echo "== packages"
  (cd "$build" && cpack -G "ZIP;NSIS")
  scripts/test-windows-package.sh "$build"
fi
