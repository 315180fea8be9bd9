# Shared by the full-size scripts (sourced): builds the programs of preset $preset (release
# when unset) and the network generator, and defines full_run.
#   full_run LABEL PROGRAM WORK DIALOG GENERATOR-ARGUMENTS...
# makes a fresh folder WORK with the network that make_network writes for the arguments and
# "attab.dat", runs PROGRAM on it under GNU time with the console answers DIALOG (a printf
# format), and prints LABEL, the wall time, the peak resident memory, the last control
# message and a hash of every file of the run (one line per file in results.sha256, then one
# hash over the list), so that a change of any byte shows.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${preset:-release}"
command -v /usr/bin/time >/dev/null || { echo "GNU time (package 'time') is needed" >&2; exit 1; }
cmake --workflow --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target make_network >/dev/null

full_run() {
  local label="$1" program="$2" work="$3" dialog="$4"
  shift 4
  rm -rf "$work"
  mkdir -p "$work"
  cd "$work"
  "$root/build/$preset/make_network" "$@"
  cp "$root/examples/attab.dat" .
  printf "$dialog" > dialog.txt
  /usr/bin/time -v "$root/build/$preset/$program" < dialog.txt > console.txt 2> time.txt || { cat time.txt; exit 1; }
  echo "$label:"
  grep -E 'Elapsed \(wall clock\)|Maximum resident set size' time.txt
  tail -n 1 "Control message.txt"
  find . -maxdepth 1 -type f ! -name time.txt ! -name results.sha256 -printf '%P\n' | LC_ALL=C sort |
    while IFS= read -r f; do sha256sum "$f"; done > results.sha256
  echo "files hashed: $(wc -l < results.sha256), hash of the list: $(sha256sum < results.sha256 | cut -c1-16)"
}
