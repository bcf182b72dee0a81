#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows from Debian's own source of the Qt
# version installed on this machine, so that corvane.exe can be built, tested
# under Wine and packaged here. Debian ships no Qt for Windows; its qt6-base
# source package carries the bundled zlib, pcre2, libpng, harfbuzz and
# freetype that Windows lacks. The host's Qt tools (moc, uic, rcc) do the
# code generation, so only the libraries and plugins are built:
# Core, Gui, Widgets and Test, the "windows" and "offscreen" platform plugins
# and the Windows styles.
#
# The result is cached: when the prefix already holds a finished build the
# script prints it and does nothing. About 6 minutes at 8 jobs (5 of them
# compiling), about 40 minutes on two busy cores.
#
#   scripts/build-qt-windows.sh [PREFIX]
#       default PREFIX: ~/.cache/corvane/qt-<version>-mingw-w64
#   scripts/build-qt-windows.sh --cached [PREFIX]
#       prints the prefix when it holds a finished build, and fails otherwise;
#       builds nothing
#   Environment: CORVANE_JOBS (default: the number of cores), CORVANE_QT_JOBS
#   (Qt's build alone; default CORVANE_JOBS), CORVANE_CACHE (~/.cache/corvane)
#
# Prints the prefix on its last line, for
#   cmake ... -DCMAKE_PREFIX_PATH="$(scripts/build-qt-windows.sh | tail -1)"
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

cached_only=0
if [ "${1:-}" = --cached ]; then
  cached_only=1
  shift
fi
cache=${CORVANE_CACHE:-$HOME/.cache/corvane}
jobs=${CORVANE_QT_JOBS:-${CORVANE_JOBS:-$(nproc)}}
# The host's Qt is the one whose moc, uic and rcc generate code for the
# Windows libraries; the two must be the very same version.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$host_version" ]; then
  echo "build-qt-windows: qt6-base-dev is not installed (scripts/install-deps.sh)" >&2
  exit 1
fi
upstream=${host_version%%+*}
upstream=${upstream%%-*}
prefix=${1:-$cache/qt-$upstream-mingw-w64}
# What the build took; written once Qt is installed.
built="$prefix/corvane-qt-build.txt"
# Written once the prefix is complete, runtime and translations included.
ready="$prefix/corvane-qt-ready.txt"

if [ -f "$ready" ]; then
  ((cached_only)) || { echo "build-qt-windows: Qt $upstream for Windows is already built:" >&2; cat "$built" >&2; }
  echo "$prefix"
  exit 0
fi
((cached_only)) && exit 1

# Two parts of the windows platform plugin cannot be built from this source
# in this configuration, and the program needs neither; the plugin alone
# leaves them out, the rest of Qt is as configured:
# - Debian's source has no Wintab header (src/3rdparty/wintab: its licence
#   allows no changes), which only the support of old Wacom tablets needs;
# - Qt 6.4 builds its DirectWrite font database into Gui only with
#   Direct2D, which is left out here, yet the plugin refers to it whenever
#   DirectWrite 3 is there; the plugin's default GDI font database stays.
# Running this again on a patched tree changes nothing.
fit_windows_plugin() {
  local plugin="$work/qtbase/src/plugins/platforms/windows"
  if [ ! -f "$work/qtbase/src/3rdparty/wintab/wintab.h" ]; then
    sed -i 's/CONDITION QT_FEATURE_tabletevent$/CONDITION FALSE # no Wintab header in this source/' \
      "$plugin/CMakeLists.txt"
    sed -i 's/QT_CONFIG(tabletevent)/0 \/\* no Wintab header in this source \*\//' \
      "$plugin/qwindowscontext.cpp" "$plugin/qwindowspointerhandler.cpp" "$plugin/qwindowspointerhandler.h"
  fi
  sed -i 's/QT_CONFIG(directwrite3)/0 \/\* Gui has no DirectWrite font database without Direct2D \*\//' \
    "$plugin/qwindowsintegration.cpp"
}

# Configured and built at the lowest priority: the machine stays usable.
configure_qt() {
  nice -n 19 cmake -S "$work/qtbase" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$work/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_jpeg=OFF -DFEATURE_icu=OFF -DFEATURE_pkg_config=OFF \
    -DINPUT_freetype=qt -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF -DFEATURE_system_harfbuzz=OFF \
    >"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
}

build_qt() {
  for tool in x86_64-w64-mingw32-g++-posix dpkg-source ninja cmake perl; do
    if ! command -v "$tool" >/dev/null; then
      echo "build-qt-windows: $tool is missing (scripts/install-deps.sh windows-desktop)" >&2
      exit 1
    fi
  done

  # Debian's source package, kept so that a second build needs no network.
  sources="$cache/src"
  dsc="$sources/qt6-base_${host_version#*:}.dsc"
  mkdir -p "$sources"
  if [ ! -f "$dsc" ]; then
    if ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      echo "build-qt-windows: apt has no deb-src entry; on Debian 12 add one with" >&2
      echo "  sed -i 's/^Types: deb\$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources && apt-get update" >&2
      exit 1
    fi
    (cd "$sources" && apt-get source --download-only "qt6-base=$host_version")
  fi

  work="$cache/qt-$upstream-mingw-w64-build"
  log="$work/build.log"
  # ccache gains nothing on a build done once, and only costs disk.
  unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
  started=$(date +%s)
  if [ -f "$work/build/build.ninja" ]; then
    # An interrupted build goes on where it stopped.
    echo "build-qt-windows: resuming the build in $work (log: $log)" >&2
    fit_windows_plugin
    echo "== resumed $(date -u +%Y-%m-%dT%H:%MZ)" >>"$log"
    resumed=" (resumed; earlier runs not counted)"
  else
    resumed=""
    rm -rf "$work"
    mkdir -p "$work"
    echo "build-qt-windows: unpacking $(basename "$dsc")" >&2
    dpkg-source --no-check -x "$dsc" "$work/qtbase" >/dev/null
    fit_windows_plugin
    # A copy of the project's toolchain file: the build does not depend on
    # this checkout, and a change to the file does not configure Qt again.
    cp "$root/cmake/mingw-w64-x86_64.cmake" "$work/"
    echo "build-qt-windows: configuring (log: $log)" >&2
    configure_qt
  fi
  configured=$(date +%s)

  echo "build-qt-windows: building with $jobs jobs" >&2
  nice -n 19 cmake --build "$work/build" -j "$jobs" >>"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
  nice -n 19 cmake --install "$work/build" >>"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
  finished=$(date +%s)

  objects=$(grep -c '\] Building' "$log" || true)
  summary="Qt $upstream ($host_version) for x86_64-w64-mingw32, $(nproc) cores, -j$jobs:
configure $((configured - started)) s, build and install $((finished - configured)) s$resumed, $objects compile steps
built $(date -u +%Y-%m-%dT%H:%MZ) from $(basename "$dsc")"
  cp "$log" "$prefix/corvane-qt-build.log"
  echo "$summary" >"$built"
  rm -rf "$work"
}

[ -f "$built" ] && [ -f "$prefix/bin/Qt6Core.dll" ] || build_qt

# Qt's libraries need MinGW's C++ runtime beside them, as in Qt's own MinGW
# kits, so that Wine finds it on the same WINEPATH. Qt's translations are
# the same files on every system: the host's, of the same version.
for runtime in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$runtime)" "$prefix/bin/"
done
mkdir -p "$prefix/translations"
for language in en zh_CN; do
  qm=/usr/share/qt6/translations/qtbase_$language.qm
  if [ ! -f "$qm" ]; then
    echo "build-qt-windows: $qm is missing (apt-get install qt6-translations-l10n)" >&2
    exit 1
  fi
  cp "$qm" "$prefix/translations/"
done
cp "$built" "$ready"
cat "$built" >&2
echo "$prefix"
