"""Picture buttons and picture dialogs as a player meets them: faces, clicks, keys, the
pointer over the buttons, and the three picture dialogs compared with the bitmaps the
content generator made."""
import os
import subprocess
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
# A point over page 1's first loose piece, where the view shows the hand.
OVER_PIECE = (841, 438)


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def directions_seen(folder):
    brix.write_options(folder, show_directions=False)


def data_image(folder, name):
    """A content data file: the game's bitmap format is a BMP with the signature "B2"."""
    data2 = next(d for d in os.listdir(folder) if d.lower() == "data2")
    with open(os.path.join(folder, data2, name), "rb") as f:
        data = bytearray(f.read())
    data[0:2] = b"BM"
    ppm = subprocess.run(["convert", "bmp:-", "-depth", "8", "ppm:-"], input=bytes(data),
                         capture_output=True, check=True).stdout
    width, height, rgb = brix.read_ppm(ppm)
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
        game.wait_window()
        game.focus()
        game.key("Return", settle=1.0)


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

    def test_ending_picture_survives_escape_and_its_quit_button_ends(self):
        with brix.Game(prepare=directions_seen) as game:
            self.enter_board(game)
            game.key(QUIT[0], settle=0.2)
            ending = resource_image("EndingScrnDialogBkg")
            qx, qy, qw, qh = QUIT_BUTTON
            # The dialog may come out a pixel short of the screen (dialog units).
            self.assertShows((0, 0, 1024, qy - 2), ending, 0, 0, "ending picture")
            self.assertShows((0, qy, qx - 2, 766 - qy), ending, 0, qy, "left of Quit")
            self.assertShows((qx + qw + 2, qy, 1022 - qx - qw, 766 - qy), ending, qx + qw + 2, qy,
                             "right of Quit")
            self.assertFace(QUIT_BUTTON, resource_image("QuitButtonUp"), "Quit button")
            game.screenshot("ending.png")
            dialogs = brix.platform_dialogs()
            self.assertEqual(1, len(dialogs), dialogs)
            left, top, right, bottom = dialogs[0].rect
            self.assertEqual((0, 0), (left, top))
            self.assertLessEqual(abs(1024 - right) + abs(768 - bottom), 2, dialogs[0].rect)

            game.key("Escape", settle=0.6)
            self.assertIsNone(game.wait_exit(0.2), "Esc ended the game")
            self.assertShows((0, 0, 1024, qy - 2), ending, 0, 0, "ending picture after Esc")

            game.move(*centre(QUIT_BUTTON))
            brix.xdotool("mousedown", 1)
            self.assertFace(QUIT_BUTTON, resource_image("QuitButtonDown"), "Quit held")
            brix.xdotool("mouseup", 1)
            self.assertEqual(0, game.wait_exit(15))


if __name__ == "__main__":
    brix.main()
