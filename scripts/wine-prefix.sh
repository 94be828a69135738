#!/usr/bin/env bash
# Creates the project's Wine prefix once; later calls return at once.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
stamp="$WINEPREFIX/.brix-ready"
[ -f "$stamp" ] && exit 0
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
echo "Creating Wine prefix in $WINEPREFIX"
wineboot --init </dev/null >/dev/null 2>&1 || true
wineserver -w
# Without a window manager every window destroy otherwise waits about 2 s.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
wineserver -w
touch "$stamp"
