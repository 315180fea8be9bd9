#!/usr/bin/env bash
# Full-size runs: generates a network of 99 stations and 200 years (1801-2000) and runs
# TALVEN3a and TALVEN3ta on it under GNU time, each in its own folder, printing each
# program's wall time, peak resident memory and a hash of every result file.
# Usage: full_run.sh [PRESET]  -- PRESET release (default) or native; the runs go to
# out/fullsize and out/fullsize-ta (release) or out/fullsize-PRESET and out/fullsize-ta-PRESET.
set -euo pipefail
preset="${1:-release}"
source "$(dirname "$0")/lib.sh"
suffix=""
[ "$preset" = release ] || suffix="-$preset"
for program in TALVEN3a TALVEN3ta; do
  work="$root/out/fullsize"
  [ "$program" = TALVEN3a ] || work="$work-ta"
  full_run "$program" "$program" "$work$suffix" 'FULLN\n99\n1801\n200\nY\nY\nY\n' FULLN 99 200 1801 7
done
