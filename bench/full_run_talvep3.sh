#!/usr/bin/env bash
# Full-size run of talvep3: generates a precipitation network of 99 stations and 200 years
# (1801-2000, snowy season November to March) and runs talvep3 on it under GNU time in both
# season modes (mode 2 with the snowy season, mode 1 without), printing the wall time, the
# peak resident memory and a hash of every result file of each run.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
for mode in 2 1; do
  if [ "$mode" = 2 ]; then snow='11\n3\n'; else snow='0\n'; fi
  full_run "season mode $mode" talvep3 "$root/out/fullsize-talvep3-mode$mode" "FULLP\n99\n1801\n200\n${snow}Y\nY\nY\n" \
    precipitation FULLP 99 200 1801 7
done
