#!/usr/bin/env bash
# Lays the game out in a folder: the exe, its data files, the tune and the read-me.
# Files the game wrote there itself (saves, options) are left alone.
set -euo pipefail
win=$1 content=$2 out=$3
mkdir -p "$out"
cp -u "$win/Brixola2.exe" "$out/"
if [ -d "$content/dist" ]; then cp -r -u "$content/dist/." "$out/"; fi
# The players' read-me, with Windows line ends for Notepad.
sed 's/$/\r/' "$(dirname "${BASH_SOURCE[0]}")/../packaging/ReadMe.txt" > "$out/ReadMe.txt"
echo "dist: $(cd "$out" && pwd)"
