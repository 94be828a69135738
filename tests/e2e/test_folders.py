"""The game plays and saves wherever it lies: started by its full path from another
working folder, from a folder named in several scripts, from a folder path longer than
the classic limit; and an options file written by a newer game keeps what this one does
not know."""
import os
import shutil
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
import test_board  # noqa: E402  (the board's page geometry and drag arithmetic)

# Accented Latin, a letter outside code page 1252, Cyrillic, Greek and CJK.
MANY_SCRIPTS = "Jeux d'\u00e9t\u00e9 \u00dcn\u00ef\u00e7\u00f8d\u00e9 \u011f \u0418\u0433\u0440\u044b \u03a0\u03b1\u03b9\u03c7\u03bd\u03af\u03b4\u03b9\u03b1 \u904a\u622f"


def placed_count(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:16] == struct.pack("<i", 8) + b"BRIXOLA2" + struct.pack("<i", 512), path
    return struct.unpack_from("<i", data, 16)[0]


class Folders(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.places = brix.page_table_places()
        data = os.path.join(brix.DIST, "Data2")
        cls.images = {(letter, 0): brix.read_game_image(os.path.join(data, "%s001.dat" % letter))
                      for letter in "io"}

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="brix-folders-")

    def tearDown(self):
        if not os.environ.get("BRIX_KEEP_E2E"):
            shutil.rmtree(self.root, ignore_errors=True)

    def game_in(self, *names):
        """A fresh copy of the game in root/names..., directions already seen."""
        folder = os.path.join(self.root, *names)
        shutil.copytree(brix.fresh_game_folder("brix-copy-"), folder)
        brix.write_options(folder, False)
        return folder

    def switch_music_off_and_on(self, game):
        """A page turn writes no options: switching a setting does, with the page shown."""
        game.key("m", settle=0.5)
        game.key("m", settle=0.5)

    def play_one_piece_and_leave(self, folder, cwd=None):
        """Places page 1's first piece, turns the page (which saves page 1), has the
        options written and leaves."""
        with brix.Game(workdir=folder, cwd=cwd) as game:
            game.wait_window()
            game.key("Return", settle=2.0)
            game.drag(*test_board.Board.pick_point(self, 0), *test_board.Board.drop_point(self, 0))
            _, _, hx, hy = self.places[0]
            shot = game.screenshot()
            self.assertEqual(0, brix.mismatches(shot, self.images["i", 0], hx, hy), "the piece was not placed")
            game.key("Next", settle=1.5)
            self.switch_music_off_and_on(game)
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

    def assert_saved_beside_the_exe(self, folder):
        self.assertEqual(1, placed_count(os.path.join(folder, "save2", "page01.sav")))
        self.assertEqual(2, brix.read_options(folder)[2])

    def test_started_by_its_full_path_from_another_folder(self):
        folder = self.game_in("game")
        elsewhere = os.path.join(self.root, "elsewhere")
        os.mkdir(elsewhere)
        self.play_one_piece_and_leave(folder, cwd=elsewhere)
        self.assert_saved_beside_the_exe(folder)
        self.assertEqual([], os.listdir(elsewhere))

    def test_a_folder_named_in_many_scripts(self):
        folder = self.game_in(MANY_SCRIPTS)
        self.play_one_piece_and_leave(folder)
        self.assert_saved_beside_the_exe(folder)

    def test_a_folder_path_of_300_characters(self):
        # Z:\ and the root's own path count as well.
        levels = ["%s%03d" % ("d" * 96, n) for n in range(3)]
        folder = self.game_in(*levels)
        self.assertGreater(len("Z:" + folder.replace("/", "\\")), 300)
        self.play_one_piece_and_leave(folder)
        self.assert_saved_beside_the_exe(folder)
        self.assertEqual([], [name for name in os.listdir(os.path.join(folder, "save2")) if name.endswith(".tmp")])

    def test_settings_of_a_newer_game_are_kept(self):
        folder = self.game_in("newer")
        newer = b"\x07\x00\x00\x00\x01\x02\x03"
        with open(os.path.join(folder, "options2.dta"), "wb") as f:
            f.write(brix.options_bytes(False, 0, 3) + newer)
        with brix.Game(workdir=folder) as game:
            game.wait_window()
            game.key("Return", settle=2.0)
            game.key("Next", settle=1.5)
            self.switch_music_off_and_on(game)
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))
        items = brix.read_options_items(folder)
        self.assertEqual((0, 0, 4), (items["flag"], items["music"], items["page"]))
        self.assertEqual(newer, items["rest"])


if __name__ == "__main__":
    brix.main()
