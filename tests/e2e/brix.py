"""End-to-end driver: runs the real game exe under Wine on the current X display
and plays it as a person would (xdotool for input, ImageMagick for screenshots).

Every Game starts from a fresh temporary copy of dist/, so scenarios never share
save files. Typical use:

    with Game() as game:
        game.wait_window()
        game.key("Return")
        shot = game.screenshot()
        assert shot.pixel(10, 10) == (255, 0, 0)
        game.key("Escape")
        assert game.wait_exit(10) == 0
"""
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIST = os.environ.get("BRIX_DIST", os.path.join(ROOT, "dist"))
LOG_EXE = os.environ.get("BRIX_LOG_EXE", os.path.join(ROOT, "build", "win", "Brixola2Log.exe"))
PROBE_EXE = os.environ.get("BRIX_PROBE_EXE", os.path.join(ROOT, "build", "win", "winprobe.exe"))
TITLE = "Brixola2"
LOG_LINE = re.compile(r"^(-?\d+):  (.*)$")


def wine_env():
    env = dict(os.environ)
    env.setdefault("WINEPREFIX", os.path.join(ROOT, "build", "wine"))
    env["WINEARCH"] = "win32"
    env["WINEDEBUG"] = "-all"
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml=;winealsa.drv=d"
    return env


def xdotool(*args, check=True):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True)
    if check and result.returncode != 0:
        raise RuntimeError("xdotool %s failed: %s" % (" ".join(map(str, args)), result.stderr))
    return result.stdout


def find_windows(title=TITLE):
    """Ids of the visible top-level windows whose title is exactly `title`."""
    out = xdotool("search", "--onlyvisible", "--name", "^%s$" % title, check=False)
    return [int(w) for w in out.split()]


def window_geometry(window):
    """(x, y, width, height) of an X window."""
    out = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


class PlatformWindow:
    """A top-level window as Windows itself reports it (through winprobe.exe)."""

    def __init__(self, line):
        fields = line.split(" ", 12)
        self.hwnd, self.pid = int(fields[0]), int(fields[1])
        self.style, self.exstyle = int(fields[2], 16), int(fields[3], 16)
        self.visible, self.iconic = fields[4] == "1", fields[5] == "1"
        self.rect = tuple(int(v) for v in fields[6:10])
        self.client_size = (int(fields[10]), int(fields[11]))
        self.class_name = fields[12] if len(fields) > 12 else ""

    def __repr__(self):
        return "PlatformWindow(%s style=%#x rect=%s client=%s iconic=%s)" % (
            self.class_name, self.style, self.rect, self.client_size, self.iconic)


def _probe(*args):
    out = subprocess.run(["wine", PROBE_EXE, *args], env=wine_env(), capture_output=True,
                         text=True, stdin=subprocess.DEVNULL, timeout=60, check=True).stdout
    return [PlatformWindow(line) for line in out.splitlines() if line.strip()]


def platform_windows(title=TITLE, command="list"):
    """The top-level windows titled `title`, hidden ones too; command "minimize"
    minimises them first."""
    return _probe(command, title)


def platform_dialogs():
    """The visible dialog windows (the game's picture dialogs among them)."""
    return _probe("dialogs")


def foreground_window():
    """The window Windows has in front, or None."""
    windows = _probe("foreground")
    return windows[0] if windows else None


def steal_foreground():
    """Another program's window takes the activation for a moment (about 300 ms) and
    goes, as a message popping up would."""
    subprocess.run(["wine", PROBE_EXE, "steal"], env=wine_env(), capture_output=True,
                   stdin=subprocess.DEVNULL, timeout=60, check=True)


def wait_until(condition, timeout=10, step=0.1):
    """Polls condition() until it returns something true; that value, or None after
    `timeout` seconds."""
    deadline = time.time() + timeout
    while True:
        value = condition()
        if value or time.time() >= deadline:
            return value or None
        time.sleep(step)


def wait_dialogs(timeout=10):
    """The visible dialogs as soon as there is at least one; [] after `timeout`."""
    return wait_until(platform_dialogs, timeout) or []


# The settings after the directions flag, in their order in the file, with their
# first-run values (src/persistence/CInitialization.cpp, tailItems).
OPTION_ITEMS = (("music", 1), ("page", 1), ("windowed", 0), ("helping_hand", 0), ("tap_to_carry", 1),
                ("child_lock", 0), ("music_volume", 3), ("sound_volume", 3), ("bedtime", 0))


def options_bytes(show_directions, music=None, page=None, **items):
    """The bytes of an options file: header text, version 512 and the one-time directions
    flag (the 20 bytes earlier versions wrote), then, when any is given, every setting of
    OPTION_ITEMS, those not given at their first-run values."""
    header = b"PUZLOPTN"
    data = struct.pack("<i", len(header)) + header + struct.pack("<ii", 512, 1 if show_directions else 0)
    given = dict(items, music=music, page=page)
    if any(value is not None for value in given.values()):
        for name, first_run in OPTION_ITEMS:
            value = given.get(name)
            data += struct.pack("<i", first_run if value is None else value)
    return data


def write_options(folder, show_directions, music=None, page=None, **items):
    """Writes the game's options file into `folder` (see options_bytes)."""
    with open(os.path.join(folder, "options2.dta"), "wb") as f:
        f.write(options_bytes(show_directions, music, page, **items))


def read_options_items(folder):
    """{name: value} of `folder`'s options file, the directions flag as "flag" and what
    follows the last known item as "rest"; None when it is not one this game writes."""
    try:
        with open(os.path.join(folder, "options2.dta"), "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return None
    known = 20 + 4 * len(OPTION_ITEMS)
    if len(data) < known or data[:12] != struct.pack("<i", 8) + b"PUZLOPTN":
        return None
    version, flag = struct.unpack("<ii", data[12:20])
    if version != 512:
        return None
    values = struct.unpack("<%di" % len(OPTION_ITEMS), data[20:known])
    items = {name: value for (name, _), value in zip(OPTION_ITEMS, values)}
    items.update(flag=flag, rest=data[known:])
    return items


def read_options(folder):
    """(directions flag, music switch, last page) of `folder`'s options file, None when it
    is not one this game writes."""
    items = read_options_items(folder)
    return (items["flag"], items["music"], items["page"]) if items else None


def read_options_flag(folder):
    """The directions flag of `folder`'s options file (None when it is not a valid one)."""
    options = read_options(folder)
    return options[0] if options else None


class Screenshot:
    """A captured screen (or part of it) with exact 24-bit pixels."""

    def __init__(self, path, width, height, rgb):
        self.path, self.width, self.height, self._rgb = path, width, height, rgb

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self._rgb[i:i + 3])

    def region(self, x, y, w, h):
        """Rows of (r, g, b) tuples of a rectangle."""
        return [[self.pixel(x + dx, y + dy) for dx in range(w)] for dy in range(h)]


# The key colour of the game's images: what they do not draw.
MAGENTA = (255, 0, 255)


def read_game_image(path):
    """(width, height, rows of (r, g, b) top row first) of a game bitmap ("B2") file."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:2] == b"B2", path
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    assert bits == 24, path
    stride = (3 * width + 3) & ~3
    rows = []
    for y in range(height):
        base = 54 + (height - 1 - y) * stride
        row = data[base:base + 3 * width]
        rows.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(width)])
    return width, height, rows


def mismatches(shot, image, x0, y0):
    """Opaque pixels of a game image (read_game_image) that the screen does not show at
    (x0, y0)."""
    width, height, rows = image
    bad = 0
    for y in range(height):
        for x in range(width):
            if rows[y][x] != MAGENTA and shot.pixel(x0 + x, y0 + y) != rows[y][x]:
                bad += 1
    return bad


def page_table_places():
    """(loose x, y, hole x, y) of every piece in catalogue order, from the game's own
    compiled-in page table (src/game/PageTable.cpp)."""
    with open(os.path.join(ROOT, "src", "game", "PageTable.cpp")) as f:
        rows = re.findall(r"\{(-?\d+), (-?\d+), (-?\d+), (-?\d+), \d+, \d+\}", f.read())
    return [tuple(int(v) for v in row) for row in rows]


def pick_point(places, lifted, k):
    """An opaque point of piece k's resting lifted sprite, near its middle, in game pixels;
    places as page_table_places gives them, lifted the piece's "o" image (read_game_image)."""
    bx, by, _, _ = places[k]
    width, height, rows = lifted
    cx, cy = width // 2, height // 2
    best = min(((x - cx) ** 2 + (y - cy) ** 2, x, y)
               for y in range(height) for x in range(width) if rows[y][x] != MAGENTA)
    return bx + 14 + best[1], by + 7 + best[2]


def drop_point(places, lifted, k, dx=0, dy=0):
    """Where the pointer puts piece k's lifted sprite (centred on it) exactly on the
    placement reference of its hole, plus dx, dy, in game pixels."""
    _, _, hx, hy = places[k]
    width, height, _ = lifted
    return hx + 10 + width // 2 + dx, hy + 9 + height // 2 + dy


def read_ppm(data):
    """Parses binary PPM (P6) bytes into (width, height, rgb bytes)."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def load_image(path):
    """Reads any image ImageMagick knows as a Screenshot (for comparisons with content)."""
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    width, height, rgb = read_ppm(ppm)
    return Screenshot(path, width, height, rgb)


def fresh_game_folder(prefix):
    """A new folder holding a copy of dist/ without anything a run of the game writes
    there (saves, options, log), as a player's unzipped game is before its first run."""
    folder = tempfile.mkdtemp(prefix=prefix)
    shutil.copytree(DIST, folder, dirs_exist_ok=True,
                    ignore=shutil.ignore_patterns("save2", "options2.dta", "log.txt"))
    return folder


class Game:
    """One run of the game from a fresh copy of dist/."""

    def __init__(self, log=False, workdir=None, prepare=None, cwd=None, env=None):
        """`cwd`: start the game by its full path from this working folder, as a shortcut
        with no working folder would, instead of from its own folder. `env`: variables to
        set for the game (a system language, say)."""
        self.cwd = cwd
        self.env = env or {}
        self.owns_dir = workdir is None
        self.dir = workdir or fresh_game_folder("brix-e2e-")
        if self.owns_dir:
            if log:
                shutil.copy(LOG_EXE, os.path.join(self.dir, "Brixola2.exe"))
        if prepare:
            prepare(self.dir)
        self.proc = None
        self.window = None
        self.shots = 0

    # -- process ---------------------------------------------------------------
    def start(self):
        exe = "Brixola2.exe" if self.cwd is None else self.path("Brixola2.exe")
        self.proc = subprocess.Popen(["wine", exe], cwd=self.cwd or self.dir, env=dict(wine_env(), **self.env),
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        return self

    def wait_window(self, timeout=30):
        """Waits until the game's window is mapped; returns its X id."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            windows = find_windows()
            if windows:
                self.window = windows[0]
                time.sleep(0.3)
                return self.window
            if self.proc and self.proc.poll() is not None:
                raise AssertionError("game exited with %s before its window appeared" % self.proc.returncode)
            time.sleep(0.1)
        raise AssertionError("no %s window within %s s" % (TITLE, timeout))

    def wait_exit(self, timeout=15):
        """The process's exit code, or None when it is still running after `timeout`."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def run_beside(self, timeout=10):
        """Starts another copy of the game in the same folder and waits for it; its exit
        code, or None when it still runs after `timeout` (it is killed then)."""
        other = subprocess.Popen(["wine", "Brixola2.exe"], cwd=self.dir, env=wine_env(),
                                 stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            return other.wait(timeout)
        except subprocess.TimeoutExpired:
            other.kill()
            other.wait(10)
            return None

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def kill(self):
        if self.running():
            self.proc.kill()
            self.proc.wait(10)

    def path(self, *parts):
        return os.path.join(self.dir, *parts)

    def log_lines(self):
        """(time stamp, text) of every line of the game's log.txt; [] when there is none."""
        try:
            with open(self.path("log.txt"), encoding="latin-1") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        result = []
        for line in lines:
            match = LOG_LINE.match(line)
            if not match:
                raise AssertionError("log line without a time stamp: %r" % line)
            result.append((int(match.group(1)), match.group(2)))
        return result

    # -- input -----------------------------------------------------------------
    def focus(self):
        """Gives the game the keyboard focus the way a player does, with a click in the
        top-left corner (nothing lies there on the title screen; on the board a piece
        might)."""
        self.click(2, 2, settle=0.3)

    def key(self, name, settle=0.4, keep_buttons=False):
        """Presses and releases a key (xdotool key names: Return, Escape, Next, Prior, c).
        Modifiers held are let go first, and so is a held mouse button; keep_buttons
        sends the key in the middle of a drag without ending it."""
        if keep_buttons:
            xdotool("key", name)
        else:
            xdotool("key", "--clearmodifiers", name)
        time.sleep(settle)

    def key_until_exit(self, name, timeout=15, every=0.7):
        """Presses a key again and again until the game ends (for a key that ends the game
        once a screen is ready, when the time that takes is not known); the exit code, or
        None when it still runs after `timeout`."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.key(name, settle=0)
            code = self.wait_exit(every)
            if code is not None:
                return code
        return None

    def move(self, x, y, settle=0.05):
        xdotool("mousemove", x, y)
        time.sleep(settle)

    def click(self, x, y, settle=0.4):
        self.move(x, y)
        xdotool("click", 1)
        time.sleep(settle)

    def drag(self, x0, y0, x1, y1, steps=12, settle=0.4):
        """Presses at (x0, y0), moves in steps to (x1, y1) and releases there."""
        self.move(x0, y0, 0.1)
        xdotool("mousedown", 1)
        time.sleep(0.15)
        for i in range(1, steps + 1):
            self.move(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), 0.03)
        time.sleep(0.15)
        xdotool("mouseup", 1)
        time.sleep(settle)

    # -- output ----------------------------------------------------------------
    def screenshot(self, name=None):
        """Captures the whole screen; the PNG is kept in the run's folder for diagnosis."""
        self.shots += 1
        path = self.path(name or "shot%02d.png" % self.shots)
        subprocess.run(["import", "-window", "root", "-depth", "8", path], check=True)
        return load_image(path)

    def close(self):
        self.kill()
        if self.owns_dir and not os.environ.get("BRIX_KEEP_E2E"):
            shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.close()


def main():
    unittest.main(verbosity=2)
