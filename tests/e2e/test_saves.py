"""Progress kept between runs: the page save files and the options file, as the player
leaves them and finds them again, also when the game is killed while turning pages."""
import os
import random
import shutil
import struct
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
import test_board  # noqa: E402  (the board's page geometry and drag arithmetic)

QUIT_BUTTON = (450, 696, 124, 52)  # on the ending picture
PLACED_BASE = 464                  # file index of the first placed-piece image
PAGE_TWO_FIRST = 8                 # page 2's first piece follows page 1's eight
PAGE_FIVE_FIRST = 24               # after the 24 pieces of pages 1 to 4
PAGE_THIRTEEN_FIRST = 74           # after the 74 pieces of pages 1 to 12


def read_save(path):
    """(placed count, [(id, x, y, z, visible, mirrored)]) of a complete save file."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:16] == struct.pack("<i", 8) + b"BRIXOLA2" + struct.pack("<i", 512), path
    assert (len(data) - 20) % 24 == 0, "%s ends inside a record (%d bytes)" % (path, len(data))
    records = [struct.unpack_from("<6i", data, at) for at in range(20, len(data), 24)]
    return struct.unpack_from("<i", data, 16)[0], records


def options_bytes(flag):
    """What the game writes on the way to the first board: music on, page 1."""
    return brix.options_bytes(flag, 1, 1)


class Saves(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.places = brix.page_table_places()
        data = os.path.join(brix.DIST, "Data2")
        pieces = list(range(PAGE_TWO_FIRST + 1)) + [PAGE_FIVE_FIRST, PAGE_THIRTEEN_FIRST, PAGE_THIRTEEN_FIRST + 1]
        cls.images = {(letter, k): brix.read_game_image(os.path.join(data, "%s%03d.dat" % (letter, k + 1)))
                      for letter in "bhio" for k in pieces}
        cls.label = brix.read_game_image(os.path.join(data, "m0010.dat"))

    def setUp(self):
        self.dir = brix.fresh_game_folder("brix-saves-")

    def tearDown(self):
        if not os.environ.get("BRIX_KEEP_E2E"):
            shutil.rmtree(self.dir, ignore_errors=True)

    def place(self, game, k):
        game.drag(*test_board.Board.pick_point(self, k), *test_board.Board.drop_point(self, k))

    def shows_placed(self, shot, k):
        _, _, hx, hy = self.places[k]
        return brix.mismatches(shot, self.images["i", k], hx, hy) == 0

    def enter_board(self, game):
        game.wait_window()
        game.key("Return", settle=2.0)

    def quit_through_ending(self, game):
        game.key("q", settle=1.0)
        self.assertTrue(brix.wait_dialogs(), "no ending picture")
        x, y, w, h = QUIT_BUTTON
        game.click(x + w // 2, y + h // 2)
        self.assertEqual(0, game.wait_exit(15))

    def test_placed_pieces_come_back_in_the_next_run(self):
        brix.write_options(self.dir, False)
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            for k in range(3):
                self.place(game, k)
            self.assertTrue(all(self.shows_placed(game.screenshot(), k) for k in range(3)))
            game.key("Next", settle=1.5)
            self.place(game, PAGE_TWO_FIRST)
            self.assertTrue(self.shows_placed(game.screenshot(), PAGE_TWO_FIRST))
            self.quit_through_ending(game)

        placed, records = read_save(os.path.join(self.dir, "save2", "page01.sav"))
        self.assertEqual(3, placed)
        shown = {r[0] for r in records if r[4]}
        self.assertEqual({PLACED_BASE + k for k in range(3)}, shown & set(range(PLACED_BASE, PLACED_BASE + 8)))
        self.assertEqual(1, read_save(os.path.join(self.dir, "save2", "page02.sav"))[0])

        with brix.Game(workdir=self.dir) as game:
            # The run went on where the last one ended, on page 2.
            self.enter_board(game)
            self.assertTrue(self.shows_placed(game.screenshot("again2.png"), PAGE_TWO_FIRST))
            game.key("Prior", settle=1.5)
            shot = game.screenshot("again.png")
            for k in range(3):
                self.assertTrue(self.shows_placed(shot, k), "piece %d not placed after the restart" % k)
            self.assertFalse(self.shows_placed(shot, 3))
            # C works only while the page counts placed pieces: the count came back too.
            game.key("c", settle=1.0)
            cleared = game.screenshot("cleared.png")
            for k in range(3):
                self.assertFalse(self.shows_placed(cleared, k), "piece %d still placed after C" % k)
            game.key("Next", settle=1.5)
            self.assertTrue(self.shows_placed(game.screenshot(), PAGE_TWO_FIRST))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

    def test_options_file_bytes_after_the_first_run_and_the_first_board(self):
        options = os.path.join(self.dir, "options2.dta")
        with brix.Game(workdir=self.dir) as game:
            game.wait_window()
            with open(options, "rb") as f:
                self.assertEqual(options_bytes(1), f.read())
            game.key("Return", settle=1.0)
            self.assertTrue(brix.wait_dialogs(), "no one-time directions")
            game.key("Return", settle=0.5)
            self.assertTrue(brix.wait_until(lambda: brix.read_options_flag(self.dir) == 0))
            with open(options, "rb") as f:
                self.assertEqual(options_bytes(0), f.read())
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))
        self.assertFalse(os.path.exists(options + ".tmp"))

    def test_the_board_opens_on_the_page_the_last_run_left_with_its_pieces(self):
        # An options file as earlier versions wrote it: 20 bytes, directions seen.
        brix.write_options(self.dir, False)
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            self.assertEqual([], brix.platform_dialogs(), "the 20-byte file's flag was not taken")
            test_board.Board.assert_label(self, game.screenshot(), 1)
            for _ in range(12):
                game.key("Next", settle=0.5)
            time.sleep(1.5)
            self.place(game, PAGE_THIRTEEN_FIRST)
            shot = game.screenshot("left.png")
            test_board.Board.assert_label(self, shot, 13)
            self.assertTrue(self.shows_placed(shot, PAGE_THIRTEEN_FIRST))
            self.quit_through_ending(game)
        self.assertEqual((0, 1, 13), brix.read_options(self.dir))

        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            shot = game.screenshot("again.png")
            test_board.Board.assert_label(self, shot, 13)
            self.assertTrue(self.shows_placed(shot, PAGE_THIRTEEN_FIRST), "page 13 came back without its piece")
            self.assertFalse(self.shows_placed(shot, PAGE_THIRTEEN_FIRST + 1))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

    def with_log_exe(self):
        shutil.copy(brix.LOG_EXE, os.path.join(self.dir, "Brixola2.exe"))

    def assert_pieces_placed_in_the_next_run(self, placed, name):
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            shot = game.screenshot(name)
            for k in placed:
                self.assertTrue(self.shows_placed(shot, k), "piece %d not placed in the next run" % k)
            self.assertFalse(self.shows_placed(shot, 3))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

    def test_pieces_placed_are_there_after_the_game_is_killed(self):
        brix.write_options(self.dir, False)
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            for k in range(3):
                self.place(game, k)
            # At once: no page turn, no quit, no time for anything after the last drop.
            game.kill()
        self.assertEqual(3, read_save(os.path.join(self.dir, "save2", "page01.sav"))[0])
        self.assert_pieces_placed_in_the_next_run(range(3), "after-kill.png")

    def test_pieces_placed_are_there_after_windows_ends_the_session(self):
        brix.write_options(self.dir, False)
        self.with_log_exe()
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            for k in range(3):
                self.place(game, k)
            game.key("Next", settle=1.5)
            subprocess.run(["wineboot", "--end-session"], env=brix.wine_env(), timeout=60,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.assertIsNotNone(game.wait_exit(15), "the game outlived the session")
            texts = [text for _, text in game.log_lines()]
        self.assertIn("WM_QUERYENDSESSION", texts)
        self.assertIn("WM_ENDSESSION: wParam = 1", texts)
        # Page 2, never played, was saved as the session ended, and the options say so.
        self.assertEqual(0, read_save(os.path.join(self.dir, "save2", "page02.sav"))[0])
        self.assertEqual((0, 1, 2), brix.read_options(self.dir))
        brix.write_options(self.dir, False)
        self.assert_pieces_placed_in_the_next_run(range(3), "after-session.png")

    def test_with_the_save_folder_unwritable_the_page_is_kept_for_the_run(self):
        # A file where the save folder should be: no save can be written there, for real.
        brix.write_options(self.dir, False)
        with open(os.path.join(self.dir, "save2"), "wb") as f:
            f.write(b"not a folder")
        self.with_log_exe()
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            self.place(game, 0)
            game.key("Next", settle=1.5)
            self.assertFalse(self.shows_placed(game.screenshot(), PAGE_TWO_FIRST))
            game.key("Prior", settle=1.5)
            shot = game.screenshot("kept.png")
            self.assertTrue(self.shows_placed(shot, 0), "the piece placed was lost after Next and Prior")
            self.assertFalse(self.shows_placed(shot, 1))
            # Nothing told the child: no dialog came up.
            self.assertEqual([], brix.platform_dialogs())
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))
            texts = [text for _, text in game.log_lines()]
        self.assertTrue(any(t.startswith("PuzzleFileOps::WriteSprites: ") and "page01.sav" in t for t in texts),
                        "the log does not say why the save failed")
        with open(os.path.join(self.dir, "save2"), "rb") as f:
            self.assertEqual(b"not a folder", f.read())

    def test_a_save_of_another_version_is_kept_aside_as_old(self):
        brix.write_options(self.dir, False)
        save2 = os.path.join(self.dir, "save2")
        os.makedirs(save2)
        newer = struct.pack("<i", 8) + b"BRIXOLA2" + struct.pack("<ii", 513, 1) + bytes(range(48))
        with open(os.path.join(save2, "page05.sav"), "wb") as f:
            f.write(newer)
        with open(os.path.join(save2, "page05.sav.old"), "wb") as f:
            f.write(b"an older one")
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            for _ in range(4):
                game.key("Next", settle=0.5)
            time.sleep(1.5)
            test_board.Board.assert_label(self, game.screenshot(), 5)
            self.place(game, PAGE_FIVE_FIRST)
            self.assertTrue(self.shows_placed(game.screenshot("page5.png"), PAGE_FIVE_FIRST))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))
        with open(os.path.join(save2, "page05.sav.old"), "rb") as f:
            self.assertEqual(newer, f.read())
        self.assertEqual(1, read_save(os.path.join(save2, "page05.sav"))[0])

    def test_kills_while_turning_pages_leave_every_save_whole(self):
        brix.write_options(self.dir, False)
        save2 = os.path.join(self.dir, "save2")
        rng = random.Random(6)
        end = time.time() + 60
        runs = 0
        while runs < 8 and time.time() < end:
            with brix.Game(workdir=self.dir) as game:
                self.enter_board(game)
                if runs == 0:
                    # One placed piece on page 1, saved for sure before the kills begin.
                    self.place(game, 0)
                    game.key("Next", settle=1.5)
                    self.assertEqual(1, read_save(os.path.join(save2, "page01.sav"))[0])
                for _ in range(rng.randint(1, 4)):
                    brix.xdotool("key", rng.choice(["Next", "Prior"]))
                    time.sleep(rng.uniform(0.0, 0.3))
                time.sleep(rng.uniform(0.0, 0.5))
                game.kill()
            runs += 1
            for name in os.listdir(save2):
                if name.endswith(".tmp"):
                    continue  # cleared away at the next start, never read
                page = int(name[4:6])
                _, records = read_save(os.path.join(save2, name))
                # A whole page holds all four images of each of its pieces.
                self.assertEqual(0, len(records) % 4, name)
                self.assertTrue(records, "%s holds no piece (page %d)" % (name, page))
        self.assertGreaterEqual(runs, 3)
        self.assertTrue(os.listdir(save2), "no page was ever saved")
        self.assertEqual(1, read_save(os.path.join(save2, "page01.sav"))[0])


if __name__ == "__main__":
    brix.main()
