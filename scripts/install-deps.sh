#!/usr/bin/env bash
# Installs what building and testing Corvane needs on Debian 12, only when
# something is missing. Needs root (or sudo) the first time.
#   scripts/install-deps.sh           the Linux build
#   scripts/install-deps.sh windows   the Windows cross build and Wine
#   scripts/install-deps.sh windows-desktop
#                                     the same, plus building Qt for Windows,
#                                     the installer and the program's screenshots
set -euo pipefail
apt_options=()
if [ "${1:-}" = windows ] || [ "${1:-}" = windows-desktop ]; then
  # Lua and the XLSX libraries for Windows are built from Debian's sources of
  # the Linux packages' versions (scripts/debian-source.sh), which
  # dpkg-source unpacks. The host's compiler, zlib, Lua and XLSX libraries
  # build the Linux corvane-cli whose sample the Windows one must match byte
  # for byte.
  packages=(cmake googletest python3 g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 liblua5.4-dev
            libxlsxwriter-dev libminizip-dev libexpat1-dev dpkg-dev g++ make zlib1g-dev pkg-config)
  if [ "$1" = windows-desktop ]; then
    # Qt's source is unpacked with dpkg-source and built with Ninja; the
    # host's Qt tools generate its code; a CJK font lets Wine draw Chinese.
    packages+=(dpkg-dev ninja-build perl qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-l10n-tools
               qt6-translations-l10n nsis unzip fonts-noto-cjk xvfb xauth x11-utils imagemagick xdotool)
  fi
  # Wine's recommendations (fonts, sound, graphics drivers) are not needed
  # to run console programs and would double the download.
  apt_options=(--no-install-recommends)
else
  packages=(build-essential cmake pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
            qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl1-mesa-dev xvfb
            xauth fonts-noto-cjk libfontconfig-dev dpkg-dev file python3 clang-14 libclang-rt-14-dev libxcb-damage0-dev
            liblua5.4-dev libxlsxwriter-dev libminizip-dev libexpat1-dev python3-openpyxl)
fi
# Debian's source packages (Lua's, and Qt's for the desktop build) come
# through a deb-src entry, added beside the machine's own entries.
if [ "${1:-}" = windows ] || [ "${1:-}" = windows-desktop ]; then
  if ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    echo "deb-src http://deb.debian.org/debian $suite main" | $sudo_cmd tee /etc/apt/sources.list.d/corvane-deb-src.list >/dev/null
    $sudo_cmd apt-get update
  fi
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${apt_options[@]}" "${missing[@]}"
fi
