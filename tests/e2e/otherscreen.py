"""An X screen of another size for end-to-end scenarios: its own Xvfb, and its own copy of
the project's Wine prefix, since a wineserver serves the display it started with. While
the screen is in use, DISPLAY and WINEPREFIX name it, so brix.Game, xdotool, the
screenshots and winprobe all work on it unchanged.

    with OtherScreen(1920, 1080):
        with brix.Game() as game:
            ...
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402

PREFIX_COPY = os.path.join(brix.ROOT, "build", "wine-other-screen")


def _prefix_copy():
    """The copy of the project's prefix, made again when the prefix was made again."""
    source = brix.wine_env()["WINEPREFIX"]
    stamp = os.path.join(source, ".brix-ready")
    copied = os.path.join(PREFIX_COPY, ".brix-copied-from")
    made = str(os.path.getmtime(stamp)) if os.path.exists(stamp) else "?"
    if os.path.exists(copied):
        with open(copied) as f:
            if f.read() == made:
                return PREFIX_COPY
    shutil.rmtree(PREFIX_COPY, ignore_errors=True)
    shutil.copytree(source, PREFIX_COPY, symlinks=True)
    with open(copied, "w") as f:
        f.write(made)
    return PREFIX_COPY


class OtherScreen:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.xvfb = None
        self.saved = {}

    def _wineserver(self, *args):
        subprocess.run(["wineserver", *args], env=brix.wine_env(), check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def __enter__(self):
        prefix = _prefix_copy()
        read, write = os.pipe()
        # Xvfb picks a free display number and writes it to the descriptor given.
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0",
             "%dx%dx24" % (self.width, self.height), "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            self.xvfb.kill()
            raise AssertionError("Xvfb did not start a %dx%d screen" % (self.width, self.height))
        for name, value in (("DISPLAY", ":" + number), ("WINEPREFIX", prefix)):
            self.saved[name] = os.environ.get(name)
            os.environ[name] = value
        self._wineserver("-k")
        self._wineserver("-p")
        # One start first, so Wine's helper processes are up before the game's.
        subprocess.run(["wine", "cmd", "/c", "exit"], env=brix.wine_env(), check=False,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120)
        return self

    def __exit__(self, *exc):
        self._wineserver("-k")
        self._wineserver("-w")
        for name, value in self.saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait(10)
