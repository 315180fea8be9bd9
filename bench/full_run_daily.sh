#!/usr/bin/env bash
# Full-size runs of the daily temperature programs: generates a daily network of 99 stations
# and 200 years (1801-2000) and runs TALVEN3bd and talven3td on it under GNU time, each in its
# own folder (out/fullsize-talven3bd, out/fullsize-talven3td), printing each program's wall
# time, peak resident memory and a hash of every result file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
command -v /usr/bin/time >/dev/null || { echo "GNU time (package 'time') is needed" >&2; exit 1; }
cmake --workflow --preset release >/dev/null
cmake --build --preset release --target make_network >/dev/null
run() {
  local program="$1" work="$root/out/fullsize-$1"
  rm -rf "$work"
  mkdir -p "$work"
  cd "$work"
  "$root/build/release/make_network" daily FULLD 99 200 1801 7
  cp "$root/examples/attab.dat" .
  printf 'FULLD\n99\n1801\n200\nY\nY\n' > dialog.txt
  /usr/bin/time -v "$root/build/release/$program" < dialog.txt > console.txt 2> time.txt || { cat time.txt; exit 1; }
  echo "$program:"
  grep -E 'Elapsed \(wall clock\)|Maximum resident set size' time.txt
  tail -n 1 "Control message.txt"
  find . -maxdepth 1 -type f ! -name time.txt ! -name results.sha256 -printf '%P\n' | LC_ALL=C sort |
    while IFS= read -r f; do sha256sum "$f"; done > results.sha256
  echo "files hashed: $(wc -l < results.sha256), hash of the list: $(sha256sum < results.sha256 | cut -c1-16)"
}
if [ "$#" -eq 0 ]; then set -- TALVEN3bd talven3td; fi
for program in "$@"; do run "$program"; done
