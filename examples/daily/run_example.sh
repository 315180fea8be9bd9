#!/usr/bin/env bash
# Builds the programs and homogenizes the daily example network EXDAY (8 stations,
# 1981-2010) with both daily temperature programs, each in a fresh work folder (TALVEN3bd in
# out/example-daily, talven3td in out/example-daily-td), answering the console dialogue from
# examples/daily/EXDAY.dialog.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
run() {
  local program="$1" work="$2"
  (fresh_work "$work" "$root"/examples/daily/network/EXDAY??d.txt "$root/examples/attab.dat" &&
    "$root/build/release/$program" < "$root/examples/daily/EXDAY.dialog" > console.txt)
  echo "$program finished; results in $work:"
  tail -n 1 "$work/Control message.txt"
  echo "list of breaks: $work/EXDAYbrk.txt"
}
run TALVEN3bd "$root/out/example-daily"
run talven3td "$root/out/example-daily-td"
