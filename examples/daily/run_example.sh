#!/usr/bin/env bash
# Builds the programs and homogenizes the daily example network EXDAY (8 stations,
# 1981-2010) with TALVEN3bd in a fresh work folder, answering the console dialogue from
# examples/daily/EXDAY.dialog.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$root/out/example-daily"
(cd "$root" && cmake --workflow --preset release >/dev/null)
rm -rf "$work"
mkdir -p "$work"
cp "$root"/examples/daily/network/EXDAY??d.txt "$root/examples/attab.dat" "$work"/
cd "$work"
"$root/build/release/TALVEN3bd" < "$root/examples/daily/EXDAY.dialog" > console.txt
echo "TALVEN3bd finished; results in $work:"
tail -n 1 "Control message.txt"
echo "list of breaks: $work/EXDAYbrk.txt"
