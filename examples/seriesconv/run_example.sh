#!/usr/bin/env bash
# Builds the programs and converts the example combined daily files CMB01.txt .. CMB05.txt
# (made by "make_network combined": 5 stations, 1991-2000, station 5 from 1993) with
# seriesconv in a fresh work folder out/seriesconv, as "paramf.txt" says: network code CMB,
# 5 stations, PR, Tx and Tn for 1991-2000. It writes the daily station files of the three
# networks CMBPR, CMBTx and CMBTn (CMBPR01d.txt, ...).
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
fresh_work "$root/out/seriesconv" "$root"/examples/seriesconv/CMB??.txt "$root/examples/seriesconv/paramf.txt"
"$root/build/release/seriesconv"
echo "seriesconv finished; daily station files in $root/out/seriesconv:"
ls CMBPR??d.txt CMBTx??d.txt CMBTn??d.txt | tr '\n' ' '
echo
