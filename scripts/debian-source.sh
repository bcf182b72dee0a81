#!/usr/bin/env bash
# Unpacks Debian's own source of a library installed on this machine, at
# the installed version, for the Windows cross build to compile: Windows
# then runs the very code Linux does, and no copy of the library is kept in
# the project. Cached: a second run needs no network. Prints the source
# folder on its last line, for
#   cmake ... -DCORVANE_LUA_SOURCE="$(scripts/debian-source.sh lua5.4 liblua5.4-dev | tail -1)"
#
#   scripts/debian-source.sh SOURCE-PACKAGE INSTALLED-PACKAGE
#   Environment: CORVANE_CACHE (~/.cache/corvane)
set -euo pipefail
source_package=$1
installed=$2
cache=${CORVANE_CACHE:-$HOME/.cache/corvane}
# The source's version: a binary-only rebuild (1.1.4-2+b1) has none of its own.
version=$(dpkg-query -W -f='${source:Version}' "$installed" 2>/dev/null || true)
if [ -z "$version" ]; then
  echo "debian-source: $installed is not installed (scripts/install-deps.sh windows)" >&2
  exit 1
fi
folder="$cache/$source_package-$version"
if [ ! -f "$folder/.corvane-unpacked" ]; then
  sources="$cache/src"
  mkdir -p "$sources"
  dsc="$sources/${source_package}_${version#*:}.dsc"
  if [ ! -f "$dsc" ]; then
    if ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      echo "debian-source: apt has no deb-src entry; scripts/install-deps.sh windows adds one" >&2
      exit 1
    fi
    (cd "$sources" && apt-get source --download-only "$source_package=$version" >&2)
  fi
  rm -rf "$folder.tmp" "$folder"
  dpkg-source --no-check -x "$dsc" "$folder.tmp" >&2
  touch "$folder.tmp/.corvane-unpacked"
  mv "$folder.tmp" "$folder"
fi
echo "debian-source: $source_package $version" >&2
echo "$folder"
