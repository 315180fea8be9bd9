#!/usr/bin/env bash
# Full-size run of talvep3d: generates a daily precipitation network of 99 stations and 200
# years (1801-2000, snowy season November to March) and runs talvep3d on it under GNU time in
# both season modes (mode 2 with the snowy season, mode 1 without), printing the wall time
# and the peak resident memory of each run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
command -v /usr/bin/time >/dev/null || { echo "GNU time (package 'time') is needed" >&2; exit 1; }
cmake --workflow --preset release >/dev/null
cmake --build --preset release --target make_network >/dev/null
for mode in 2 1; do
  work="$root/out/fullsize-talvep3d-mode$mode"
  rm -rf "$work"
  mkdir -p "$work"
  cd "$work"
  "$root/build/release/make_network" precipitation-daily FULLD 99 200 1801 7
  cp "$root/examples/attab.dat" .
  if [ "$mode" = 2 ]; then snow='11\n3\n'; else snow='0\n'; fi
  printf "FULLD\n99\n1801\n200\n${snow}Y\nY\nY\n" > dialog.txt
  /usr/bin/time -v "$root/build/release/talvep3d" < dialog.txt > console.txt 2> time.txt || { cat time.txt; exit 1; }
  echo "season mode $mode:"
  grep -E 'Elapsed \(wall clock\)|Maximum resident set size' time.txt
  tail -n 1 "Control message.txt"
done
