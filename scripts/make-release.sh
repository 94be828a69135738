#!/usr/bin/env bash
# Builds the two things players download, from the built game:
#   release/Brixola2-<version>.zip        the game's folder, to unpack and play
#   release/Brixola2-<version>-setup.exe  a per-user installer made with NSIS
# The version comes from VERSION; the files are laid out afresh, so saves and options
# the game wrote into dist/ never ship. The same commit gives the same bytes of both: every
# file and folder takes the commit's time (SOURCE_DATE_EPOCH when set) and the same
# permissions before packing, and both packers take the files in one sorted order.
# BRIX_RELEASE_WORK moves the staging folder (build/release unless told).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
win=$1 content=$2
mkdir -p "$3" && out=$(cd "$3" && pwd)
version=$(head -n1 "$root/VERSION")
name="Brixola2-$version"
work="${BRIX_RELEASE_WORK:-$root/build/release}"
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)}
stage="$work/$name"
# The same bound the release test holds the zip to.
max_zip=$((6 * 1000 * 1000))

rm -rf "$work"
mkdir -p "$work"
"$root/scripts/lay-out-dist.sh" "$win" "$content" "$stage" >/dev/null
# Players get no use from the symbol table; it is about a fifth of the exe.
# strip writes the build time into the exe header unless told the time to write.
SOURCE_DATE_EPOCH=$epoch i686-w64-mingw32-strip "$stage/Brixola2.exe"
chmod -R u=rwX,go=rX "$stage"
find "$stage" -exec touch -h -d "@$epoch" {} +

# The installer's file list: one File line per file (under the right output folder) and,
# for the uninstaller, one Delete per file and an RMDir per folder, deepest first, so it
# takes away exactly what it brought and nothing the player made.
list="$work/files.nsh"
{
  echo "!macro InstallFiles"
  (cd "$stage" && find . -type d | LC_ALL=C sort) | while read -r d; do
    rel=${d#.}; rel=${rel#/}
    echo "  SetOutPath \"\$INSTDIR${rel:+\\${rel//\//\\}}\""
    (cd "$stage/$d" && find . -maxdepth 1 -type f | LC_ALL=C sort) | while read -r f; do
      echo "  File \"$stage/${rel:+$rel/}${f#./}\""
    done
  done
  echo "!macroend"
  echo "!macro RemoveFiles"
  (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r f; do
    rel=${f#./}
    echo "  Delete \"\$INSTDIR\\${rel//\//\\}\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r d; do
    rel=${d#./}
    echo "  RMDir \"\$INSTDIR\\${rel//\//\\}\""
  done
  echo "!macroend"
  # The files' own sizes: du's count of blocks can change while fresh files settle.
  echo "!define SIZE_KB $(find "$stage" -type f -printf '%s\n' | awk '{s += $1} END {print int((s + 1023) / 1024)}')"
} > "$list"

zip_file="$out/$name.zip"
setup_file="$out/$name-setup.exe"
rm -f "$zip_file" "$setup_file"
(cd "$work" && find "$name" | LC_ALL=C sort | zip -q -9 -X "$zip_file" -@)
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$list" -DOUTFILE="$setup_file" \
  "$root/packaging/Brixola2.nsi"

zip_size=$(stat -c %s "$zip_file")
setup_size=$(stat -c %s "$setup_file")
echo "release: $zip_file ($zip_size bytes)"
echo "release: $setup_file ($setup_size bytes)"
if [ "$zip_size" -ge "$max_zip" ]; then
  echo "release: the zip is over 6 MB" >&2
  exit 1
fi
