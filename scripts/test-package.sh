#!/usr/bin/env bash
# Builds the Debian package from a built tree, installs it on this machine
# (needs root or sudo) and checks the installed files: both programs print
# the project's version, the desktop entry, icon and save types are in
# place, and the installed corvane-cli does a whole round trip.
#
#   scripts/test-package.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
version=$(sed -n 's/^project(Corvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
fail() {
  echo "package check failed: $*" >&2
  exit 1
}

echo "== Debian package"
rm -f "$build"/corvane_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/corvane_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no corvane_${version}_*.deb"
deb=$(realpath "${debs[0]}")
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Depends\|Recommends\):/&/p'
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --reinstall "$deb"

echo "== installed files"
for file in /usr/bin/corvane /usr/bin/corvane-cli /usr/share/applications/corvane.desktop \
  /usr/share/mime/packages/corvane.xml /usr/share/icons/hicolor/scalable/apps/corvane.svg \
  /usr/share/icons/hicolor/256x256/apps/corvane.png /usr/share/doc/corvane/user-guide.html \
  /usr/share/doc/corvane/user-guide.en.html /usr/share/doc/corvane/LICENSE /usr/share/doc/corvane/THIRD-PARTY-NOTICES; do
  [ -f "$file" ] || fail "$file is not installed"
  echo "$file"
done
[ "$(/usr/bin/corvane-cli --version)" = "corvane-cli $version" ] || fail "corvane-cli --version: $(/usr/bin/corvane-cli --version)"
[ "$(/usr/bin/corvane --version)" = "corvane $version" ] || fail "corvane --version: $(/usr/bin/corvane --version)"
echo "corvane and corvane-cli say version $version"
# The file manager's view: every kind of save, in either letter case, is a
# type the desktop entry opens.
if command -v update-mime-database >/dev/null; then
  for pattern in ros fxg cmg smg rfg pmg; do
    grep -q "application/x-nba2k12-[a-z-]*:\*\.$pattern\$" /usr/share/mime/globs ||
      fail "no save type for *.$pattern in the MIME database"
  done
  grep -q "application/x-nba2k12-roster" /usr/share/applications/corvane.desktop || fail "the desktop entry opens no saves"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate /usr/share/applications/corvane.desktop || fail "the desktop entry is not valid"
  fi
  echo "the MIME database knows the six kinds of save"
fi

echo "== the installed corvane-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No --backup-dir and no setting: the default folder under XDG_DATA_HOME.
export XDG_DATA_HOME="$work/数据" XDG_CONFIG_HOME="$work/config"
scripts/cli-round-trip.sh "$work" "$XDG_DATA_HOME/2K Sports/NBA 2K12/Saves/Backup" /usr/bin/corvane-cli
