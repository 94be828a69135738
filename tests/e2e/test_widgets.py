"""Picture buttons and picture dialogs as a player meets them: faces, clicks, keys, the
pointer over the buttons, and the three picture dialogs compared with the bitmaps the
content generator made."""
import os
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
import xscreen  # noqa: E402

RES = os.path.join(brix.ROOT, "build", "content", "res")

# Board buttons: key, rectangle (x, y, width, height), picture file.
QUIT = ("q", (20, 693, 60, 59), "m0002.dat")
INFO = ("i", (88, 693, 60, 59), "m0003.dat")
PREV = ("Prior", (399, 693, 60, 59), "m0004.dat")
NEXT = ("Next", (565, 693, 60, 59), "m0005.dat")
CLEAR = ("c", (876, 693, 128, 59), "m0006.dat")
PLAY = (450, 542, 124, 50)
LABEL = (459, 704, 106, 40)
OK_DIALOG = (332, 204, 360, 360)    # 360 x 360 centred on the screen
OK_BUTTON = (446, 500, 128, 50)     # (114, 296) inside it
QUIT_BUTTON = (450, 696, 124, 52)   # the ending dialog covers the screen
# Page 1's first piece (130 x 130, its lifted image 136 x 136): a point over its
# loose image, where the view shows the hand, the area that image covers, and where
# the pointer puts the piece into its hole.
OVER_PIECE = (844, 441)
LOOSE_PIECE = (762, 366, 152, 146)
INTO_HOLE = (382, 145)


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def directions_seen(folder):
    brix.write_options(folder, show_directions=False)


def data_image(folder, name):
    """A content data file, read as the game reads it."""
    data2 = next(d for d in os.listdir(folder) if d.lower() == "data2")
    width, height, rows = brix.read_game_image(os.path.join(folder, data2, name))
    rgb = bytes(c for row in rows for pixel in row for c in pixel)
    return brix.Screenshot(name, width, height, rgb)


def resource_image(name):
    """A bitmap the game carries as a resource, as the content generator made it."""
    return brix.load_image(os.path.join(RES, name + ".bmp"))


def part(image, x, y, w, h):
    """The r, g, b bytes of a rectangle of an image, as xscreen.Display.rgb gives them."""
    rgb, width = image._rgb, image.width
    return b"".join(rgb[3 * ((y + r) * width + x):3 * ((y + r) * width + x + w)] for r in range(h))


class WidgetCase(unittest.TestCase):
    def setUp(self):
        self.x = xscreen.Display()

    def tearDown(self):
        self.x.close()

    def shows(self, rect, image, x=0, y=0):
        """The screen's rectangle shows image's pixels from (x, y) on."""
        return self.x.rgb(*rect) == part(image, x, y, rect[2], rect[3])

    def assertShows(self, rect, image, x=0, y=0, msg=""):
        self.assertTrue(brix.wait_until(lambda: self.shows(rect, image, x, y), 5, 0.02),
                        "%s: the screen at %s does not show %s at (%d, %d)"
                        % (msg, rect, image.path, x, y))

    def shows_face(self, rect, image):
        """The dialog's button shows image near rect: the dialog manager places its
        buttons in dialog units, so they may sit a pixel or two off and be a pixel or
        two smaller than their pictures; the picture's inner part must match exactly."""
        x, y, w, h = rect
        for dy in (0, -1, 1, -2, 2):
            for dx in (0, -1, 1, -2, 2):
                if self.shows((x + dx + 2, y + dy + 2, w - 4, h - 4), image, 2, 2):
                    return True
        return False

    def assertFace(self, rect, image, msg):
        self.assertTrue(brix.wait_until(lambda: self.shows_face(rect, image), 5, 0.02),
                        "%s: no %s near %s" % (msg, image.path, rect))

    def assertOkDialog(self, background, msg):
        """A 360 x 360 picture dialog over the centre of the screen with its OK button."""
        bkg = resource_image(background)
        x, y, w, h = OK_DIALOG
        bx, by, bw, bh = OK_BUTTON[0] - x, OK_BUTTON[1] - y, OK_BUTTON[2], OK_BUTTON[3]
        # The background everywhere but a margin of 2 pixels around the button.
        self.assertShows((x, y, w, by - 2), bkg, 0, 0, msg + ", above the button")
        self.assertShows((x, y + by + bh + 2, w, h - by - bh - 2), bkg, 0, by + bh + 2,
                         msg + ", below it")
        self.assertShows((x, y + by, bx - 2, bh), bkg, 0, by, msg + ", left of it")
        self.assertShows((x + bx + bw + 2, y + by, w - bx - bw - 2, bh), bkg, bx + bw + 2, by,
                         msg + ", right of it")
        self.assertFace(OK_BUTTON, resource_image("OKButtonUp"), msg + ", OK button")

    def enter_board(self, game):
        """Starts the board from the title by key; the label strip, for comparisons."""
        game.wait_window()
        game.focus()
        game.key("Return", settle=0.2)
        label = data_image(game.dir, "m0010.dat")
        self.assertShows(LABEL, label, 0, 40, "page 1's label")
        return label


class PlayButton(WidgetCase):
    def test_title_button_shows_its_faces_and_a_click_starts_the_board(self):
        with brix.Game(prepare=directions_seen) as game:
            game.wait_window()
            play = data_image(game.dir, "m0001.dat")
            self.assertShows(PLAY, play, 0, 0, "play button up")
            game.screenshot("title.png")
            # Held down, it shows its pushed face; released over it, the board starts.
            game.move(*centre(PLAY))
            brix.xdotool("mousedown", 1)
            self.assertShows(PLAY, play, 0, 50, "play button held")
            brix.xdotool("mouseup", 1)
            self.assertShows(QUIT[1], data_image(game.dir, QUIT[2]), 0, 0, "the board's quit button")
            label = data_image(game.dir, "m0010.dat")
            self.assertShows(LABEL, label, 0, 40, "page 1's label")
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(15))


class BoardButtons(WidgetCase):
    def test_board_buttons_show_their_faces_and_the_arrow_whatever_the_view_chose(self):
        with brix.Game(prepare=directions_seen) as game:
            self.enter_board(game)
            for _, rect, name in (QUIT, INFO, PREV, NEXT, CLEAR):
                self.assertShows(rect, data_image(game.dir, name), 0, 0, name + " up")
            game.screenshot("board.png")
            # Over a loose piece the view shows the hand; straight from there onto a
            # button, the button shows the arrow, as over the empty board.
            game.move(140, 660, settle=0.3)
            arrow = self.x.cursor()
            game.move(*OVER_PIECE, settle=0.3)
            self.assertNotEqual(arrow, self.x.cursor(), "no hand over the loose piece")
            for _, rect, name in (QUIT, INFO, PREV, NEXT, CLEAR):
                game.move(*OVER_PIECE, settle=0.2)
                game.move(*centre(rect), settle=0.3)
                self.assertEqual(arrow, self.x.cursor(), "the cursor over " + name)
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(15))

    def test_a_held_button_follows_the_pointer_off_and_back_on(self):
        with brix.Game(prepare=directions_seen) as game:
            self.enter_board(game)
            face = data_image(game.dir, CLEAR[2])
            rect = CLEAR[1]
            game.move(*centre(rect))
            brix.xdotool("mousedown", 1)
            self.assertShows(rect, face, 0, 59, "clear held")
            game.move(centre(rect)[0], 600, settle=0.2)
            self.assertShows(rect, face, 0, 0, "clear held, pointer off it")
            game.move(*centre(rect), settle=0.2)
            self.assertShows(rect, face, 0, 59, "clear held, pointer back on it")
            game.move(centre(rect)[0], 600, settle=0.2)
            brix.xdotool("mouseup", 1)  # released off the button: no command
            self.assertShows(rect, face, 0, 0, "clear released")
            game.move(centre(rect)[0] - 40, 560, settle=0.2)  # the board takes the keys back
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(15))

    def test_page_buttons_by_click_and_by_key_with_the_pushed_face_first(self):
        with brix.Game(prepare=directions_seen) as game:
            label = self.enter_board(game)
            game.click(*centre(NEXT[1]))
            self.assertShows(LABEL, label, 0, 80, "page 2 after a click on next")

            # Watch the button and the label while the key goes down: the pushed face
            # shows for about 125 ms, and only then does the page turn.
            rect = NEXT[1]
            down_face = part(data_image(game.dir, NEXT[2]), 0, 59, 60, 59)
            page3 = part(label, 0, 120, 106, 40)
            timeline, stop = [], threading.Event()

            def watch():
                display = xscreen.Display()
                try:
                    while not stop.is_set():
                        timeline.append((time.time(), display.rgb(*rect) == down_face,
                                         display.rgb(*LABEL) == page3))
                        time.sleep(0.002)
                finally:
                    display.close()

            watcher = threading.Thread(target=watch)
            watcher.start()
            time.sleep(0.1)
            game.key(NEXT[0], settle=0.8)
            stop.set()
            watcher.join()
            pushed = [t for t, d, _ in timeline if d]
            turned = [t for t, _, p in timeline if p]
            self.assertTrue(pushed, "the key never showed the pushed face")
            self.assertTrue(turned, "the key did not turn to page 3")
            held = pushed[-1] - pushed[0]
            self.assertTrue(0.08 < held < 0.4, "pushed face shown for %.0f ms" % (held * 1000))
            self.assertGreater(turned[0], pushed[0], "the page turned before the button went down")
            self.assertGreaterEqual(turned[0], pushed[-1] - 0.01, "the page turned while pushed")

            game.key(PREV[0])
            self.assertShows(LABEL, label, 0, 80, "page 2 after the previous-page key")
            game.click(*centre(PREV[1]))
            self.assertShows(LABEL, label, 0, 40, "page 1 after a click on previous")
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(15))

    def test_clear_button_puts_a_placed_piece_back(self):
        with brix.Game(prepare=directions_seen) as game:
            self.enter_board(game)
            loose = self.x.rgb(*LOOSE_PIECE)
            game.drag(*OVER_PIECE, *INTO_HOLE)
            self.assertNotEqual(loose, self.x.rgb(*LOOSE_PIECE), "the piece did not leave")
            game.click(*centre(CLEAR[1]), settle=0.5)
            self.assertTrue(brix.wait_until(lambda: self.x.rgb(*LOOSE_PIECE) == loose, 5),
                            "the clear button did not put the piece back")
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(15))

    def test_info_button_and_key_show_about(self):
        for how in ("click", "key"):
            with self.subTest(how=how), brix.Game(prepare=directions_seen) as game:
                self.enter_board(game)
                if how == "click":
                    game.click(*centre(INFO[1]), settle=0.2)
                else:
                    game.key(INFO[0], settle=0.2)
                self.assertOkDialog("AboutDialogBkg", "About by " + how)
                game.key("Escape")
                self.assertEqual([], brix.platform_dialogs())
                game.key("Escape")
                self.assertEqual(0, game.wait_exit(15))


class Dialogs(WidgetCase):
    def test_directions_then_about_closed_by_ok_and_by_escape(self):
        with brix.Game() as game:  # a fresh install: the directions are due
            game.wait_window()
            game.focus()
            game.key("Return", settle=0.2)
            self.assertOkDialog("OneTimeDirectionsDialogBkg", "directions")
            game.screenshot("directions.png")
            game.key("Escape")
            self.assertEqual([], brix.platform_dialogs())
            self.assertFalse(self.shows_face(OK_BUTTON, resource_image("OKButtonUp")))

            game.key(INFO[0], settle=0.2)
            self.assertOkDialog("AboutDialogBkg", "About by key")
            game.screenshot("about.png")
            # Held down, the OK button shows its down face; released, it ends the dialog.
            game.move(*centre(OK_BUTTON))
            brix.xdotool("mousedown", 1)
            self.assertFace(OK_BUTTON, resource_image("OKButtonDown"), "OK held down")
            brix.xdotool("mouseup", 1)
            self.assertTrue(brix.wait_until(lambda: not brix.platform_dialogs(), 5),
                            "OK did not close the About dialog")

            game.key(INFO[0], settle=0.2)
            self.assertOkDialog("AboutDialogBkg", "About again")
            game.key("Escape")
            self.assertEqual([], brix.platform_dialogs())
            self.assertIsNone(game.wait_exit(0.5))  # Esc closed the dialog, not the game
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(15))

    def test_ending_picture_survives_escape_and_its_quit_button_saves_and_ends(self):
        for how in ("key", "click"):
            with self.subTest(how=how), brix.Game(prepare=directions_seen) as game:
                self.enter_board(game)
                if how == "key":
                    game.key(QUIT[0], settle=0.2)
                else:
                    game.click(*centre(QUIT[1]), settle=0.2)
                ending = resource_image("EndingScrnDialogBkg")
                qx, qy, qw, qh = QUIT_BUTTON
                # The dialog may come out a pixel short of the screen (dialog units).
                self.assertShows((0, 0, 1024, qy - 2), ending, 0, 0, "ending picture")
                self.assertShows((0, qy, qx - 2, 766 - qy), ending, 0, qy, "left of Quit")
                self.assertShows((qx + qw + 2, qy, 1022 - qx - qw, 766 - qy), ending,
                                 qx + qw + 2, qy, "right of Quit")
                self.assertFace(QUIT_BUTTON, resource_image("QuitButtonUp"), "Quit button")
                game.screenshot("ending-%s.png" % how)
                dialogs = brix.platform_dialogs()
                self.assertEqual(1, len(dialogs), dialogs)
                left, top, right, bottom = dialogs[0].rect
                self.assertEqual((0, 0), (left, top))
                self.assertLessEqual(abs(1024 - right) + abs(768 - bottom), 2, dialogs[0].rect)

                game.key("Escape", settle=0.6)
                self.assertIsNone(game.wait_exit(0.2), "Esc ended the game")
                self.assertShows((0, 0, 1024, qy - 2), ending, 0, 0, "ending picture after Esc")
                saved = game.path("save2", "page01.sav")
                self.assertFalse(os.path.exists(saved), "page saved before Quit was pressed")

                game.move(*centre(QUIT_BUTTON))
                brix.xdotool("mousedown", 1)
                self.assertFace(QUIT_BUTTON, resource_image("QuitButtonDown"), "Quit held")
                brix.xdotool("mouseup", 1)
                self.assertEqual(0, game.wait_exit(15))
                self.assertTrue(os.path.exists(saved), "the page was not saved on Quit")


class Languages(WidgetCase):
    """The pictures speak the system's language, and English where the game has none of
    its own."""

    def test_the_directions_and_about_follow_the_system_language(self):
        for lang, folder in (("fr_FR.UTF-8", "fr/"), ("ru_RU.UTF-8", "ru/"), ("ja_JP.UTF-8", "")):
            with self.subTest(lang=lang), brix.Game(env={"LANG": lang, "LC_ALL": lang}) as game:
                game.wait_window()
                game.focus()
                game.key("Return", settle=0.2)
                self.assertOkDialog(folder + "OneTimeDirectionsDialogBkg", lang + " directions")
                game.key("Escape")
                game.key(INFO[0], settle=0.2)
                self.assertOkDialog(folder + "AboutDialogBkg", lang + " About")
                game.key("Escape")
                game.key("Escape")
                self.assertEqual(0, game.wait_exit(10))


if __name__ == "__main__":
    brix.main()
