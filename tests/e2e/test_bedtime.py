"""Bedtime, with the short test setting: when the play chosen is over the page is saved,
the sleepy picture fades in over the board and ten seconds later the game ends through
Quit's way out (the page and the options written) without the ending picture; the
parent's gesture during those seconds gives more time and play goes on."""
import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
import test_saves  # noqa: E402  (the save file reader)
import xscreen  # noqa: E402

RES = os.path.join(brix.ROOT, "build", "content", "res")
SLEEPY = (332, 204, 360, 360)  # centred on the screen, as the other small pictures
WORDS = (20, 266, 320, 84)     # the words strip inside it (src/game/SleepyLayout.h)
PAGE_TWO_FIRST = 8
PLACED_BASE, LIFTED_BASE = 464, 696
SLEEPY_SECONDS = 10


def expected_sleepy_picture(language=""):
    """The night scene with the words of `language` (a folder of the generated resources,
    "" for English) laid on it, as rows of (r, g, b)."""
    scene = brix.load_image(os.path.join(RES, "SleepyDialogBkg.bmp"))
    words = brix.load_image(os.path.join(RES, language, "SleepyWordsBkg.bmp"))
    wx, wy, ww, wh = WORDS
    rows = [[scene.pixel(x, y) for x in range(scene.width)] for y in range(scene.height)]
    for y in range(wh):
        for x in range(ww):
            rows[wy + y][wx + x] = words.pixel(x, y)
    return rows


def rows_of(rgb, w, h):
    return [[tuple(rgb[3 * (y * w + x):3 * (y * w + x) + 3]) for x in range(w)] for y in range(h)]


class Bedtime(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.places = brix.page_table_places()
        data = os.path.join(brix.DIST, "Data2")
        cls.images = {(letter, k): brix.read_game_image(os.path.join(data, "%s%03d.dat" % (letter, k + 1)))
                      for letter in "bhio" for k in (PAGE_TWO_FIRST, PAGE_TWO_FIRST + 1)}
        cls.picture = expected_sleepy_picture()
        cls.french = expected_sleepy_picture("fr")

    def setUp(self):
        self.dir = brix.fresh_game_folder("brix-bedtime-")
        self.x = xscreen.Display()

    def tearDown(self):
        self.x.close()
        if not os.environ.get("BRIX_KEEP_E2E"):
            shutil.rmtree(self.dir, ignore_errors=True)

    def sleepy_area(self):
        return rows_of(self.x.rgb(*SLEEPY), SLEEPY[2], SLEEPY[3])

    def wait_sleepy(self, board, timeout):
        """Waits until the middle of the screen no longer shows `board` (its rows); the rows
        then shown and the time."""
        def changed():
            now = self.sleepy_area()
            return now if now != board else None
        now = brix.wait_until(changed, timeout, 0.02)
        self.assertIsNotNone(now, "no sleepy picture within %s s" % timeout)
        return now, time.time()

    def wait_full(self, picture=None, timeout=5):
        """True once the middle of the screen shows the whole sleepy picture."""
        picture = picture or self.picture
        return brix.wait_until(lambda: self.sleepy_area() == picture, timeout, 0.05)

    def assert_mixed(self, fading, board):
        """Where the board and the picture differ clearly, a picture fading in shows a
        colour between the two, neither the one nor the other."""
        between = clear = 0
        for y in range(0, SLEEPY[3], 4):
            for x in range(0, SLEEPY[2], 4):
                b, p, f = board[y][x], self.picture[y][x], fading[y][x]
                if max(abs(b[c] - p[c]) for c in range(3)) < 60:
                    continue
                clear += 1
                if f != b and f != p and all(min(b[c], p[c]) - 2 <= f[c] <= max(b[c], p[c]) + 2
                                             for c in range(3)):
                    between += 1
        self.assertGreater(clear, 500)
        self.assertGreater(between, clear * 0.9, "the picture came without fading in")

    def game_with_bedtime(self, minutes, seconds, env=None):
        """A run whose options choose `minutes` of play, shortened by the test setting to
        `seconds` after the start."""
        brix.write_options(self.dir, False, bedtime=minutes)
        return brix.Game(workdir=self.dir, env=dict(env or {}, BRIX_BEDTIME_SECONDS=str(seconds)))

    def enter_board(self, game):
        game.wait_window()
        game.key("Return", settle=2.0)

    def leave(self, game):
        game.key("Escape")
        self.assertEqual(0, game.wait_exit(10))

    def place(self, game, k):
        game.drag(*brix.pick_point(self.places, self.images["o", k], k),
                  *brix.drop_point(self.places, self.images["o", k], k))

    def test_bedtime_saves_the_page_fades_in_the_sleepy_picture_and_ends_through_quit(self):
        start = time.time()
        with self.game_with_bedtime(10, 18) as game:
            self.enter_board(game)
            game.key("Next", settle=1.5)
            self.place(game, PAGE_TWO_FIRST)
            # The next piece is in the hand when bedtime comes.
            held = PAGE_TWO_FIRST + 1
            px, py = brix.pick_point(self.places, self.images["o", held], held)
            game.move(px, py, 0.1)
            brix.xdotool("mousedown", 1)
            for step in range(1, 6):
                game.move(px + 8 * step, py + 4 * step, 0.05)
            board = self.sleepy_area()
            self.assertLess(time.time() - start, 16, "too slow to be ready before bedtime")
            fading, since = self.wait_sleepy(board, 20)
            self.assertLess(time.time() - start, 28)
            game.screenshot("fading.png")
            self.assert_mixed(fading, board)
            self.assertTrue(self.wait_full(), "the sleepy picture is not shown whole")
            game.screenshot("sleepy.png")
            self.assertEqual([(360, 360)], [d.client_size for d in brix.platform_dialogs()])
            # Keys a child may press do nothing: Escape, Enter, Q.
            for key in ("Escape", "Return", "q"):
                game.key(key, settle=0.1)
            self.assertTrue(game.running())
            self.assertEqual(0, game.wait_exit(SLEEPY_SECONDS + 8), "the game did not end")
            # Ten seconds after it came, not before, and no ending picture waited for a click.
            self.assertGreater(time.time() - since, SLEEPY_SECONDS - 1)
            brix.xdotool("mouseup", 1)

        placed, records = test_saves.read_save(os.path.join(self.dir, "save2", "page02.sav"))
        self.assertEqual(1, placed)
        shown = {r[0] for r in records if r[4]}
        self.assertIn(PLACED_BASE + PAGE_TWO_FIRST, shown)
        # The piece in the hand went back where it lay; its lifted sprite is put away.
        loose = [r for r in records if r[0] == held]
        self.assertEqual([(held, *self.places[held][:2], 1)], [r[:3] + (r[4],) for r in loose])
        self.assertNotIn(LIFTED_BASE + held, shown)
        # Quit's way out wrote the options: the next run opens on page 2, its piece placed.
        self.assertEqual(2, brix.read_options_items(self.dir)["page"])
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            _, _, hx, hy = self.places[PAGE_TWO_FIRST]
            self.assertEqual(0, brix.mismatches(game.screenshot("again.png"),
                                                self.images["i", PAGE_TWO_FIRST], hx, hy))
            self.leave(game)

    def test_the_parents_gesture_during_the_sleepy_picture_gives_more_time(self):
        french = {"LANG": "fr_FR.UTF-8", "LC_ALL": "fr_FR.UTF-8"}
        with self.game_with_bedtime(20, 9, french) as game:
            self.enter_board(game)
            game.move(2, 2)
            board = self.sleepy_area()
            _, since = self.wait_sleepy(board, 15)
            # Its words are the player's language.
            self.assertTrue(self.wait_full(self.french), "no French sleepy picture")
            # The word without the modifiers, or with one of them, is no gesture.
            for letter in "parent":
                game.key(letter, settle=0.05)
            for letter in "parent":
                game.key("shift+" + letter, settle=0.05)
            self.assertTrue(game.running())
            self.assertEqual(1, len(brix.platform_dialogs()))
            for letter in "parent":
                game.key("ctrl+shift+" + letter, settle=0.1)
            self.assertLess(time.time() - since, SLEEPY_SECONDS - 2, "too slow for the test")
            self.assertTrue(brix.wait_until(lambda: self.sleepy_area() == board, 5, 0.05),
                            "the board did not come back")
            self.assertEqual([], brix.platform_dialogs())
            # Well past the end the sleepy picture would have made, the game plays on.
            time.sleep(max(0.0, since + SLEEPY_SECONDS + 3 - time.time()))
            self.assertTrue(game.running(), "the game ended after the parent's gesture")
            self.assertEqual(board, self.sleepy_area())
            game.key("Next", settle=1.5)
            self.assertNotEqual(board, self.sleepy_area(), "the board takes no keys after it")
            self.leave(game)

    def test_bedtime_off_stays_off_with_the_test_setting(self):
        with self.game_with_bedtime(0, 2) as game:
            self.enter_board(game)
            time.sleep(4)
            self.assertEqual([], brix.platform_dialogs())
            self.leave(game)


if __name__ == "__main__":
    brix.main()
