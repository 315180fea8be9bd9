#!/usr/bin/env bash
# Rewrites the stored digests of the pinned results (tests/pinned/*.sha256) from runs of the
# current code: for a change that is meant to change results. Commit the rewritten files in a
# commit of their own, and say which files changed and why.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
cmake --preset test >/dev/null
cmake --build --preset test
HOMOG_REWRITE_PINS=1 ctest --preset test -R '^Runs/Pinned\.' >/dev/null
git status --short tests/pinned
