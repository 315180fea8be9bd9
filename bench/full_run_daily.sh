#!/usr/bin/env bash
# Full-size runs of the daily temperature programs: generates a daily network of 99 stations
# and 200 years (1801-2000) and runs TALVEN3bd and talven3td on it under GNU time, each in its
# own folder (out/fullsize-talven3bd, out/fullsize-talven3td), printing each program's wall
# time, peak resident memory and a hash of every result file.
# Usage: full_run_daily.sh [PROGRAM...]  -- both programs by default.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
if [ "$#" -eq 0 ]; then set -- TALVEN3bd talven3td; fi
for program in "$@"; do
  full_run "$program" "$program" "$root/out/fullsize-$program" 'FULLD\n99\n1801\n200\nY\nY\n' daily FULLD 99 200 1801 7
done
