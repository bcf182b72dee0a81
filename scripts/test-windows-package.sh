#!/usr/bin/env bash
# Checks the Windows packages that cpack made in a desktop cross build, as a
# player meets them, under Wine on a virtual display (Xvfb):
#   the ZIP holds the programs, Qt's libraries and plugins, the translations,
#   the guides, the licence and the notices, every program and library
#   stripped; unpacked, corvane.exe starts and opens "名单 一.ROS";
#   the installer installs silently for every user, associates the six kinds
#   of save, makes Start-menu entries (the program, the guide), a desktop
#   shortcut and the entry of "Apps"; the installed corvane.exe opens the
#   save given on its command line; the uninstaller leaves neither files nor
#   registry keys behind; the same for an install for the current user alone
#   (/CurrentUser), into the user's own folders and registry.
# Screenshots of each started window go to SHOTS_DIR.
#
#   scripts/test-windows-package.sh BUILD_DIR [SHOTS_DIR]
#       (run by scripts/test-windows.sh --desktop, which sets up the build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath "$1")
shots=$(realpath -m "${2:-$build/screenshots}")
version=$(sed -n 's/^project(Corvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# winemenubuilder would copy the Start-menu entries and associations into
# this machine's own desktop menus.
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all LC_ALL=C.UTF-8 WINEDLLOVERRIDES=winemenubuilder.exe=d
# The packages must hold every library they need, as on a Windows machine.
unset WINEPATH
wine=$(grep '^CORVANE_WINE:' "$build/CMakeCache.txt" | cut -d= -f2)
wineserver=$(dirname "$wine")/wineserver
fail() {
  echo "Windows package check failed: $*" >&2
  exit 1
}

xvfb=""
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
# A display of our own, whatever DISPLAY says.
for number in $(seq 90 99); do
  [ -e "/tmp/.X11-unix/X$number" ] && continue
  Xvfb ":$number" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=":$number"
  break
done
[ -n "$xvfb" ] || fail "no free display for Xvfb"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
"$wine" wineboot --init >/dev/null 2>&1 || true
scripts/wine-cjk-font.sh "$wine"
mkdir -p "$shots"

work="$build/package-check"
rm -rf "$work" && mkdir -p "$work"

# Starts corvane.exe (a Windows path) on the save and waits for the window
# whose title names the save; screenshot NAME.png; then ends that program.
opens_save() {
  local program=$1 shot=$2
  "$wine" "$program" "$windows_save" >/dev/null 2>&1 &
  local started=$!
  local window=""
  for _ in $(seq 120); do
    window=$(xdotool search --name "名单 一.ROS" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || fail "$program showed no window with the save open"
  sleep 2
  import -window root "$shots/$shot.png"
  echo "opened: $(xdotool getwindowname "$window")  (screenshot $shots/$shot.png)"
  kill "$started" 2>/dev/null || true
  "$wineserver" -k 2>/dev/null || true
  wait "$started" 2>/dev/null || true
}

# The entry of "Apps" under ROOT (HKLM or HKCU) for an install into FOLDER:
# its icon in Windows' own form, its size, and no empty values.
uninstall_entry() {
  local root=$1 folder=$2 key="$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Corvane" entry
  entry=$("$wine" reg query "$key" 2>/dev/null | tr -d '\r') || fail "no uninstall entry $key"
  grep -qF "DisplayIcon    REG_SZ    $folder\\bin\\corvane.exe" <<<"$entry" ||
    fail "the entry's DisplayIcon is not $folder\\bin\\corvane.exe: $(grep DisplayIcon <<<"$entry")"
  grep -q 'EstimatedSize    REG_DWORD    0x[0-9a-f]*[1-9a-f]' <<<"$entry" || fail "the entry has no EstimatedSize"
  ! grep -qE '^ +[A-Za-z]+ +REG_SZ *$' <<<"$entry" || fail "the entry has empty values: $entry"
  ! grep -qE 'HelpLink|URLInfoAbout|Contact' <<<"$entry" || fail "the entry has links to nowhere: $entry"
  echo "uninstall entry $key: $(grep -c REG_ <<<"$entry") values, DisplayIcon $folder\\bin\\corvane.exe"
}

echo "== the ZIP"
zip="$build/corvane-$version-win64.zip"
[ -f "$zip" ] || fail "no $zip"
listing=$(unzip -Z1 "$zip")
top=corvane-$version-win64
for entry in bin/corvane.exe bin/corvane-cli.exe bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll \
  bin/platforms/qwindows.dll bin/styles/qwindowsvistastyle.dll bin/translations/qtbase_zh_CN.qm \
  bin/translations/qtbase_en.qm bin/qt.conf bin/libstdc++-6.dll share/doc/corvane/user-guide.html \
  share/doc/corvane/user-guide.en.html share/doc/corvane/LICENSE.txt share/doc/corvane/THIRD-PARTY-NOTICES.txt; do
  grep -qx "$top/$entry" <<<"$listing" || fail "the ZIP lacks $top/$entry"
  echo "  $top/$entry"
done
unzip -q "$zip" -d "$work/zip"
# Shipped without debugging symbols, the runtime libraries too.
objdump=$(grep '^CMAKE_OBJDUMP:' "$build/CMakeCache.txt" | cut -d= -f2)
while IFS= read -r -d '' binary; do
  ! "$objdump" -h "$binary" | grep -q '\.debug_' || fail "${binary#"$work/zip/"} is not stripped"
done < <(find "$work/zip" \( -name '*.dll' -o -name '*.exe' \) -print0)
echo "every program and library is stripped; the ZIP: $(stat -c %s "$zip") bytes"
# The save is written by the unpacked corvane-cli.exe, which needs nothing
# outside its folder.
save="$work/名单 一.ROS"
"$wine" "$work/zip/$top/bin/corvane-cli.exe" sample --kind ROS --output "$save" --seed 7 >/dev/null
windows_save=$("$wine" winepath -w "$save")
version_line=$("$wine" "$work/zip/$top/bin/corvane-cli.exe" --version | tr -d '\r')
[ "$version_line" = "corvane-cli $version" ] || fail "corvane-cli.exe --version printed \"$version_line\""
opens_save "$work/zip/$top/bin/corvane.exe" windows-zip

echo "== the installer, for every user"
installer="$build/corvane-$version-win64.exe"
[ -f "$installer" ] || fail "no $installer"
echo "the installer: $(stat -c %s "$installer") bytes"
"$wine" reg export 'HKLM\Software\Classes' "$work/classes-before.reg" /y >/dev/null 2>&1 || true
target='C:\Program Files\Corvane'
installed=$("$wine" winepath -u "$target" | tr -d '\r')
"$wine" "$installer" /S "/D=$target"
for _ in $(seq 60); do [ -f "$installed/Uninstall.exe" ] && break; sleep 1; done
[ -f "$installed/bin/corvane.exe" ] || fail "the installer put no bin\\corvane.exe in $target"
for extension in ros fxg cmg smg rfg pmg; do
  class=$("$wine" reg query "HKLM\\Software\\Classes\\.$extension" /ve 2>/dev/null | tr -d '\r' | grep -o 'Corvane.Save' || true)
  [ "$class" = Corvane.Save ] || fail ".$extension is not associated with Corvane"
done
command=$("$wine" reg query 'HKLM\Software\Classes\Corvane.Save\shell\open\command' /ve | tr -d '\r' | grep -o '".*"')
echo "saves open with: $command"
menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Corvane/Corvane.lnk' | head -1)
[ -n "$menu" ] || fail "no Start-menu entry Corvane"
echo "Start-menu entry: ${menu#"$WINEPREFIX/"}"
[ -f "$(dirname "$menu")/Corvane 用户指南.lnk" ] || [ -f "$(dirname "$menu")/Corvane User Guide.lnk" ] ||
  fail "no Start-menu entry for the user guide"
[ -n "$(find "$WINEPREFIX/drive_c/users" -path '*Desktop/Corvane.lnk' | head -1)" ] || fail "no desktop shortcut"
uninstall_entry HKLM "$target"
opens_save "$target\\bin\\corvane.exe" windows-installed

echo "== the uninstaller"
"$wine" "$installed/Uninstall.exe" /S
for _ in $(seq 60); do [ -e "$installed" ] || break; sleep 1; done
[ ! -e "$installed" ] || fail "files left behind: $(find "$installed" | head -5)"
[ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Corvane*' | head -1)" ] ||
  fail "the Start-menu entry is left behind"
"$wine" reg export 'HKLM\Software\Classes' "$work/classes-after.reg" /y >/dev/null 2>&1 || true
if grep -qa 'C.o.r.v.a.n.e\|Corvane' "$work/classes-after.reg"; then
  fail "registry keys left behind under HKLM\\Software\\Classes"
fi
# Where the installer was a 32-bit program, its keys sit in the 32-bit view.
for key in 'HKLM\Software\Corvane' "HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvane"; do
  for view in /reg:32 /reg:64; do
    ! "$wine" reg query "$key" "$view" >/dev/null 2>&1 || fail "$key ($view) is left behind"
  done
done
[ -z "$(find "$WINEPREFIX/drive_c/users" -path '*Desktop/Corvane.lnk' | head -1)" ] || fail "the desktop shortcut is left behind"
echo "uninstalled: no files, no shortcuts, no associations, no keys left"

echo "== the installer, for the current user alone"
"$wine" reg export 'HKCU\Software' "$work/user-before.reg" /y >/dev/null 2>&1 || true
"$wine" "$installer" /S /CurrentUser
local_app_data=$("$wine" cmd /c echo %LOCALAPPDATA% | tr -d '\r')
user_target="$local_app_data\\Programs\\Corvane"
user_installed=$("$wine" winepath -u "$user_target" | tr -d '\r')
for _ in $(seq 60); do [ -f "$user_installed/Uninstall.exe" ] && break; sleep 1; done
[ -f "$user_installed/bin/corvane.exe" ] || fail "the installer put no bin\\corvane.exe in $user_target"
class=$("$wine" reg query 'HKCU\Software\Classes\.ros' /ve 2>/dev/null | tr -d '\r' | grep -o 'Corvane.Save' || true)
[ "$class" = Corvane.Save ] || fail ".ros is not associated with Corvane for the user"
! "$wine" reg query 'HKLM\Software\Classes\Corvane.Save' >/dev/null 2>&1 || fail "the user's install wrote the machine's classes"
uninstall_entry HKCU "$user_target"
opens_save "$user_target\\bin\\corvane.exe" windows-installed-user
"$wine" "$user_installed/Uninstall.exe" /S
for _ in $(seq 60); do [ -e "$user_installed" ] || break; sleep 1; done
[ ! -e "$user_installed" ] || fail "files left behind: $(find "$user_installed" | head -5)"
"$wine" reg export 'HKCU\Software' "$work/user-after.reg" /y >/dev/null 2>&1 || true
# The program's own settings, written as it ran, may stay; the installer's
# keys may not.
left=$(comm -13 <(iconv -f UTF-16LE -t UTF-8 "$work/user-before.reg" | tr -d '\r' | sort) \
  <(iconv -f UTF-16LE -t UTF-8 "$work/user-after.reg" | tr -d '\r' | sort) | grep -i 'corvane' || true)
[ -z "$left" ] || fail "registry values left behind under HKCU\\Software: $left"
[ -z "$(find "$WINEPREFIX/drive_c/users" -path '*Corvane*.lnk' | head -1)" ] || fail "the user's shortcuts are left behind"
echo "installed for the user alone into $user_target, and uninstalled: nothing left"
echo "== Windows packages: every check passed"
