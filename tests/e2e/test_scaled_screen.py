"""The game on a screen whose mode cannot be switched to 1024 x 768 (an Xvfb screen of
1920 x 1080): the picture scaled to fill the screen, centred between bars of the table's
colour, played through its scaled positions; and Alt+Enter to a normal window and back,
remembered across runs."""
import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
from otherscreen import OtherScreen  # noqa: E402

GAME_W, GAME_H = 1024, 768
TABLE = (0xD9, 0xA5, 0x66)  # the plain colour of the bars
WS_CAPTION, WS_MINIMIZEBOX, WS_POPUP = 0x00C00000, 0x00020000, 0x80000000
PAGE_ONE_PIECES = 8


class Scale:
    """Where the game's picture lies on a client of another size: as large as fits,
    centred; each client pixel shows the game pixel under its centre."""

    def __init__(self, width, height):
        if width * GAME_H <= height * GAME_W:
            pw, ph = width, (2 * width * GAME_H + GAME_W) // (2 * GAME_W)
        else:
            pw, ph = (2 * height * GAME_W + GAME_H) // (2 * GAME_H), height
        self.left, self.top = (width - pw) // 2, (height - ph) // 2
        self.pw, self.ph = pw, ph

    def picture(self):
        return self.left, self.top, self.left + self.pw, self.top + self.ph

    def client(self, gx, gy):
        """The first client pixel that shows game pixel (gx, gy): the pointer there is
        over that game pixel."""
        def edge(g, size, scaled):
            return -((size - 2 * g * scaled) // (2 * size))
        return self.left + edge(gx, GAME_W, self.pw), self.top + edge(gy, GAME_H, self.ph)

    def source(self, x, y):
        """The game pixel that client pixel (x, y) of the picture shows."""
        return ((2 * (x - self.left) + 1) * GAME_W // (2 * self.pw),
                (2 * (y - self.top) + 1) * GAME_H // (2 * self.ph))

    def unscaled(self, shot, ox=0, oy=0):
        """The screenshot of a client at (ox, oy) scaled back to the game's size, each game
        pixel read where the client shows its centre."""
        xs = [ox + self.left + (2 * g + 1) * self.pw // (2 * GAME_W) for g in range(GAME_W)]
        rgb = bytearray()
        for gy in range(GAME_H):
            y = oy + self.top + (2 * gy + 1) * self.ph // (2 * GAME_H)
            row = y * shot.width
            for x in xs:
                i = 3 * (row + x)
                rgb += shot._rgb[i:i + 3]
        return brix.Screenshot(shot.path, GAME_W, GAME_H, bytes(rgb))


def differing(a, b):
    """Pixels where two game-sized screenshots differ."""
    return sum(1 for i in range(0, len(a._rgb), 3) if a._rgb[i:i + 3] != b._rgb[i:i + 3])


def windowed_item(folder):
    """The screen choice the options file keeps."""
    items = brix.read_options_items(folder)
    return items["windowed"] if items else None


def directions_shown(folder):
    """Options of a game played before: the directions seen, every setting at its
    first-run value (full screen)."""
    brix.write_options(folder, False, music=1, page=1)


def main_window():
    windows = [w for w in brix.platform_windows() if w.visible]
    assert len(windows) == 1, windows
    return windows[0]


def client_origin(window):
    """The screen position of a window's client (a frame of equal sides and a caption)."""
    left, top, right, bottom = window.rect
    border = ((right - left) - window.client_size[0]) // 2
    return left + border, bottom - border - window.client_size[1]


def start_board(game, settle=2.0):
    game.wait_window()
    game.key("Return", settle=settle)


class ScaledFullScreen(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.places = brix.page_table_places()[:PAGE_ONE_PIECES]
        data = os.path.join(brix.DIST, "Data2")
        cls.lifted = [brix.read_game_image(os.path.join(data, "o%03d.dat" % (k + 1)))
                      for k in range(PAGE_ONE_PIECES)]
        cls.placed = [brix.read_game_image(os.path.join(data, "i%03d.dat" % (k + 1)))
                      for k in range(PAGE_ONE_PIECES)]
        # The same screens on the display of the game's own size, where nothing is scaled.
        with brix.Game(prepare=directions_shown) as game:
            game.wait_window()
            cls.title = game.screenshot("title.png")
            start_board(game)
            cls.board = game.screenshot("board.png")
            game.key("Escape")
            game.wait_exit(10)
        cls.screen = OtherScreen(1920, 1080).__enter__()
        cls.scale = Scale(1920, 1080)

    @classmethod
    def tearDownClass(cls):
        cls.screen.__exit__(None, None, None)

    def game(self, **kwargs):
        kwargs.setdefault("prepare", directions_shown)
        return brix.Game(**kwargs)

    def drag_game(self, game, start, end):
        """A drag between two game points, by their scaled positions on the screen."""
        game.drag(*self.scale.client(*start), *self.scale.client(*end))

    def assert_bars(self, shot):
        left, _, right, _ = self.scale.picture()
        for x in (0, left - 1, right, 1919):
            for y in (0, 540, 1079):
                self.assertEqual(TABLE, shot.pixel(x, y), "bar at %d, %d" % (x, y))

    # -- scenarios -------------------------------------------------------------
    def test_the_mode_switch_fails_and_the_title_fills_the_screen_scaled_and_centred(self):
        self.assertEqual((240, 0, 1680, 1080), self.scale.picture())
        with self.game(log=True) as game:
            game.wait_window()
            time.sleep(1.0)
            self.assertIn("SetDisplayMode Failed", [text for _, text in game.log_lines()])
            window = main_window()
            self.assertEqual((0, 0, 1920, 1080), window.rect)
            shot = game.screenshot("title-scaled.png")
            self.assert_bars(shot)
            self.assertEqual(0, differing(self.title, self.scale.unscaled(shot)))
            # The play button is where the picture shows it.
            game.click(*self.scale.client(450 + 62, 542 + 25), settle=2.0)
            board = game.screenshot("board-scaled.png")
            self.assertEqual(0, differing(self.board, self.scale.unscaled(board)))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

    def test_the_board_fills_the_screen_and_scaled_back_matches_the_unscaled_board(self):
        with self.game() as game:
            start_board(game)
            shot = game.screenshot("board-scaled.png")
            self.assert_bars(shot)
            self.assertEqual(0, differing(self.board, self.scale.unscaled(shot)))
            # Page turns and the label between the page buttons, scaled too.
            game.key("Next", settle=1.5)
            game.key("Prior", settle=1.5)
            self.assertEqual(0, differing(self.board, self.scale.unscaled(game.screenshot())))
            game.key("Escape")

    def test_a_piece_dragged_by_its_scaled_position_lands_in_its_hole(self):
        with self.game() as game:
            start_board(game)
            k = 0
            self.drag_game(game, brix.pick_point(self.places, self.lifted[k], k),
                           brix.drop_point(self.places, self.lifted[k], k))
            shot = self.scale.unscaled(game.screenshot("placed.png"))
            _, _, hx, hy = self.places[k]
            self.assertEqual(0, brix.mismatches(shot, self.placed[k], hx, hy))
            game.key("Escape")

    def test_the_placing_tolerance_counts_game_pixels(self):
        with self.game() as game:
            start_board(game)
            k = 3
            pick = brix.pick_point(self.places, self.lifted[k], k)
            _, _, hx, hy = self.places[k]
            # 20 game pixels off is a miss (28 screen pixels here); 19 places the piece.
            self.drag_game(game, pick, brix.drop_point(self.places, self.lifted[k], k, 20, 0))
            missed = self.scale.unscaled(game.screenshot("missed.png"))
            self.assertEqual(0, differing(self.board, missed))
            self.drag_game(game, pick, brix.drop_point(self.places, self.lifted[k], k, 19, 0))
            placed = self.scale.unscaled(game.screenshot("placed.png"))
            self.assertEqual(0, brix.mismatches(placed, self.placed[k], hx, hy))
            game.key("Escape")

    def test_the_picture_dialogs_are_scaled_and_centred_with_the_picture(self):
        with brix.Game() as game:  # a first run: the one-time directions are due
            start_board(game, settle=1.0)
            dialogs = brix.wait_dialogs()
            self.assertEqual(1, len(dialogs))
            # 360 x 360 game pixels centred on the game's picture.
            x, y = (GAME_W - 360) // 2, (GAME_H - 360) // 2
            self.assertEqual(self.scale.client(x, y) + self.scale.client(x + 360, y + 360),
                             dialogs[0].rect)
            time.sleep(0.5)
            shot = game.screenshot("directions.png")
            background = brix.load_image(os.path.join(brix.ROOT, "build", "content", "res",
                                                      "OneTimeDirectionsDialogBkg.bmp"))
            # The picture is stretched over the dialog: each spot shows its own pixel or,
            # where the stretch rounds the other way, a neighbour's.
            for py in range(5, 360, 50):
                for px in range(5, 360, 50):
                    if 114 <= px < 242 and 296 <= py < 346:
                        continue  # the button lies there
                    near = {background.pixel(min(359, max(0, px + dx)), min(359, max(0, py + dy)))
                            for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
                    self.assertIn(shot.pixel(*self.scale.client(x + px, y + py)), near, (px, py))
            # Its OK button is where the scaled picture shows it.
            game.click(*self.scale.client(x + 114 + 64, y + 296 + 25), settle=1.0)
            self.assertEqual([], brix.platform_dialogs())
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

    def test_quit_shows_the_ending_picture_over_the_whole_picture(self):
        with self.game() as game:
            start_board(game)
            game.key("q", settle=1.0)
            dialogs = brix.wait_dialogs()
            self.assertEqual(1, len(dialogs))
            self.assertEqual(self.scale.picture(), dialogs[0].rect)
            # Its Quit button, where the scaled picture shows it, ends the game.
            game.click(*self.scale.client(450 + 62, 696 + 26), settle=0.5)
            self.assertEqual(0, game.wait_exit(10))

    def test_alt_enter_there_and_back_and_the_window_is_kept_for_the_next_run(self):
        folder = brix.fresh_game_folder("brix-e2e-")  # for two runs
        shutil.copy(brix.LOG_EXE, os.path.join(folder, "Brixola2.exe"))
        directions_shown(folder)
        if not os.environ.get("BRIX_KEEP_E2E"):
            self.addCleanup(shutil.rmtree, folder, True)
        with brix.Game(workdir=folder) as game:
            start_board(game)
            self.assertEqual(0, windowed_item(game.dir))
            game.key("alt+Return", settle=1.5)
            window = main_window()
            self.assertTrue(window.style & WS_CAPTION and window.style & WS_MINIMIZEBOX, window)
            left, top, right, bottom = window.rect
            self.assertTrue(0 <= left and 0 <= top and right <= 1920 and bottom <= 1080, window)
            self.assertLess(right - left, 1920)
            cw, ch = window.client_size
            self.assertLessEqual(abs(cw * 3 - ch * 4), 4, window)  # the picture's shape
            self.assertEqual(1, windowed_item(game.dir))
            # The whole picture in the window's client, scaled to it.
            shot = game.screenshot("windowed.png")
            inner = Scale(cw, ch)
            self.assertEqual(0, differing(self.board, inner.unscaled(shot, *client_origin(window))))
            # And a piece is placed through the window's scale.
            k = 1
            ox, oy = client_origin(window)
            start = inner.client(*brix.pick_point(self.places, self.lifted[k], k))
            end = inner.client(*brix.drop_point(self.places, self.lifted[k], k))
            game.drag(ox + start[0], oy + start[1], ox + end[0], oy + end[1])
            placed = inner.unscaled(game.screenshot("windowed-placed.png"), ox, oy)
            _, _, hx, hy = self.places[k]
            self.assertEqual(0, brix.mismatches(placed, self.placed[k], hx, hy))

            game.key("alt+Return", settle=1.5)
            window = main_window()
            self.assertEqual((0, 0, 1920, 1080), window.rect)
            self.assertFalse(window.style & WS_CAPTION, window)
            self.assertEqual(0, windowed_item(game.dir))
            self.assert_bars(game.screenshot("full-again.png"))
            game.key("alt+Return", settle=1.5)
            self.assertEqual(1, windowed_item(game.dir))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))
        os.remove(os.path.join(folder, "log.txt"))  # only the next run's lines
        with brix.Game(workdir=folder) as again:
            again.wait_window()
            time.sleep(1.0)
            window = main_window()
            self.assertTrue(window.style & WS_CAPTION, window)
            self.assertLess(window.rect[2] - window.rect[0], 1920)
            # A window never asks for another display mode.
            self.assertFalse([t for _, t in again.log_lines() if "DisplayMode" in t])
            again.key("Return", settle=2.0)
            again.key("Escape")
            self.assertEqual(0, again.wait_exit(10))

    def test_the_window_can_be_minimised_and_comes_back(self):
        with self.game() as game:
            start_board(game)
            game.key("alt+Return", settle=1.5)
            shown = main_window()
            [window] = brix.platform_windows(command="minimize")
            self.assertTrue(window.iconic, window)
            # A second start brings it back, where it was.
            self.assertEqual(0, game.run_beside())
            window = main_window()
            self.assertFalse(window.iconic, window)
            self.assertTrue(window.style & WS_CAPTION, window)
            self.assertEqual(shown.rect, window.rect)
            ox, oy = client_origin(window)
            game.click(ox + 3, oy + 3)  # the table's corner: the keys go to the game
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))


class WindowOnAScreenOfTheGamesSize(unittest.TestCase):
    """On a 1024 x 768 screen the mode switch works; the window is smaller than the
    picture and shows it scaled down."""

    def test_alt_enter_to_a_smaller_window_and_back_to_the_switched_mode(self):
        with brix.Game(log=True, prepare=directions_shown) as game:
            start_board(game)
            board = game.screenshot("board.png")
            game.key("alt+Return", settle=1.5)
            window = main_window()
            self.assertTrue(window.style & WS_CAPTION, window)
            cw, ch = window.client_size
            self.assertLess(cw, GAME_W)
            self.assertLessEqual(abs(cw * 3 - ch * 4), 4, window)
            # Every client pixel shows the board's pixel under its centre.
            shot = game.screenshot("windowed.png")
            inner, (ox, oy) = Scale(cw, ch), client_origin(window)
            wrong = sum(1 for y in range(0, ch, 3) for x in range(0, cw, 3)
                        if shot.pixel(ox + x, oy + y) != board.pixel(*inner.source(x, y)))
            self.assertEqual(0, wrong)
            # The About picture is centred on the window's picture, scaled with it. (With
            # no window manager the keys go where the pointer is: into the window first.)
            game.click(ox + 3, oy + 3)
            game.key("i", settle=1.0)
            [about] = brix.wait_dialogs()
            x, y = (GAME_W - 360) // 2, (GAME_H - 360) // 2
            left, top = inner.client(x, y)
            right, bottom = inner.client(x + 360, y + 360)
            self.assertEqual((ox + left, oy + top, ox + right, oy + bottom), about.rect)
            game.key("Escape", settle=1.0)
            game.key("alt+Return", settle=1.5)
            window = main_window()
            self.assertEqual((0, 0, GAME_W, GAME_H), window.rect)
            self.assertFalse(window.style & WS_CAPTION, window)
            self.assertEqual(board.region(0, 0, GAME_W, GAME_H),
                             game.screenshot("full.png").region(0, 0, GAME_W, GAME_H))
            # The switch to 1024 x 768 worked each time.
            self.assertFalse([t for _, t in game.log_lines() if "Failed" in t])
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))


if __name__ == "__main__":
    brix.main()
