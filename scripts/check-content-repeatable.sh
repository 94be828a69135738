#!/usr/bin/env bash
# Generates the content again into a scratch folder and compares it byte for byte with
# the content the build uses: the generator must give the same bytes on every run.
set -euo pipefail
gen=$1 content=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$gen" --out "$scratch/out"
diff -r --brief "$content" "$scratch/out" --exclude=.stamp
echo "content is repeatable"
