#!/usr/bin/env bash
# Builds the programs and homogenizes the example daily precipitation network PRCPD (8
# stations, 1961-2000) with talvep3d in a fresh work folder out/precipitation-daily,
# answering the console dialogue from examples/precipitation-daily/PRCPD.dialog (snowy
# season November to March, outlier filtering, the default output package).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$root/out/precipitation-daily"
(cd "$root" && cmake --workflow --preset release >/dev/null)
rm -rf "$work"
mkdir -p "$work"
cp "$root"/examples/precipitation-daily/network/PRCPD??d.txt "$root/examples/attab.dat" "$work"/
cd "$work"
"$root/build/release/talvep3d" < "$root/examples/precipitation-daily/PRCPD.dialog" > console.txt
echo "talvep3d finished; results in $work:"
tail -n 1 "Control message.txt"
echo "list of breaks: $work/PRCPDbrk.txt"
