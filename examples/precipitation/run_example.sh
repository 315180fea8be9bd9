#!/usr/bin/env bash
# Builds the programs and homogenizes the example precipitation network PRECP (10 stations,
# 1921-2000) with talvep3 in a fresh work folder, answering the console dialogue from
# examples/precipitation/PRECP.dialog (snowy season November to March: season mode 2).
# With the argument "annual" the dialogue of PRECP-annual.dialog is used instead (no snowy
# season: one annual series, season mode 1) and the work folder is out/precipitation-annual.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
dialog="$root/examples/precipitation/PRECP.dialog"
work="$root/out/precipitation"
if [ "${1:-}" = annual ]; then
  dialog="$root/examples/precipitation/PRECP-annual.dialog"
  work="$root/out/precipitation-annual"
fi
fresh_work "$work" "$root"/examples/precipitation/network/PRECP??.txt "$root/examples/attab.dat"
"$root/build/release/talvep3" < "$dialog" > console.txt
echo "talvep3 finished; results in $work:"
tail -n 1 "Control message.txt"
echo "list of breaks: $work/PRECPbrk.txt"
