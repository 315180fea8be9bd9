#!/usr/bin/env bash
# Builds the programs and pre-checks the example precipitation network PRECP (10 stations,
# 1921-2000, in examples/precipitation/network) with pluvnet in a fresh work folder
# out/pluvnet: "names.dat" names the ten station files, and the console answers of
# examples/pluvnet/PRECP.dialog are 10 stations, first year 1921, 80 years.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
fresh_work "$root/out/pluvnet" "$root"/examples/precipitation/network/PRECP??.txt "$root/examples/pluvnet/names.dat"
"$root/build/release/pluvnet" < "$root/examples/pluvnet/PRECP.dialog" > console.txt
echo "pluvnet finished; report: $root/out/pluvnet/r1precip.dat"
