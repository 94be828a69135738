#!/usr/bin/env bash
# Installs the Debian packages the build and tests need; does nothing when all are there.
set -euo pipefail
packages=(
  make cmake ninja-build pkg-config g++ python3
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686 googletest
  wine wine32:i386 xvfb xauth xdotool imagemagick
  libcairo2-dev libpango1.0-dev fonts-dejavu-core python3-mido
  nsis icoutils zip unzip
  libsdl2-dev
  x11-utils
  clang libclang-rt-14-dev llvm
  gcc-multilib g++-multilib
  locales
)
# The system languages the end-to-end tests start the game in (its pictures follow them).
test_locales=(fr_FR ru_RU ja_JP)

# Generates those locales when they are missing (Wine takes the system language from them).
ensure_locales() {
  local wanted=()
  for l in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "$l.utf8" || wanted+=("$l")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  for l in "${wanted[@]}"; do
    $SUDO localedef -i "$l" -f UTF-8 "$l.UTF-8"
  done
}
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
if [ ${#missing[@]} -eq 0 ]; then
  ensure_locales
  exit 0
fi
echo "Installing: ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
ensure_locales
