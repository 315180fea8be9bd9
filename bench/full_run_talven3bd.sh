#!/usr/bin/env bash
# Full-size run of TALVEN3bd: generates a daily network of 99 stations and 200 years
# (1801-2000) and runs TALVEN3bd on it under GNU time, printing the wall time and the peak
# resident memory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
command -v /usr/bin/time >/dev/null || { echo "GNU time (package 'time') is needed" >&2; exit 1; }
cmake --workflow --preset release >/dev/null
cmake --build --preset release --target make_network >/dev/null
work="$root/out/fullsize-talven3bd"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$root/build/release/make_network" daily FULLD 99 200 1801 7
cp "$root/examples/attab.dat" .
printf 'FULLD\n99\n1801\n200\nY\nY\n' > dialog.txt
/usr/bin/time -v "$root/build/release/TALVEN3bd" < dialog.txt > console.txt 2> time.txt || { cat time.txt; exit 1; }
grep -E 'Elapsed \(wall clock\)|Maximum resident set size' time.txt
tail -n 1 "Control message.txt"
