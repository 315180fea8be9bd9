#!/usr/bin/env bash
# Builds the programs and homogenizes the example network EXMPL (10 stations, 1921-2000) with
# both monthly temperature programs, each in a fresh work folder (TALVEN3a in out/example,
# TALVEN3ta in out/example-ta), answering the console dialogue from examples/EXMPL.dialog.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
run() {
  local program="$1" work="$2"
  (fresh_work "$work" "$root"/examples/network/EXMPL??.txt "$root/examples/attab.dat" &&
    "$root/build/release/$program" < "$root/examples/EXMPL.dialog" > console.txt)
  echo "$program finished; results in $work:"
  tail -n 1 "$work/Control message.txt"
  echo "list of breaks: $work/EXMPLbrk.txt"
}
run TALVEN3a "$root/out/example"
run TALVEN3ta "$root/out/example-ta"
