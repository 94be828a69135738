# Sourced by the scripts that run Wine: the project's own prefix under build/, no
# Mono/Gecko prompts, and no ALSA noise (there is no sound device here).
BRIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX_OVERRIDE:-$BRIX_ROOT/build/wine}"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv=d"
