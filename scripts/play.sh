#!/usr/bin/env bash
# Starts the game from dist/ with dist/ as its working directory.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
cd "$BRIX_ROOT/dist"
exec wine Brixola2.exe
