#!/usr/bin/env bash
# Runs the fuzz targets of build/fuzz (fuzz/CMakeLists.txt) against the readers.
#   scripts/fuzz.sh smoke    <fuzz build> <content>   every regression input, then a few
#                                                      thousand inputs per target (make test)
#   scripts/fuzz.sh campaign <fuzz build> <content>   FUZZ_RUNS inputs per target (default
#                                                      1,000,000), the targets side by side
#                                                      on FUZZ_CORES cores (default 5);
#                                                      FUZZ_TARGETS names some targets only
# Seeds are the generator's own output (pictures, tune) and files the game wrote
# (fuzz/seeds); inputs that once found a fault are kept in fuzz/regressions/<target>.
# A campaign prints, per target, the inputs run, crashes, hangs and the largest block
# the readers asked for; what a crash or hang left is kept in build/fuzz/<mode>/findings.
set -uo pipefail
mode=$1
build=$(cd "$2" && pwd)
content=$(cd "$3" && pwd)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
all_targets=(bitmap_file bitmap_section page_save options_file midi)
targets=(${FUZZ_TARGETS:-${all_targets[@]}})
# Each mode works in its own folder, so a smoke run cannot disturb a campaign.
work=$build/$mode
mkdir -p "$work"

# The page save and options targets write their input to a file: keep that in memory.
export TMPDIR=/dev/shm
[ -w "$TMPDIR" ] || export TMPDIR=/tmp
export ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1

max_len() {
  case $1 in
    # Room for a picture of 256 x 256 pixels, smaller than the game's largest.
    bitmap_*) echo 262144 ;;
    midi) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

# Fills $work/seeds/<target> afresh.
make_seeds() {
  local seeds=$work/seeds data=$content/dist/Data2 target
  rm -rf "$seeds"
  for target in "${all_targets[@]}"; do mkdir -p "$seeds/$target"; done
  # The smallest picture of each kind: loose, hole, placed and lifted pieces, and the play button.
  for kind in b h i o; do
    local smallest
    smallest=$(ls -S "$data"/$kind*.dat | tail -1)
    cp "$smallest" "$seeds/bitmap_file/"
    cp "$smallest" "$seeds/bitmap_section/"
  done
  cp "$data/m0001.dat" "$seeds/bitmap_section/"
  # And one of 256 x 256: the top-left corner of a title picture.
  python3 - "$data/m0008.dat" "$seeds/bitmap_file/corner256.dat" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
offset, = struct.unpack_from("<i", data, 10)
width, height = struct.unpack_from("<ii", data, 18)
stride = (width * 3 + 3) & ~3
side = 256
rows = [data[offset + (height - side + r) * stride:][:side * 3] for r in range(side)]
pixels = b"".join(rows)  # 768 bytes a row: no padding
info = struct.pack("<iiihhiiiiii", 40, side, side, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
head = b"B2" + struct.pack("<ihhi", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
open(sys.argv[2], "wb").write(head + info + pixels)
PY
  cp "$seeds/bitmap_file/corner256.dat" "$seeds/bitmap_section/"
  cp "$content/dist/Brixola2.mid" "$seeds/midi/"
  cp "$root"/fuzz/seeds/page_save/* "$seeds/page_save/"
  cp "$root"/fuzz/seeds/options_file/* "$seeds/options_file/"
}

# Every input that once found a fault, each run once; true when none fails.
replay_regressions() {
  local ok=0 t
  for t in "${targets[@]}"; do
    local dir=$root/fuzz/regressions/$t
    [ -d "$dir" ] && [ -n "$(ls -A "$dir")" ] || continue
    if ! "$build/fuzz_$t" -runs=1 -malloc_limit_mb=256 $(ls -d "$dir"/*) >"$work/regressions-$t.log" 2>&1; then
      echo "fuzz_$t: a regression input fails again ($work/regressions-$t.log)"
      ok=1
    fi
  done
  return $ok
}

# One target: `runs` inputs from a scratch copy of its seeds; prints its figures line.
run_target() {
  local t=$1 runs=$2 timeout=$3
  local corpus=$work/corpus/$t findings=$work/findings/$t log=$work/$t.log
  rm -rf "$corpus" "$findings" && mkdir -p "$corpus" "$findings"
  # Seeds stay in the corpus even when they add no coverage, so the pictures of real
  # size are mutated too, not only the small ones that reach the same code.
  "$build/fuzz_$t" -runs="$runs" -max_len="$(max_len "$t")" -timeout="$timeout" \
    -keep_seed=1 -malloc_limit_mb=256 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$work/seeds/$t" >"$log" 2>&1
  local rc=$?
  local done_runs largest crashes hangs
  done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  largest=$(sed -n 's/^largest allocation: //p' "$log" | tail -1)
  crashes=$(ls "$findings" | grep -c -E '^(crash|oom|leak)-' || true)
  hangs=$(ls "$findings" | grep -c -E '^(timeout|slow-unit)-' || true)
  printf '%-15s inputs %-9s crashes %-3s hangs %-3s largest allocation %s\n' \
    "$t" "${done_runs:-?}" "$crashes" "$hangs" "${largest:-?}"
  return $rc
}

make_seeds
case $mode in
  smoke)
    replay_regressions || exit 1
    status=0
    for t in "${targets[@]}"; do run_target "$t" 3000 10 || status=1; done
    exit $status
    ;;
  campaign)
    replay_regressions
    runs=${FUZZ_RUNS:-1000000}
    cores=${FUZZ_CORES:-5}
    status=0
    pids=()
    for t in "${targets[@]}"; do
      while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do sleep 1; done
      run_target "$t" "$runs" 10 >"$work/$t.figures" &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
    for t in "${targets[@]}"; do cat "$work/$t.figures"; done
    exit $status
    ;;
  *)
    echo "usage: $0 smoke|campaign <fuzz build> <content>" >&2
    exit 2
    ;;
esac
