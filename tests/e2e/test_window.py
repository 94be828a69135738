"""The game's window stays the game's: whatever the platform does to the full-screen window
around the picture dialogs, and whatever a second start does, the player is left with the
board full screen, or with the open dialog in front of a board that takes no input."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
from test_widgets import (INFO, LABEL, NEXT, OK_BUTTON, OK_DIALOG, QUIT, QUIT_BUTTON,  # noqa: E402
                          WidgetCase, centre, data_image, directions_seen, part, resource_image)

WS_DISABLED = 0x08000000


class WindowCase(WidgetCase):
    def main_window(self):
        windows = brix.platform_windows()
        self.assertEqual(1, len(windows), windows)
        return windows[0]

    def assertFullScreen(self, msg):
        """The game is back: not minimised, over the whole screen, and showing the board
        (page 1's label)."""
        back = brix.wait_until(lambda: not self.main_window().iconic, 5, 0.05)
        main = self.main_window()
        self.assertTrue(back, "%s: the game stayed minimised: %s" % (msg, main))
        self.assertEqual((0, 0, 1024, 768), main.rect, msg)
        self.assertShows(LABEL, self.label, 0, 40, msg + ", page 1's label")

    def open_about(self, game):
        """Opens About by its key and returns as soon as its picture is on the screen."""
        about = part(resource_image("AboutDialogBkg"), 0, 0, 360, 40)
        top = (OK_DIALOG[0], OK_DIALOG[1], 360, 40)
        game.key(INFO[0], settle=0)
        self.assertTrue(brix.wait_until(lambda: self.x.rgb(*top) == about, 5, 0.001),
                        "About did not appear")

    def start_board(self, game):
        game.wait_window()
        game.focus()
        game.key("Return", settle=0.2)
        self.label = data_image(game.dir, "m0010.dat")
        self.assertShows(LABEL, self.label, 0, 40, "page 1's label")


class MinimisedByThePlatform(WindowCase):
    def test_about_closed_at_once_never_leaves_the_game_minimised(self):
        # Closed within a few milliseconds of appearing, by key and by its button; every
        # other time the platform has minimised the game while About was up, as it does
        # when a full-screen window loses the activation for a moment.
        with brix.Game(log=True, prepare=directions_seen) as game:
            self.start_board(game)
            for i in range(8):
                self.open_about(game)
                minimise = i % 2 == 1
                if minimise:
                    minimised = brix.platform_windows(command="minimize")
                    self.assertTrue(minimised[0].iconic, minimised)
                if i % 4 < 2:
                    game.key("Escape", settle=0)
                else:
                    game.move(*centre(OK_BUTTON), settle=0)
                    brix.xdotool("click", 1)
                self.assertTrue(brix.wait_until(lambda: not brix.platform_dialogs(), 5),
                                "About did not close (round %d)" % i)
                self.assertFullScreen("round %d, %s" % (i, "minimised" if minimise else "as it was"))
                self.assertEqual([], brix.platform_dialogs())
            lines = [text for _, text in game.log_lines()
                     if text.startswith("CFullScreenWindow::RestoreFullScreen: ")]
            self.assertTrue([l for l in lines if l.startswith("CFullScreenWindow::RestoreFullScreen: minimised 1")], lines)
            # The board still takes its keys.
            game.move(500, 600, settle=0.2)
            game.key(NEXT[0])
            self.assertShows(LABEL, self.label, 0, 80, "page 2 after the next-page key")
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(15))

    def test_the_game_comes_back_when_it_gets_the_activation_back(self):
        for with_about in (False, True):
            with self.subTest(with_about=with_about), brix.Game(prepare=directions_seen) as game:
                self.start_board(game)
                if with_about:
                    self.open_about(game)
                # Another program in front for a moment: the platform minimises the game
                # and gives it the activation back when that program goes.
                brix.steal_foreground()
                if with_about:
                    self.assertTrue(brix.wait_until(lambda: not self.main_window().iconic, 5, 0.05),
                                    "the game stayed minimised under About")
                    self.assertOkDialog("AboutDialogBkg", "About after the activation came back")
                    game.key("Escape")
                    self.assertTrue(brix.wait_until(lambda: not brix.platform_dialogs(), 5))
                self.assertFullScreen("activation back")
                game.key("Escape")
                self.assertEqual(0, game.wait_exit(15))


class SecondStart(WindowCase):
    def assertBoardDisabledUnder(self, dialog_rect):
        main = self.main_window()
        self.assertTrue(main.style & WS_DISABLED, "the board was enabled under the dialog: %s" % main)
        front = brix.foreground_window()
        self.assertIsNotNone(front)
        self.assertEqual("#32770", front.class_name, front)
        left, top, right, bottom = front.rect
        x, y, w, h = dialog_rect
        self.assertLessEqual(abs(left - x) + abs(top - y) + abs(right - x - w) + abs(bottom - y - h),
                             4, front)

    def test_a_second_start_while_about_is_up_leaves_about_in_front_and_the_board_disabled(self):
        with brix.Game(prepare=directions_seen) as game:
            self.start_board(game)
            self.open_about(game)
            self.assertEqual(0, game.run_beside(timeout=10))
            self.assertBoardDisabledUnder(OK_DIALOG)
            self.assertOkDialog("AboutDialogBkg", "About after a second start")
            # Neither a click on the next-page button nor its key reaches the board.
            game.click(*centre(NEXT[1]), settle=0.3)
            game.move(*centre(OK_DIALOG), settle=0.1)
            game.key(NEXT[0], settle=0.4)
            self.assertOkDialog("AboutDialogBkg", "About after a click and a key")
            game.key("Escape")
            self.assertTrue(brix.wait_until(lambda: not brix.platform_dialogs(), 5))
            self.assertShows(LABEL, self.label, 0, 40, "still page 1 once About closed")
            self.assertFalse(self.main_window().style & WS_DISABLED)
            game.key(NEXT[0])
            self.assertShows(LABEL, self.label, 0, 80, "page 2 after the next-page key")
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(15))

    def test_a_second_start_while_the_ending_picture_is_up_keeps_it_in_front(self):
        with brix.Game(prepare=directions_seen) as game:
            self.start_board(game)
            game.key(QUIT[0], settle=0.2)
            ending = resource_image("EndingScrnDialogBkg")
            top = (0, 0, 1024, QUIT_BUTTON[1] - 2)
            self.assertShows(top, ending, 0, 0, "ending picture")
            self.assertEqual(0, game.run_beside(timeout=10))
            self.assertBoardDisabledUnder((0, 0, 1024, 768))
            # A click where the board's next-page button lies stays on the picture.
            game.click(*centre(NEXT[1]), settle=0.4)
            self.assertShows(top, ending, 0, 0, "ending picture after a second start and a click")
            self.assertIsNone(game.wait_exit(0.2))
            game.click(*centre(QUIT_BUTTON), settle=0.2)
            self.assertEqual(0, game.wait_exit(15))


if __name__ == "__main__":
    brix.main()
