# Shared by the example scripts (sourced): sets root (the repository), builds the release
# programs, and defines
#   fresh_work WORK FILES...
# which makes WORK a fresh folder holding copies of FILES and the current directory.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
(cd "$root" && cmake --workflow --preset release >/dev/null)

fresh_work() {
  local work="$1"
  shift
  rm -rf "$work"
  mkdir -p "$work"
  cp "$@" "$work"/
  cd "$work"
}
