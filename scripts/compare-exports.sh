#!/usr/bin/env bash
# Two builds of corvane-cli must write the same bytes: each writes every
# sample kind at every scale, and each exports every table of every one of
# those saves in both title languages; every pair of files is compared with
# cmp, and so are the exit codes. Used before and after a change that must
# not alter a byte.
#   scripts/compare-exports.sh BEFORE/corvane-cli AFTER/corvane-cli [WORK_DIR]
set -euo pipefail
if [[ $# -lt 2 ]]; then
  echo "usage: $0 BEFORE_CLI AFTER_CLI [WORK_DIR]" >&2
  exit 2
fi
before=$1
after=$2
work=${3:-$(mktemp -d)}
mkdir -p "$work"

compared=0
differing=0
same() {  # same LABEL FILE_A FILE_B
  compared=$((compared + 1))
  if ! cmp -s "$2" "$3"; then
    differing=$((differing + 1))
    echo "differs: $1" >&2
  fi
}

for kind in ROS FXG CMG SMG RFG PMG; do
  for scale in small realistic full; do
    save_a="$work/$kind-$scale-a.$kind"
    save_b="$work/$kind-$scale-b.$kind"
    "$before" sample --kind "$kind" --scale "$scale" --seed 7 --output "$save_a" --force >/dev/null
    "$after" sample --kind "$kind" --scale "$scale" --seed 7 --output "$save_b" --force >/dev/null
    same "sample $kind $scale" "$save_a" "$save_b"
    for table in $(seq 1 29); do
      for titles in zh en; do
        out_a="$work/a.csv"
        out_b="$work/b.csv"
        code_a=0
        code_b=0
        "$before" export "$save_a" --table "$table" --titles "$titles" --output "$out_a" 2>"$work/a.err" || code_a=$?
        "$after" export "$save_a" --table "$table" --titles "$titles" --output "$out_b" 2>"$work/b.err" || code_b=$?
        if [[ $code_a -ne 0 || $code_b -ne 0 ]]; then
          # A table the kind does not hold: both refuse it alike.
          compared=$((compared + 1))
          if [[ $code_a -ne $code_b ]] || ! cmp -s "$work/a.err" "$work/b.err"; then
            differing=$((differing + 1))
            echo "differs: exit of $kind $scale table $table ($code_a, $code_b)" >&2
          fi
          continue
        fi
        same "export $kind $scale table $table $titles" "$out_a" "$out_b"
      done
    done
    rm -f "$save_a" "$save_b"
  done
done
rm -f "$work/a.csv" "$work/b.csv" "$work/a.err" "$work/b.err"
echo "compared $compared, differing $differing"
[[ $differing -eq 0 ]]
