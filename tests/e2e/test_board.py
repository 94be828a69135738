"""The board as a player meets it: page 1 after the title, dragging pieces into their
holes, drops that miss, page turns with wrap-around and clearing the page."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
import xscreen  # noqa: E402

MAGENTA = brix.MAGENTA
LABEL_AT = (459, 704)
PAGE_ONE_PIECES = 8


def page_one_places():
    """(loose x, y, hole x, y) of page 1's pieces, from the compiled-in table."""
    return brix.page_table_places()[:PAGE_ONE_PIECES]


class Board(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.places = page_one_places()
        data = os.path.join(brix.DIST, "Data2")
        cls.images = {}
        for letter in "bhio":
            for k in range(PAGE_ONE_PIECES):
                name = "%s%03d.dat" % (letter, k + 1)
                cls.images[letter, k] = brix.read_game_image(os.path.join(data, name))
        cls.label = brix.read_game_image(os.path.join(data, "m0010.dat"))

    # -- helpers ---------------------------------------------------------------
    def assert_label(self, shot, page):
        width, _, rows = self.label
        cell = rows[40 * page:40 * page + 40]
        self.assertEqual(cell, shot.region(LABEL_AT[0], LABEL_AT[1], width, 40),
                         "label of page %d" % page)

    def pick_point(self, k):
        return brix.pick_point(self.places, self.images["o", k], k)

    def drop_point(self, k, dx=0, dy=0):
        return brix.drop_point(self.places, self.images["o", k], k, dx, dy)

    def start_board(self, game):
        game.wait_window()
        game.key("Return", settle=2.0)
        return game.screenshot("board.png")

    def game(self):
        """A run whose options say the one-time directions were shown already."""
        return brix.Game(prepare=lambda folder: brix.write_options(folder, False))

    # -- scenarios -------------------------------------------------------------
    def test_page_one_is_shown_after_the_title(self):
        with self.game() as game:
            shot = self.start_board(game)
            self.assert_label(shot, 1)
            for k in range(PAGE_ONE_PIECES):
                bx, by, hx, hy = self.places[k]
                self.assertEqual(0, brix.mismatches(shot, self.images["b", k], bx, by),
                                 "loose piece %d" % k)
            # Holes other than the first lie in front of the first (the page picture).
            for k in range(1, PAGE_ONE_PIECES):
                _, _, hx, hy = self.places[k]
                self.assertEqual(0, brix.mismatches(shot, self.images["h", k], hx, hy),
                                 "hole %d" % k)
            # The background shows where nothing lies: the bottom-left corner strip.
            background = brix.read_game_image(os.path.join(brix.DIST, "Data2", "m0011.dat"))
            self.assertEqual(background[2][760][2], shot.pixel(2, 760))
            self.assertEqual(background[2][690][1010], shot.pixel(1010, 690))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

    def test_every_piece_placed_with_the_natural_move_then_cleared(self):
        with self.game() as game:
            before = self.start_board(game)
            for k in range(PAGE_ONE_PIECES):
                x0, y0 = self.pick_point(k)
                x1, y1 = self.drop_point(k)
                # The last piece finishes the page: its celebration is over within 2.5 s.
                game.drag(x0, y0, x1, y1, settle=2.5 if k == PAGE_ONE_PIECES - 1 else 0.4)
                shot = game.screenshot("placed%d.png" % k)
                _, _, hx, hy = self.places[k]
                self.assertEqual(0, brix.mismatches(shot, self.images["i", k], hx, hy),
                                 "placed piece %d" % k)
                bx, by, _, _ = self.places[k]
                self.assertNotEqual(0, brix.mismatches(shot, self.images["b", k], bx, by),
                                    "loose piece %d still shown" % k)
            game.key("c", settle=1.0)
            cleared = game.screenshot("cleared.png")
            self.assertEqual(before.region(0, 0, 1024, 690), cleared.region(0, 0, 1024, 690))
            game.key("Escape")

    def test_drops_that_miss_return_the_piece(self):
        with self.game() as game:
            before = self.start_board(game)
            k = 3
            x0, y0 = self.pick_point(k)
            misses = [
                self.drop_point(k, 25, 0),     # 25 px off its place
                self.drop_point(k, 0, -25),
                self.drop_point(5),            # another piece's hole, well aligned there
                (150, 640),                    # outside every hole
            ]
            for x1, y1 in misses:
                game.drag(x0, y0, x1, y1)
                shot = game.screenshot()
                self.assertEqual(before.region(0, 0, 1024, 690), shot.region(0, 0, 1024, 690),
                                 "drop at %d, %d" % (x1, y1))
            game.key("Escape")

    def test_press_on_a_transparent_part_picks_nothing(self):
        with self.game() as game:
            before = self.start_board(game)
            # A transparent pixel of some resting lifted sprite that no other covers.
            lifted = []
            for k in range(PAGE_ONE_PIECES):
                bx, by, _, _ = self.places[k]
                lifted.append((bx + 14, by + 7, self.images["o", k]))

            def opaque_anywhere(px, py):
                for lx, ly, (w, h, rows) in lifted:
                    if lx <= px < lx + w and ly <= py < ly + h and rows[py - ly][px - lx] != MAGENTA:
                        return True
                return False

            spot = None
            for lx, ly, (w, h, rows) in lifted:
                for y in range(1, h):
                    for x in range(1, w):
                        if rows[y][x] == MAGENTA and not opaque_anywhere(lx + x, ly + y):
                            spot = (lx + x, ly + y)
                            break
                    if spot:
                        break
                if spot:
                    break
            self.assertIsNotNone(spot)
            game.drag(spot[0], spot[1], 520, 300)
            shot = game.screenshot()
            self.assertEqual(before.region(0, 0, 1024, 690), shot.region(0, 0, 1024, 690))
            game.key("Escape")

    def test_page_keys_wrap_between_thirty_and_one(self):
        with self.game() as game:
            first = self.start_board(game)
            game.key("Prior", settle=1.5)
            shot = game.screenshot("page30.png")
            self.assert_label(shot, 30)
            self.assertNotEqual(first.region(284, 34, 468, 650), shot.region(284, 34, 468, 650))
            game.key("Next", settle=1.5)
            shot = game.screenshot("page1.png")
            self.assert_label(shot, 1)
            self.assertEqual(first.region(0, 0, 1024, 690), shot.region(0, 0, 1024, 690))
            game.key("Down", settle=1.5)
            self.assert_label(game.screenshot(), 2)
            game.key("Up", settle=1.5)
            self.assert_label(game.screenshot(), 1)
            game.key("Escape")

    def test_page_turn_during_a_drag_puts_the_piece_back(self):
        with self.game() as game:
            before = self.start_board(game)
            x0, y0 = self.pick_point(6)
            game.move(x0, y0, 0.1)
            brix.xdotool("mousedown", 1)
            game.move(500, 300, 0.3)
            self.assertTrue(before.region(0, 0, 1024, 690) != game.screenshot().region(0, 0, 1024, 690),
                            "the piece is in the hand")
            game.key("Next", settle=1.5, keep_buttons=True)
            self.assert_label(game.screenshot(), 2)
            # The rest of the gesture lands on page 2 and changes nothing there.
            page_two = game.screenshot()
            game.move(520, 320, 0.2)
            brix.xdotool("mouseup", 1)
            time.sleep(0.5)
            self.assertEqual(page_two.region(0, 0, 1024, 690), game.screenshot().region(0, 0, 1024, 690))
            game.key("Prior", settle=1.5)
            shot = game.screenshot()
            self.assert_label(shot, 1)
            self.assertEqual(before.region(0, 0, 1024, 690), shot.region(0, 0, 1024, 690))
            game.key("Escape")

    def test_clear_during_a_drag_puts_the_piece_in_the_hand_back_too(self):
        with self.game() as game:
            before = self.start_board(game)
            game.drag(*self.pick_point(0), *self.drop_point(0))
            k = 3
            x0, y0 = self.pick_point(k)
            game.move(x0, y0, 0.1)
            brix.xdotool("mousedown", 1)
            game.move(500, 400, 0.3)
            in_hand = game.screenshot("in_hand.png")
            self.assertNotEqual(0, brix.mismatches(in_hand, self.images["b", k], *self.places[k][:2]),
                                "the loose piece left its place")
            game.key("c", settle=1.0, keep_buttons=True)
            # (compared whole: a list diff of two screens takes minutes to print)
            cleared = game.screenshot("cleared.png")
            self.assertTrue(before.region(0, 0, 1024, 690) == cleared.region(0, 0, 1024, 690),
                            "the board after clear is the fresh board")
            # The rest of the gesture, released right on the piece's hole, places nothing.
            game.move(*self.drop_point(k), 0.3)
            brix.xdotool("mouseup", 1)
            time.sleep(0.5)
            self.assertTrue(before.region(0, 0, 1024, 690) == game.screenshot().region(0, 0, 1024, 690),
                            "nothing placed by the release")
            game.key("Escape")

    # Finishing a page: the fanfare (the log exe names every sound it plays, there being
    # no sound device here) and the celebration over the board, then the completed page
    # as it is; left alone, the next-page button then pulses three times and rests.
    FANFARE = "CSoundEffects::Play: FanfareWAVE"
    # The next-page button and the glow around it.
    PULSE_AREA = (565 - 14, 693 - 14, 60 + 28, 59 + 28)

    def test_the_last_piece_plays_the_fanfare_and_celebrates_then_the_completed_page_shows(self):
        display = xscreen.Display()
        self.addCleanup(display.close)
        with brix.Game(log=True, prepare=lambda folder: brix.write_options(folder, False)) as game:
            self.start_board(game)
            last = PAGE_ONE_PIECES - 1
            for k in range(last):
                game.drag(*self.pick_point(k), *self.drop_point(k))
            self.assertNotIn(self.FANFARE, [text for _, text in game.log_lines()])
            game.drag(*self.pick_point(last), *self.drop_point(last), settle=0)
            dropped = time.time()
            # Every fourth row of the screen, as fast as it can be read, for 3 s.
            frames = []
            while time.time() < dropped + 3.0:
                at = time.time() - dropped
                frames.append((at, every_fourth_row(display.rgb(0, 0, 1024, 768))))
            # Then only the button, until well after its pulses are due to be over.
            button = []
            while time.time() < dropped + 10.5:
                button.append((time.time() - dropped, display.rgb(*self.PULSE_AREA)))
                time.sleep(0.01)
            rested = game.screenshot("rested.png")
            self.assertEqual(1, [text for _, text in game.log_lines()].count(self.FANFARE))

            # Left and opened again from its save file, the complete page shows plain.
            game.key("Next", settle=1.5)
            game.key("Prior", settle=1.5)
            reopened = game.screenshot("reopened.png")
            self.assert_label(reopened, 1)
            self.assertEqual(0, brix.mismatches(reopened, self.images["i", last], *self.places[last][2:]))
            completed = display.rgb(0, 0, 1024, 768)
            completed_rows = every_fourth_row(completed)

            shares = [(at, changed_share(frame, completed_rows)) for at, frame in frames]
            peak = max(share for _, share in shares)
            self.assertGreaterEqual(peak, 0.25, "at its peak the celebration changes too little")
            changing = [at for at, share in shares if share > 0]
            self.assertTrue(changing, "nothing over the board in the moment after the last drop")
            self.assertLess(max(changing), 2.5, "the celebration still shows 2.5 s after the drop")
            self.assertTrue(any(at >= 2.5 for at, _ in frames))
            # (compared whole: a list diff of two screens takes minutes to print)
            self.assertTrue(rested.region(0, 0, 1024, 768) == reopened.region(0, 0, 1024, 768),
                            "after the pulses the screen is not the completed page")

            # The button's pulses: runs of samples that differ from the completed page.
            x, y, w, h = self.PULSE_AREA
            plain = b"".join(completed[3 * (1024 * (y + r) + x):3 * (1024 * (y + r) + x + w)] for r in range(h))
            pulses, lit, first = 0, False, None
            for at, shot in button:
                now_lit = shot != plain
                if now_lit and not lit:
                    pulses += 1
                    first = at if first is None else first
                lit = now_lit
            self.assertEqual(3, pulses)
            self.assertFalse(lit, "the button still glows at the end")
            # Four seconds of nothing after the celebration ends, at about 2 s.
            self.assertGreater(first, 5.5)
            self.assertLess(first, 7.0)
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

    def test_a_click_while_the_button_waits_to_pulse_ends_it(self):
        display = xscreen.Display()
        self.addCleanup(display.close)
        with self.game() as game:
            self.start_board(game)
            for k in range(PAGE_ONE_PIECES):
                game.drag(*self.pick_point(k), *self.drop_point(k), settle=2.5)
            # Once the celebration is over: a press on the table, clear of every piece
            # and button.
            game.click(250, 740, settle=0)
            clicked = time.time()
            before = display.rgb(*self.PULSE_AREA)
            while time.time() < clicked + 8.0:
                self.assertEqual(before, display.rgb(*self.PULSE_AREA), "the button pulsed after a click")
                time.sleep(0.05)
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))


def every_fourth_row(rgb, width=1024):
    """Every fourth row of a screen's r, g, b bytes: enough to tell how much changed."""
    row = 3 * width
    return b"".join(rgb[y:y + row] for y in range(0, len(rgb), 4 * row))


def changed_share(a, b):
    """The share of pixels that differ between two equal-sized r, g, b byte strings."""
    n = len(a) // 3
    if n == 0:
        return 0.0
    x = (int.from_bytes(a, "little") ^ int.from_bytes(b, "little")).to_bytes(len(a), "little")
    any_channel = (int.from_bytes(x[0::3], "little") | int.from_bytes(x[1::3], "little") |
                   int.from_bytes(x[2::3], "little")).to_bytes(n, "little")
    return (n - any_channel.count(0)) / n


if __name__ == "__main__":
    brix.main()
