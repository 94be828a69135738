"""Idle CPU of the whole game, as the operating system counts it: the shipped exe on the
board with its tune playing (no MIDI device here, so the tune is timed and silent),
the same board without a tune (the baseline measured in the same run: everything but
the music), and the game inactive behind another window; and the floor, measured in the
same run: a bare window the size of the screen running the game's active loop around
nothing (idle_loop_floor.exe). Each figure is the process plus the Wine server's share
while it runs, in percent of one core, the median of a few samples of several seconds
each; the server's share includes what the prefix's other Wine processes ask of it."""
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "e2e"))
import brix  # noqa: E402

SAMPLES = 3
SECONDS = 6.0
HZ = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid):
    """User plus system clock ticks of the process `pid` and all its threads."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def pids_named(name):
    out = subprocess.run(["ps", "-eo", "pid,args"], capture_output=True, text=True).stdout
    return [int(line.split()[0]) for line in out.splitlines()[1:]
            if len(line.split()) > 1 and os.path.basename(line.split()[1].replace("\\", "/")) == name]


PREFIX = brix.wine_env()["WINEPREFIX"]
FLOOR_EXE = os.environ.get("BRIX_IDLE_FLOOR_EXE", os.path.join(brix.ROOT, "build", "win", "idle_loop_floor.exe"))


def in_our_prefix(pid):
    """Other engineers run their own games and Wine servers on this machine."""
    try:
        with open("/proc/%d/environ" % pid, "rb") as f:
            return ("WINEPREFIX=" + PREFIX).encode() in f.read().split(b"\0")
    except OSError:
        return False


def exe_pid(name):
    """The Linux process running the exe `name` (wine starts it under its own name)."""
    def found():
        pids = [p for p in pids_named(name) if in_our_prefix(p)]
        return pids[0] if pids else None
    brix.wait_until(lambda: found() is not None, timeout=10)
    return found()


def game_pid():
    return exe_pid("Brixola2.exe")


def server_pid():
    """Our prefix's Wine server: it works in a folder named after the prefix's device and
    inode."""
    st = os.stat(PREFIX)
    folder = "server-%x-%x" % (st.st_dev, st.st_ino)
    for pid in pids_named("wineserver32") + pids_named("wineserver"):
        try:
            if os.readlink("/proc/%d/cwd" % pid).endswith(folder):
                return pid
        except OSError:
            pass
    return None


def percent_of_a_core(pids):
    """Medians over SAMPLES of the CPU the processes used, in percent of one core: all of
    them together (with min and max), and the first alone (the exe without the server)."""
    together, alone = [], []
    for _ in range(SAMPLES):
        before = [cpu_ticks(p) for p in pids]
        start = time.time()
        time.sleep(SECONDS)
        used = [cpu_ticks(p) - b for p, b in zip(pids, before)]
        seconds = time.time() - start
        together.append(100.0 * sum(used) / HZ / seconds)
        alone.append(100.0 * used[0] / HZ / seconds)
    return statistics.median(together), min(together), max(together), statistics.median(alone)


def on_the_board(prepare):
    def both(folder):
        brix.write_options(folder, show_directions=False)
        prepare(folder)
    return both


def measure(prepare, inactive=False):
    with brix.Game(prepare=on_the_board(prepare)) as game:
        game.wait_window()
        game.focus()
        game.key("Return", settle=3.0)  # the board, its page built and the music started
        pids = [game_pid(), server_pid()]
        if None in pids:
            raise AssertionError("cannot find the game's process or its Wine server: %s" % pids)
        other = None
        if inactive:
            # Another window takes the focus: the game deactivates and stops its music.
            other = subprocess.Popen(["xmessage", "-name", "elsewhere", "-title", "elsewhere", "-geometry", "200x100+0+0", "elsewhere"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)
            subprocess.run(["xdotool", "search", "--sync", "--name", "^elsewhere$", "windowfocus", "--sync"],
                           check=False, timeout=10, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            brix.xdotool("mousemove", 50, 50, "click", 1, check=False)
            time.sleep(2.0)
        try:
            return percent_of_a_core(pids)
        finally:
            if other:
                other.kill()
                other.wait()


def measure_floor():
    """The bare loop, started as the game is and left to settle as long."""
    loop = subprocess.Popen(["wine", FLOOR_EXE], env=brix.wine_env(),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        pid = exe_pid(os.path.basename(FLOOR_EXE))
        time.sleep(3.0)
        pids = [pid, server_pid()]
        if None in pids:
            raise AssertionError("cannot find the bare loop's process or its Wine server: %s" % pids)
        return percent_of_a_core(pids)
    finally:
        brix.xdotool("search", "--name", "^IdleLoopFloor$", "windowclose", check=False)
        try:
            loop.wait(timeout=10)
        except subprocess.TimeoutExpired:
            loop.kill()
            loop.wait()


def keep(folder):
    pass


def without_tune(folder):
    os.remove(os.path.join(folder, "Brixola2.mid"))


def main():
    floor = measure_floor()
    playing = measure(keep)
    silent = measure(without_tune)
    inactive = measure(keep, inactive=True)
    for name, (median, low, high, alone) in (("floor: the bare loop", floor), ("board, tune playing", playing),
                                             ("board, no tune (baseline)", silent),
                                             ("inactive behind another window", inactive)):
        print("%-32s %5.2f%% of a core (samples %.2f..%.2f%%); the exe alone %.2f%%"
              % (name, median, low, high, alone))
    print("board with music / the floor: x%.2f; without music / the floor: x%.2f"
          % (playing[0] / max(floor[0], 0.01), silent[0] / max(floor[0], 0.01)))
    print("the music's share on the board: %+.2f%% of a core; board with music / without: x%.2f"
          % (playing[0] - silent[0], playing[0] / max(silent[0], 0.01)))


if __name__ == "__main__":
    main()
