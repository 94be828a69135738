#!/usr/bin/env bash
# Runs every benchmark exe under Wine, the scripts that drive the whole game, then the
# native ones (second argument, when given); each prints its own figures.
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
# Benchmarks that drive the whole game from outside, as the end-to-end tests do.
for script in "$BRIX_ROOT"/bench/bench_*.py; do
  [ -e "$script" ] || continue
  echo "== $(basename "$script")"
  python3 "$script" || status=1
done
wineserver -k 2>/dev/null || true
if [ $# -ge 2 ]; then
  native=$(cd "$2" && pwd)
  for exe in "$native"/bench_*; do
    [ -x "$exe" ] && [ -f "$exe" ] || continue
    echo "== $(basename "$exe") (native)"
    (cd "$BRIX_ROOT/dist" && "$exe") || status=1
  done
fi
exit $status
