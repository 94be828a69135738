"""The help for small hands as a child and a parent meet it: the hint a piece gets after
missing its hole, a piece carried by two clicks, and the child lock with its held exits,
remembered from one run to the next."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
import test_board  # noqa: E402

QUIT_BUTTON = (450, 696, 124, 52)  # on the ending picture
LABEL = (459, 704, 106, 40)
REACH = 4  # how far the hint's outline reaches outside the hole
AWAY = (150, 640)  # off every hole of page 1


def written_lock(folder):
    """The child lock item of folder's options file (None: the game wrote none)."""
    items = brix.read_options_items(folder)
    return items["child_lock"] if items else None


def region_difference(a, b, rect):
    """Pixels of rect (x, y, w, h) that differ between two screenshots."""
    x, y, w, h = rect
    ra, rb = a.region(x, y, w, h), b.region(x, y, w, h)
    return sum(1 for row_a, row_b in zip(ra, rb) for pa, pb in zip(row_a, row_b) if pa != pb)


class SmallHands(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        test_board.Board.setUpClass.__func__(cls)

    pick_point = test_board.Board.pick_point
    drop_point = test_board.Board.drop_point
    start_board = test_board.Board.start_board
    game = test_board.Board.game

    def hole_area(self, k):
        """The hole of piece k with the reach of its outline around it."""
        _, _, hx, hy = self.places[k]
        width, height, _ = self.images["h", k]
        return hx - REACH, hy - REACH, width + 2 * REACH, height + 2 * REACH

    def lift_and_hold(self, game, k, at):
        """Presses on piece k and drags it to `at`, keeping the button held."""
        x0, y0 = self.pick_point(k)
        game.move(x0, y0, 0.1)
        brix.xdotool("mousedown", 1)
        time.sleep(0.15)
        for i in range(1, 9):
            game.move(round(x0 + (at[0] - x0) * i / 8), round(y0 + (at[1] - y0) * i / 8), 0.03)
        time.sleep(0.5)

    def let_go(self, settle=0.5):
        brix.xdotool("mouseup", 1)
        time.sleep(settle)

    def hold_key(self, name, seconds):
        brix.xdotool("keydown", name)
        time.sleep(seconds)
        brix.xdotool("keyup", name)

    def assert_still_running(self, game, what):
        self.assertIsNone(game.wait_exit(1.0), what + " ended the game")
        self.assertEqual([], brix.platform_dialogs(), what + " opened a picture")

    def leave_by_holding_q(self, game):
        """Holds Q past the lock's two seconds: a ring fills around the quit button, then
        the ending picture comes; its Quit button ends the game."""
        before = game.screenshot("before-hold.png")
        brix.xdotool("keydown", "q")
        time.sleep(1.2)
        holding = game.screenshot("holding.png")
        time.sleep(1.4)
        brix.xdotool("keyup", "q")
        # The band just outside the quit button (20, 693, 60 x 59), above and left of it.
        self.assertGreater(region_difference(before, holding, (13, 686, 74, 7)), 20,
                           "no ring above the quit button while Q is held")
        self.assertEqual(0, region_difference(before, holding, (120, 300, 200, 200)))
        dialogs = brix.wait_dialogs(10)
        self.assertEqual(1, len(dialogs), "no ending picture after holding Q")
        game.click(QUIT_BUTTON[0] + QUIT_BUTTON[2] // 2, QUIT_BUTTON[1] + QUIT_BUTTON[3] // 2)
        self.assertEqual(0, game.wait_exit(15))

    # -- scenarios -------------------------------------------------------------
    def test_a_piece_missed_twice_makes_its_hole_glow_on_the_third_lift(self):
        k = 3
        area = self.hole_area(k)
        with self.game() as game:
            before = self.start_board(game)
            x0, y0 = self.pick_point(k)
            game.drag(x0, y0, *AWAY)
            self.lift_and_hold(game, k, AWAY)
            second = game.screenshot("second-lift.png")
            self.let_go()
            self.assertEqual(0, region_difference(before, second, area), "a hint after one miss")
            self.lift_and_hold(game, k, AWAY)
            third = game.screenshot("third-lift.png")
            self.let_go()
            glowing = region_difference(second, third, area)
            self.assertGreater(glowing, 100, "the hole does not glow on the third lift")
            # Warmer, not darker: the outline is a light yellow over the picture.
            x, y, w, h = area
            lighter = sum(1 for row_a, row_b in zip(second.region(*area), third.region(*area))
                          for pa, pb in zip(row_a, row_b) if pa != pb and pb[0] + pb[1] > pa[0] + pa[1])
            self.assertGreater(lighter, glowing // 2)
            # Put down, the board is as it was.
            after = game.screenshot("after.png")
            self.assertEqual(before.region(0, 0, 1024, 690), after.region(0, 0, 1024, 690))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

    def test_a_piece_is_carried_by_two_clicks_into_its_hole(self):
        k = 2
        with self.game() as game:
            self.start_board(game)
            game.click(*self.pick_point(k), settle=0.4)
            # No button is held, yet the piece follows the pointer.
            x1, y1 = self.drop_point(k)
            game.move((x1 + self.pick_point(k)[0]) // 2, (y1 + self.pick_point(k)[1]) // 2, 0.1)
            game.move(x1, y1, 0.4)
            carried = game.screenshot("carried.png")
            _, _, hx, hy = self.places[k]
            lifted = self.images["o", k]
            self.assertEqual(0, brix.mismatches(carried, lifted, hx + 10, hy + 9),
                             "the piece does not follow the pointer")
            game.click(x1, y1, settle=0.6)
            shot = game.screenshot("placed.png")
            self.assertEqual(0, brix.mismatches(shot, self.images["i", k], hx, hy), "not placed")
            bx, by, _, _ = self.places[k]
            self.assertNotEqual(0, brix.mismatches(shot, self.images["b", k], bx, by),
                                "the loose piece still shows")
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

    def test_with_the_lock_on_brief_presses_do_nothing_and_a_held_q_leaves(self):
        def locked(folder):
            brix.write_options(folder, False, child_lock=1)

        with brix.Game(prepare=locked) as game:
            shot = self.start_board(game)
            # The padlock on the page label.
            label = self.label[2][40:80]
            x, y, w, h = LABEL
            self.assertNotEqual(label, shot.region(x, y, w, h), "no padlock on the label")
            for key in ("Escape", "q", "alt+F4"):
                game.key(key, settle=0.6)
                self.assert_still_running(game, key)
            # A press of the quit button is no way out either.
            game.click(50, 722, settle=0.6)
            self.assert_still_running(game, "the quit button")
            self.leave_by_holding_q(game)
            self.assertEqual(1, written_lock(game.dir))

    def test_the_lock_is_remembered_after_a_restart(self):
        folder = brix.fresh_game_folder("brix-lock-")
        brix.write_options(folder, False)
        try:
            with brix.Game(workdir=folder) as game:
                self.start_board(game)
                for letter in "lock":
                    game.key("ctrl+shift+" + letter, settle=0.2)
                time.sleep(0.5)
                self.assertEqual(1, written_lock(folder))
                game.key("Escape", settle=0.6)
                self.assert_still_running(game, "Escape")
                self.leave_by_holding_q(game)
            with brix.Game(workdir=folder) as game:
                self.start_board(game)
                game.key("Escape", settle=0.6)
                self.assert_still_running(game, "Escape after the restart")
                # Turned off again, Escape leaves at once.
                for letter in "lock":
                    game.key("ctrl+shift+" + letter, settle=0.2)
                time.sleep(0.5)
                self.assertEqual(0, written_lock(folder))
                game.key("Escape")
                self.assertEqual(0, game.wait_exit(10))
        finally:
            if not os.environ.get("BRIX_KEEP_E2E"):
                import shutil
                shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    brix.main()
