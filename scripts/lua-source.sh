#!/usr/bin/env bash
# Unpacks Debian's own source of the Lua 5.4 installed on this machine
# (liblua5.4-dev), for the Windows cross build to compile: Windows runs the
# very interpreter Linux does, and no copy of Lua is kept in the project.
# Cached: a second run needs no network. Prints the source folder on its
# last line, for
#   cmake ... -DCORVANE_LUA_SOURCE="$(scripts/lua-source.sh | tail -1)"
#   Environment: CORVANE_CACHE (~/.cache/corvane)
set -euo pipefail
cache=${CORVANE_CACHE:-$HOME/.cache/corvane}
version=$(dpkg-query -W -f='${Version}' liblua5.4-dev 2>/dev/null || true)
if [ -z "$version" ]; then
  echo "lua-source: liblua5.4-dev is not installed (scripts/install-deps.sh)" >&2
  exit 1
fi
upstream=${version%%-*}
folder="$cache/lua-$version"
if [ ! -f "$folder/src/lua.h" ]; then
  sources="$cache/src"
  mkdir -p "$sources"
  dsc="$sources/lua5.4_${version#*:}.dsc"
  if [ ! -f "$dsc" ]; then
    if ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      echo "lua-source: apt has no deb-src entry; scripts/install-deps.sh windows adds one" >&2
      exit 1
    fi
    (cd "$sources" && apt-get source --download-only "lua5.4=$version" >&2)
  fi
  rm -rf "$folder.tmp"
  dpkg-source --no-check -x "$dsc" "$folder.tmp" >&2
  rm -rf "$folder"
  mv "$folder.tmp" "$folder"
fi
echo "lua-source: Lua $upstream from Debian's lua5.4 $version" >&2
echo "$folder"
