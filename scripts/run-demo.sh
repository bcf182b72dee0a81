#!/usr/bin/env bash
# Builds Corvane, writes a realistic sample roster and opens it; run again,
# it writes the sample afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${CORVANE_JOBS:-$(nproc)}
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
sample="build/demo/SAMPLE.ROS"
mkdir -p build/demo
build/src/cli/corvane-cli sample --kind ROS --scale realistic --output "$sample" --force
if [ -x build/src/shell/corvane ]; then
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a build/src/shell/corvane "$sample"
  fi
  exec build/src/shell/corvane "$sample"
fi
build/src/cli/corvane-cli info "$sample"
