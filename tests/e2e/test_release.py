"""What a player downloads: the installer and the zip made by `make release`.

The installer runs silently in a Wine prefix of this test's own (a copy of the
project's prefix, in which nothing was ever installed), so it meets a machine that has
never seen the game; the game then starts the way the Start menu starts it, and the
uninstaller has to leave nothing behind but the player's saves.
"""
import getpass
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402

VERSION = open(os.path.join(brix.ROOT, "VERSION")).read().strip()
RELEASE = os.environ.get("BRIX_RELEASE", os.path.join(brix.ROOT, "release"))
ZIP = os.path.join(RELEASE, "Brixola2-%s.zip" % VERSION)
SETUP = os.path.join(RELEASE, "Brixola2-%s-setup.exe" % VERSION)
OBJDUMP = "i686-w64-mingw32-objdump"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brixola2"
# Windows' own libraries; the mingw runtime is linked in statically and must never show up.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "winmm.dll", "ddraw.dll", "msvcrt.dll"}


def read_lnk(data):
    """Target path and working folder of a Windows shortcut (.lnk) file."""
    assert data[:4] == b"\x4c\x00\x00\x00", "not a shortcut"
    flags = struct.unpack_from("<I", data, 20)[0]
    pos = 76
    if flags & 0x01:  # the item-id list of the target: skipped, the link info names it too
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = None
    if flags & 0x02:
        size, header, info_flags, _, base = struct.unpack_from("<5I", data, pos)
        if info_flags & 1:
            end = data.index(b"\0", pos + base)
            target = data[pos + base:end].decode("mbcs" if os.name == "nt" else "latin-1")
        pos += size
    strings = {}
    for bit, name in ((0x04, "name"), (0x08, "relative"), (0x10, "workdir"), (0x20, "args"), (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, pos)[0]
            width = 2 if flags & 0x80 else 1
            raw = data[pos + 2:pos + 2 + count * width]
            strings[name] = raw.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            pos += 2 + count * width
    return target, strings.get("workdir"), strings.get("args", "")


def version_strings(blob):
    """The fixed (file, product) version numbers and the string table of a version resource."""
    fixed = blob.index(struct.pack("<I", 0xFEEF04BD))
    fms, fls, pms, pls = struct.unpack_from("<4I", blob, fixed + 8)
    numbers = lambda ms, ls: (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    text = blob.decode("utf-16-le", errors="replace")
    strings = {}
    for key in ("ProductName", "ProductVersion", "FileVersion", "FileDescription", "OriginalFilename"):
        at = text.find(key + "\0")
        if at >= 0:
            value = text[at + len(key):].lstrip("\0")
            strings[key] = value[:value.index("\0")]
    return numbers(fms, fls), numbers(pms, pls), strings


def tree(folder):
    """Relative path -> bytes of every file under a folder."""
    files = {}
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, folder)] = f.read()
    return files


class Release(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for path in (ZIP, SETUP):
            if not os.path.isfile(path):
                raise AssertionError("%s is missing: run make release" % path)
        cls.tmp = os.path.realpath(tempfile.mkdtemp(prefix="brix-release-"))
        with zipfile.ZipFile(ZIP) as z:
            z.extractall(os.path.join(cls.tmp, "unzipped"))
        cls.unzipped = os.path.join(cls.tmp, "unzipped", "Brixola2-%s" % VERSION)
        cls.shipped = tree(cls.unzipped)
        # A prefix of its own. Copying the project's (which only ever runs the game from
        # folders of its own) is several times faster than making a new one.
        cls.prefix = os.path.join(cls.tmp, "prefix")
        subprocess.run(["cp", "-a", "--reflink=auto", brix.wine_env()["WINEPREFIX"], cls.prefix], check=True)
        cls.env = brix.wine_env()
        cls.env["WINEPREFIX"] = cls.prefix
        # No desktop entries for the shortcut on the host.
        cls.env["WINEDLLOVERRIDES"] += ";winemenubuilder.exe=d"
        # One server for the whole class, so each Wine start is quick.
        subprocess.run(["wineserver", "-p"], env=cls.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        cls.appdata = os.path.join(cls.prefix, "drive_c", "users", getpass.getuser(), "AppData")
        cls.install_dir = os.path.join(cls.appdata, "Local", "Programs", "Brixola2")
        cls.shortcut = os.path.join(cls.appdata, "Roaming", "Microsoft", "Windows", "Start Menu",
                                    "Programs", "Brixola2.lnk")

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["wineserver", "-k"], env=cls.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.environ.get("BRIX_KEEP_E2E"):
            shutil.rmtree(cls.tmp, ignore_errors=True)

    @classmethod
    def run_wine(cls, args, timeout=120):
        """Runs a command in the test's prefix; (exit code, what it printed). The output
        goes through a file: Wine's helper processes inherit it and outlive the command,
        so a pipe would never be closed."""
        with tempfile.TemporaryFile() as out:
            code = subprocess.run(args, env=cls.env, stdin=subprocess.DEVNULL, stdout=out,
                                  stderr=subprocess.STDOUT, timeout=timeout).returncode
            out.seek(0)
            return code, out.read().decode("utf-8", errors="replace")

    def wait_until(self, condition, what, timeout=60):
        deadline = time.time() + timeout
        while not condition():
            self.assertLess(time.time(), deadline, what)
            time.sleep(0.2)

    def unix_path(self, windows_path):
        """Where a path on one of the prefix's drives lies (C:\\users\\... and the like)."""
        drive, rest = windows_path.split(":", 1)
        folder = os.path.join(self.prefix, "dosdevices", drive.lower() + ":")
        return os.path.realpath(os.path.join(folder, *[p for p in rest.split("\\") if p]))

    def uninstall_entry(self):
        code, output = self.run_wine(["wine", "reg", "query", UNINSTALL_KEY])
        if code != 0:
            return None
        values = {}
        for line in output.splitlines():
            parts = line.split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def play_briefly(self, target, workdir):
        """Starts the game as a shortcut would, waits for its window, then ends it.
        The window is the game's own: its title is exact and no other game runs now."""
        self.assertFalse(brix.find_windows(), "a game window is open already")
        proc = subprocess.Popen(["wine", target], cwd=workdir, env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            # The window may be mapped again while the display mode changes, so it counts
            # once it is seen at its full size.
            deadline = time.time() + 60
            size = None
            while size != (1024, 768):
                self.assertIsNone(proc.poll(), "the game ended before its window appeared")
                self.assertLess(time.time(), deadline, "no game window of 1024 x 768 (last %s)" % (size,))
                time.sleep(0.2)
                windows = brix.find_windows()
                if windows:
                    try:
                        size = brix.window_geometry(windows[0])[2:]
                    except RuntimeError:
                        size = None  # gone again between the search and the question
            self.assertTrue(os.path.isdir(os.path.join(workdir, "save2")), "no save2 beside the game")
            self.assertTrue(os.path.isfile(os.path.join(workdir, "options2.dta")), "no options beside the game")
        finally:
            proc.kill()
            proc.wait(10)

    # -- the exe as shipped ----------------------------------------------------
    def test_exe_imports_only_windows_dlls(self):
        exe = os.path.join(self.unzipped, "Brixola2.exe")
        dump = subprocess.run([OBJDUMP, "-p", exe], capture_output=True, text=True, check=True).stdout
        dlls = {line.split(":", 1)[1].strip().lower() for line in dump.splitlines() if "DLL Name:" in line}
        self.assertIn("kernel32.dll", dlls)
        self.assertLessEqual(dlls, SYSTEM_DLLS)

    def test_exe_carries_manifest_and_version(self):
        exe = os.path.join(self.unzipped, "Brixola2.exe")
        manifest = subprocess.run(["wrestool", "-x", "--raw", "--type=24", "--name=1", exe],
                                  capture_output=True, check=True).stdout.decode("utf-8")
        self.assertIn('level="asInvoker"', manifest)
        self.assertIn(">true/pm</dpiAware>", manifest)
        self.assertIn("PerMonitorV2", manifest)
        for os_id in ("35138b9a-5d96-4fbd-8e2d-a2440225f93a", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"):
            self.assertIn(os_id, manifest)
        self.assertIn('version="%s.0"' % VERSION, manifest)

        blob = subprocess.run(["wrestool", "-x", "--raw", "--type=16", exe],
                              capture_output=True, check=True).stdout
        self.assertTrue(blob, "no version resource")
        file_version, product_version, strings = version_strings(blob)
        numbers = tuple(int(n) for n in VERSION.split(".")) + (0,)
        self.assertEqual(numbers, file_version)
        self.assertEqual(numbers, product_version)
        self.assertEqual("Brixola2", strings.get("ProductName"))
        self.assertEqual(VERSION, strings.get("ProductVersion"))
        self.assertEqual(VERSION, strings.get("FileVersion"))
        self.assertTrue(strings.get("FileDescription"))

    def test_downloads_are_small(self):
        zip_size, setup_size = os.path.getsize(ZIP), os.path.getsize(SETUP)
        print("zip %d bytes, installer %d bytes" % (zip_size, setup_size), file=sys.stderr)
        self.assertLess(zip_size, 6 * 1000 * 1000)
        self.assertIn("ReadMe.txt", self.shipped)
        self.assertIn("Brixola2.exe", self.shipped)
        for written_by_the_game in ("options2.dta", "log.txt"):
            self.assertNotIn(written_by_the_game, self.shipped)
        self.assertFalse(any(name.startswith("save2") for name in self.shipped))

    def test_same_commit_gives_the_same_bytes(self):
        """Built again from the same build, both downloads come out byte for byte the
        same (file times, order and the installer's size figure all fixed)."""
        again = os.path.join(self.tmp, "again")
        env = dict(os.environ, BRIX_RELEASE_WORK=os.path.join(self.tmp, "again-work"))
        subprocess.run([os.path.join(brix.ROOT, "scripts", "make-release.sh"),
                        os.path.join(brix.ROOT, "build", "win"), os.path.join(brix.ROOT, "build", "content"),
                        again], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
        for path in (ZIP, SETUP):
            with open(path, "rb") as first, open(os.path.join(again, os.path.basename(path)), "rb") as second:
                self.assertTrue(first.read() == second.read(), "%s differs when built again" % os.path.basename(path))

    # -- the zip -----------------------------------------------------------------
    def test_zip_folder_plays(self):
        folder = os.path.join(self.tmp, "zip-play")
        shutil.copytree(self.unzipped, folder)
        self.play_briefly("Brixola2.exe", folder)

    # -- the installer ---------------------------------------------------------
    def test_installer_round_trip(self):
        setup = os.path.join(self.tmp, os.path.basename(SETUP))
        shutil.copy(SETUP, setup)
        self.assertFalse(os.path.exists(self.install_dir), "the prefix has seen the game already")
        code, output = self.run_wine(["wine", setup, "/S"])
        self.assertEqual(0, code, output)

        # Exactly the zip's files, plus the uninstaller.
        installed = tree(self.install_dir)
        self.assertIn("uninstall.exe", installed)
        del installed["uninstall.exe"]
        self.assertEqual(sorted(self.shipped), sorted(installed))
        for name, data in self.shipped.items():
            self.assertEqual(data, installed[name], name)

        with open(self.shortcut, "rb") as f:
            target, workdir, args = read_lnk(f.read())
        self.assertEqual("", args)
        self.assertEqual(os.path.join(self.install_dir, "Brixola2.exe"), self.unix_path(target))
        self.assertEqual(self.install_dir, self.unix_path(workdir))

        entry = self.uninstall_entry()
        self.assertIsNotNone(entry, "no entry in the Apps list")
        self.assertEqual("Brixola2", entry.get("DisplayName"))
        self.assertEqual(VERSION, entry.get("DisplayVersion"))
        uninstaller = entry.get("UninstallString", "").strip('"')
        self.assertEqual(os.path.join(self.install_dir, "uninstall.exe"), self.unix_path(uninstaller))
        self.assertIn("/S", entry.get("QuietUninstallString", ""))

        self.play_briefly(target, self.unix_path(workdir))

        # Progress the player made must survive a silent uninstall, byte for byte.
        page = os.path.join(self.install_dir, "save2", "page01.sav")
        with open(page, "wb") as f:
            f.write(b"progress of page one")
        saves = {name: data for name, data in tree(self.install_dir).items()
                 if name.startswith("save2") or name == "options2.dta"}

        code, output = self.run_wine(["wine", uninstaller, "/S"])
        self.assertEqual(0, code, output)
        # The uninstaller goes on from a copy of itself; its own file goes last.
        self.wait_until(lambda: not os.path.exists(os.path.join(self.install_dir, "uninstall.exe")),
                        "the uninstaller did not finish")
        time.sleep(0.5)
        self.assertEqual(saves, tree(self.install_dir))
        self.assertFalse(os.path.exists(self.shortcut))
        self.assertIsNone(self.uninstall_entry())

    def answer(self, title, key):
        """Waits for the dialog called `title` and presses `key` in it until it closes.
        A dialog that has only just come up may not have the keyboard focus yet (under
        load a key pressed then is lost), so the dialog is given the focus first. A key
        is pressed again only after a wait long enough that the one before can no longer
        be on its way, as a second one would answer the dialog that comes next."""
        self.wait_until(lambda: brix.find_windows(title), "no window '%s'" % title, timeout=30)
        for _ in range(5):
            windows = brix.find_windows(title)
            if not windows:
                return
            brix.xdotool("windowfocus", "--sync", windows[0], check=False)
            time.sleep(0.3)
            brix.xdotool("key", key)
            brix.wait_until(lambda: not brix.find_windows(title), timeout=4, step=0.2)
        self.assertFalse(brix.find_windows(title), "'%s' did not take the key %s" % (title, key))

    def test_uninstaller_asks_before_deleting_saves(self):
        code, output = self.run_wine(["wine", SETUP, "/S"])
        self.assertEqual(0, code, output)
        os.makedirs(os.path.join(self.install_dir, "save2"), exist_ok=True)
        for name in ("save2/page07.sav", "options2.dta"):
            with open(os.path.join(self.install_dir, name), "wb") as f:
                f.write(b"saved")

        proc = subprocess.Popen(["wine", os.path.join(self.install_dir, "uninstall.exe")], env=self.env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        caption = "Brixola2 %s Uninstall" % VERSION
        try:
            # Confirm, then answer the question about the saves with Yes, then close.
            for title, key in ((caption + ": Confirmation", "Return"), (caption, "y"),
                               (caption + ": Completed", "Return")):
                self.answer(title, key)
            proc.wait(30)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait(10)
        self.wait_until(lambda: not os.path.exists(self.install_dir), "the install folder is still there")


if __name__ == "__main__":
    brix.main()
