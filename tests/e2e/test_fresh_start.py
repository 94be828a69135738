"""The fresh start as a parent meets it: the grown-ups' word opens the grown-ups' picture,
its fresh start button asks with the yes-or-no picture, and a yes puts every page back to
new (the page shown too) while the options stay; a no changes nothing.

The grown-ups' picture comes with its own helper; until it has its fresh start button
(FRESH_START_BUTTON below names where it is) these scenarios are skipped. The controller's
own tests drive the same question without it."""
import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
import test_board  # noqa: E402  (the board's page geometry and drag arithmetic)
import test_saves  # noqa: E402  (the save file reader)

RES = os.path.join(brix.ROOT, "build", "content", "res")
QUESTION = (332, 204, 360, 360)  # the yes-or-no picture, 360 x 360 centred on the screen
YES = (368, 444, 128, 100)       # its tick, (36, 240) inside it
NO = (528, 444, 128, 100)        # its cross, (196, 240) inside it
# The centre of the grown-ups' picture's fresh start button (src/game/GrownUpsLayout.cpp:
# the first slot of the seventh row).
FRESH_START_BUTTON = (320 + 150 // 2, 96 + 6 * 84 + 76 // 2)
PAGE_TWO_FIRST = 8


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


@unittest.skipUnless(FRESH_START_BUTTON, "the grown-ups' picture has no fresh start button yet")
class FreshStart(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        test_saves.Saves.setUpClass.__func__(cls)
        cls.question = brix.load_image(os.path.join(RES, "FreshStartDialogBkg.bmp"))

    def setUp(self):
        self.dir = brix.fresh_game_folder("brix-fresh-")

    def tearDown(self):
        if not os.environ.get("BRIX_KEEP_E2E"):
            shutil.rmtree(self.dir, ignore_errors=True)

    place = test_saves.Saves.place
    shows_placed = test_saves.Saves.shows_placed
    enter_board = test_saves.Saves.enter_board

    def save(self, page):
        return test_saves.read_save(os.path.join(self.dir, "save2", "page%02d.sav" % page))

    def play_two_pages(self, game):
        """Three pieces placed on page 1 and one on page 2; back on page 1."""
        for k in range(3):
            self.place(game, k)
        game.key("Next", settle=1.5)
        self.place(game, PAGE_TWO_FIRST)
        game.key("Prior", settle=1.5)

    def ask(self, game):
        """The grown-ups' word, their picture's fresh start button: the question shows."""
        for letter in "parent":
            game.key("ctrl+shift+" + letter, settle=0.2)
        self.assertTrue(brix.wait_dialogs(), "no grown-ups' picture")
        game.click(*FRESH_START_BUTTON, settle=1.0)
        shot = game.screenshot("question.png")
        x, y, w, h = QUESTION
        self.assertEqual(self.question.region(0, 0, w, h), shot.region(x, y, w, h), "the yes-or-no picture")

    def answer(self, game, button):
        """Asks, clicks the button; the board as it shows afterwards."""
        self.ask(game)
        game.click(*centre(button), settle=1.5)
        # Whatever the grown-ups' picture does after, the board is what counts.
        if brix.platform_dialogs():
            game.key("Escape", settle=1.0)
        return game.screenshot("after.png")

    def test_a_yes_puts_every_page_back_to_new_and_keeps_the_options(self):
        brix.write_options(self.dir, False)
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            self.play_two_pages(game)
            options = read_bytes(os.path.join(self.dir, "options2.dta"))
            # The page shown is page 1, new.
            shot = self.answer(game, YES)
            for k in range(3):
                self.assertFalse(self.shows_placed(shot, k), "piece %d still placed" % k)
            for page in (1, 2):
                placed, records = self.save(page)
                self.assertEqual(0, placed, "page %d" % page)
                self.assertTrue(records, "page %d has no records" % page)
            self.assertEqual(options, read_bytes(os.path.join(self.dir, "options2.dta")))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))
        # The next run opens cleanly with the pages new, on the page it showed.
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            shot = game.screenshot("again.png")
            self.assertFalse(any(self.shows_placed(shot, k) for k in range(3)))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))
        self.assertFalse([n for n in os.listdir(os.path.join(self.dir, "save2")) if n.endswith(".tmp")])

    def test_a_no_changes_nothing(self):
        brix.write_options(self.dir, False)
        with brix.Game(workdir=self.dir) as game:
            self.enter_board(game)
            self.play_two_pages(game)
            saves = {page: self.save(page) for page in (1, 2)}
            shot = self.answer(game, NO)
            for k in range(3):
                self.assertTrue(self.shows_placed(shot, k), "piece %d no longer placed" % k)
            self.assertEqual(saves, {page: self.save(page) for page in (1, 2)})
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))


if __name__ == "__main__":
    brix.main()
