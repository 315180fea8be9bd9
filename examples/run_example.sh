#!/usr/bin/env bash
# Builds the programs and homogenizes the example network EXMPL (10 stations, 1921-2000) in
# a fresh work folder, answering the console dialogue from examples/EXMPL.dialog.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --workflow --preset release >/dev/null
work="$root/out/example"
rm -rf "$work"
mkdir -p "$work"
cp "$root"/examples/network/EXMPL??.txt "$root/examples/attab.dat" "$work"/
cd "$work"
"$root/build/release/TALVEN3a" < "$root/examples/EXMPL.dialog" > console.txt
echo "TALVEN3a finished; results in $work:"
tail -n 1 "Control message.txt"
echo "list of breaks: $work/EXMPLbrk.txt"
