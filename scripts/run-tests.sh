#!/usr/bin/env bash
# Runs every unit and end-to-end test. Expects a display (make test wraps it in xvfb-run).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
build="$BRIX_ROOT/build/win"
# A wineserver started without this display must not be reused.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p
# Warm up once, so Wine's helper processes are up before CTest starts timing.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
rc=$?
wineserver -k 2>/dev/null || true
exit $rc
