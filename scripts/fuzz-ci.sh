#!/usr/bin/env bash
# Builds every fuzz target with clang (AddressSanitizer, UndefinedBehavior-
# Sanitizer, libFuzzer) and runs each for a short while from its seeds in
# fuzz/seeds/ and the inputs that once failed (tests/data/fuzz/). A crash,
# a leak or undefined behaviour fails the run and leaves its input in
# build-fuzz/findings/.
#   scripts/fuzz-ci.sh            30 seconds a target
#   CORVANE_FUZZ_SECONDS=600 scripts/fuzz-ci.sh
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${CORVANE_FUZZ_SECONDS:-30}"
jobs="${CORVANE_FUZZ_BUILD_JOBS:-${CORVANE_JOBS:-$(nproc)}}"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BUILD_GUI=OFF \
  -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCH=OFF -DCORVANE_BUILD_FUZZ=ON >/dev/null
# target, the seed folders it starts from (split by commas), and optionally
# the longest input (20000 bytes when not given) and a dictionary
targets=(fuzz_open_save:tests/data/fuzz fuzz_locate_pool:tests/data/fuzz fuzz_csv_import:fuzz/seeds/csv_import
         fuzz_diff_document:fuzz/seeds/diff_document fuzz_filter_rule:fuzz/seeds/filter_rule
         fuzz_xlsx_input:fuzz/seeds/xlsx_input:65536:fuzz/xlsx_input.dict
         fuzz_recipe:fuzz/seeds/recipe,recipes:8192:fuzz/recipe.dict)
cmake --build build-fuzz -j "$jobs" --target "${targets[@]%%:*}"
mkdir -p build-fuzz/findings
for entry in "${targets[@]}"; do
  IFS=: read -r target seeds max_len dict <<<"$entry"
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target, ${seconds} s"
  IFS=, read -ra seed_folders <<<"$seeds"
  options=(-max_len="${max_len:-20000}")
  [ -n "$dict" ] && options+=(-dict="$dict")
  status=0
  build-fuzz/fuzz/"$target" "$corpus" "${seed_folders[@]}" -max_total_time="$seconds" "${options[@]}" -timeout=20 \
    -artifact_prefix=build-fuzz/findings/"$target"- -print_final_stats=1 >"build-fuzz/$target.log" 2>&1 || status=$?
  grep -E "^(Done [0-9]+ runs|stat::new_units_added|#[0-9]+ +DONE .*)|SUMMARY|ERROR" "build-fuzz/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "build-fuzz/$target.log"
    exit "$status"
  fi
done
