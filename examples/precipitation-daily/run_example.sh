#!/usr/bin/env bash
# Builds the programs and homogenizes the example daily precipitation network PRCPD (8
# stations, 1961-2000) with talvep3d in a fresh work folder out/precipitation-daily,
# answering the console dialogue from examples/precipitation-daily/PRCPD.dialog (snowy
# season November to March, outlier filtering, the default output package).
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
work="$root/out/precipitation-daily"
fresh_work "$work" "$root"/examples/precipitation-daily/network/PRCPD??d.txt "$root/examples/attab.dat"
"$root/build/release/talvep3d" < "$root/examples/precipitation-daily/PRCPD.dialog" > console.txt
echo "talvep3d finished; results in $work:"
tail -n 1 "Control message.txt"
echo "list of breaks: $work/PRCPDbrk.txt"
