#!/usr/bin/env bash
# Full-size runs: generates a network of 99 stations and 200 years (1801-2000) and runs
# TALVEN3a and TALVEN3ta on it under GNU time, each in its own folder, printing each
# program's wall time, peak resident memory and a hash of every result file (one line per
# file, then one hash over the list), so that a change of any byte shows.
# Usage: full_run.sh [PRESET]  -- PRESET release (default) or native; the runs go to
# out/fullsize and out/fullsize-ta (release) or out/fullsize-PRESET and out/fullsize-ta-PRESET.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
preset="${1:-release}"
command -v /usr/bin/time >/dev/null || { echo "GNU time (package 'time') is needed" >&2; exit 1; }
cmake --workflow --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target make_network >/dev/null
run() {
  local program="$1" work="$2"
  [ "$preset" = release ] || work="$work-$preset"
  rm -rf "$work"
  mkdir -p "$work"
  cd "$work"
  "$root/build/$preset/make_network" FULLN 99 200 1801 7
  cp "$root/examples/attab.dat" .
  printf 'FULLN\n99\n1801\n200\nY\nY\nY\n' > dialog.txt
  /usr/bin/time -v "$root/build/$preset/$program" < dialog.txt > console.txt 2> time.txt || { cat time.txt; exit 1; }
  echo "$program:"
  grep -E 'Elapsed \(wall clock\)|Maximum resident set size' time.txt
  tail -n 1 "Control message.txt"
  # Every file of the run (station files, result files, console and control messages; not
  # the timing).
  find . -maxdepth 1 -type f ! -name time.txt ! -name results.sha256 -printf '%P\n' | LC_ALL=C sort |
    while IFS= read -r f; do sha256sum "$f"; done > results.sha256
  echo "files hashed: $(wc -l < results.sha256), hash of the list: $(sha256sum < results.sha256 | cut -c1-16)"
}
run TALVEN3a "$root/out/fullsize"
run TALVEN3ta "$root/out/fullsize-ta"
