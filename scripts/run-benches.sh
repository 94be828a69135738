#!/usr/bin/env bash
# Runs every benchmark exe under Wine; each prints its own figures.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
win=$(cd "$1" && pwd)
wineserver -k 2>/dev/null || true
wineserver -p
status=0
for exe in "$win"/bench_*.exe; do
  [ -e "$exe" ] || continue
  echo "== $(basename "$exe")"
  (cd "$BRIX_ROOT/dist" && wine "$exe") || status=1
done
wineserver -k 2>/dev/null || true
exit $status
