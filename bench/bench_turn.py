"""The page turn a player sees and the first board paint, each as a median and range over
a few runs: every run is a new game (bench_board.exe --game-run, in its own process, in
one copy of dist/ whose first run, which finds the folder new, is not counted) that
measures, in the game's own window and loop, the start, the
first board paint (page 2, Play pressed after a second on the title, as no child presses it
sooner) and the best of its turns onto a 4-piece and a 12-piece page, each against the
fastest read of that page's files in the same run (the floor)."""
import os
import shutil
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "e2e"))
import brix  # noqa: E402

RUNS = 5
EXE = os.environ.get("BRIX_BENCH_BOARD_EXE", os.path.join(brix.ROOT, "build", "win", "bench_board.exe"))
FIGURES = "bench_run.txt"


def one_run(folder):
    """The figures of one new game in folder: [[first, floor, start], [turn, floor,
    command, shown], ...] in seconds, or None when the run wrote none (an X error ends a game's
    process now and then under Wine without a window manager)."""
    figures = os.path.join(folder, FIGURES)
    try:
        if os.path.exists(figures):
            os.remove(figures)
        subprocess.run(["wine", EXE, "--game-run", FIGURES], cwd=folder, env=brix.wine_env(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        with open(figures) as f:
            rows = [[float(v) for v in line.split()] for line in f if line.strip()]
        return rows if len(rows) == 3 else None
    except (OSError, ValueError, subprocess.TimeoutExpired):
        return None


def spread(values, scale=1.0):
    return "%7.2f [%.2f-%.2f]" % (statistics.median(values) * scale, min(values) * scale, max(values) * scale)


def main():
    folder = brix.fresh_game_folder("brix-bench-turn-")
    runs, failed = [], 0
    try:
        one_run(folder)  # the folder's first run, as a player's first start
        while len(runs) < RUNS and failed <= RUNS:
            rows = one_run(folder)
            if rows:
                runs.append(rows)
            else:
                failed += 1
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    if len(runs) < RUNS:
        print("page turn: the game's runs keep failing")
        return 1
    print("the game's own window, %d runs (each a new game; a turn is the best of its run's;"
          " %d run(s) made again), median [range]:" % (RUNS, failed))
    print("%-34s %s ms (reads the pictures every page shows)"
          % ("start: window made to title shown", spread([r[0][2] for r in runs], 1e3)))
    print("%-34s %s ms  %sx the floor (aim 1.5x)"
          % ("first board paint (page 2)", spread([r[0][0] for r in runs], 1e3),
             spread([r[0][0] / r[0][1] for r in runs])))
    for index, what in ((1, "turn to a 4-piece page (3)"), (2, "turn to a 12-piece page (9)")):
        print("%-34s %s ms  %sx the floor (aim 2x)"
              % (what, spread([r[index][0] for r in runs], 1e3), spread([r[index][0] / r[index][1] for r in runs])))
        print("%-34s %7.2f ms of it until the button's release returned (the command)"
              % ("", statistics.median([r[index][2] for r in runs]) * 1e3))
        if all(len(r[index]) > 3 for r in runs):  # an older bench_board.exe leaves it out
            print("%-34s %7.2f ms after it, once the page is shown (its sound, the focus back)"
                  % ("", statistics.median([r[index][3] for r in runs]) * 1e3))
    return 0


if __name__ == "__main__":
    sys.exit(main())
