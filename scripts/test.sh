#!/usr/bin/env bash
# Builds everything and runs every test.
#   Environment: CORVANE_JOBS, the parallel jobs of the builds and tests
#   (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${CORVANE_JOBS:-$(nproc)}
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
# Windows: the core, its tests and corvane-cli cross-built and run under Wine.
scripts/test-windows.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
# The readers of outside input under the fuzzer, 30 seconds each.
scripts/fuzz-ci.sh
