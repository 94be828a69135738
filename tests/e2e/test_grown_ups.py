"""The grown-ups' picture as a parent meets it: opened by holding Ctrl+Shift and typing
P A R E N T, or by holding the gear on the About picture for two seconds; each press acts at
once, shows its choice, and is still there after a restart."""
import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
from test_widgets import INFO, OK_DIALOG, WidgetCase, centre, directions_seen, resource_image  # noqa: E402

WS_CAPTION = 0x00C00000
# The picture covers the screen; its buttons (src/game/GrownUpsLayout.cpp) by row and
# slot, each 150 x 76.
ROW_TOP, ROW_STEP, SLOT_LEFT, SLOT_STEP = 96, 84, 320, 170
SOUNDS, SCREEN = 1, 2
# The gear on the About picture, in the picture's own pixels.
GEAR = (304, 302, 40, 40)


def button(row, slot):
    return (SLOT_LEFT + slot * SLOT_STEP, ROW_TOP + row * ROW_STEP, 150, 76)


def grown_ups_dialogs():
    return [d for d in brix.platform_dialogs() if d.rect == (0, 0, 1024, 768)]


class GrownUpsCase(WidgetCase):
    def type_word(self, game):
        for letter in "parent":
            game.key("ctrl+shift+" + letter, settle=0.15)

    def assertGrownUpsOpen(self, msg):
        self.assertTrue(brix.wait_until(grown_ups_dialogs, 10), msg + ": no grown-ups' picture")

    def assertClosed(self, game, msg):
        self.assertTrue(brix.wait_until(lambda: not brix.platform_dialogs(), 10), msg + ": a dialog stayed")
        self.assertTrue(game.running(), msg + ": the game ended")

    def main_window(self):
        windows = brix.platform_windows()
        self.assertEqual(1, len(windows), windows)
        return windows[0]


class OpenedByTheWord(GrownUpsCase):
    def test_quiet_sounds_and_a_window_are_kept_after_a_restart(self):
        folder = brix.fresh_game_folder("brix-grown-ups-")
        shutil.copy(brix.LOG_EXE, os.path.join(folder, "Brixola2.exe"))
        directions_seen(folder)
        try:
            with brix.Game(workdir=folder) as game:
                game.wait_window()
                game.focus()
                self.type_word(game)
                self.assertGrownUpsOpen("the word on the title")
                # At first the sounds are loud; quiet is a plain button.
                self.assertFace(button(SOUNDS, 3), resource_image("GrownUpsSounds3On"), "loud chosen")
                self.assertFace(button(SOUNDS, 1), resource_image("GrownUpsSounds1Up"), "quiet not chosen")
                game.click(*centre(button(SOUNDS, 1)))
                self.assertFace(button(SOUNDS, 1), resource_image("GrownUpsSounds1On"), "quiet chosen")
                self.assertFace(button(SOUNDS, 3), resource_image("GrownUpsSounds3Up"), "loud no longer")
                self.assertEqual(1, brix.read_options_items(folder)["sound_volume"])
                # A window: the game leaves full screen at once, the picture going with it.
                game.click(*centre(button(SCREEN, 1)))
                self.assertTrue(brix.wait_until(lambda: self.main_window().style & WS_CAPTION, 10),
                                "no window: %s" % self.main_window())
                self.assertEqual(1, brix.read_options_items(folder)["windowed"])
                self.assertTrue(brix.platform_dialogs(), "the picture went with the switch")
                # It stays in front, with the keys, over the window shown anew.
                in_front = lambda: (brix.foreground_window() or self.main_window()).class_name == "#32770"
                self.assertTrue(brix.wait_until(in_front, 10), "the picture lost the keys to the window")
                # Escape closes the picture and leaves the game running.
                game.key("Escape", settle=0.5)
                self.assertClosed(game, "Escape")
                game.kill()
            with brix.Game(workdir=folder) as game:
                game.wait_window()
                self.assertTrue(brix.wait_until(lambda: self.main_window().style & WS_CAPTION, 10),
                                "the restart is not in a window: %s" % self.main_window())
                lines = [text for _, text in game.log_lines()]
                self.assertIn("CSoundEffects::SetVolume: 1", lines)
                items = brix.read_options_items(folder)
                self.assertEqual((1, 1), (items["sound_volume"], items["windowed"]))
        finally:
            if not os.environ.get("BRIX_KEEP_E2E"):
                shutil.rmtree(folder, ignore_errors=True)


class OpenedByTheGear(GrownUpsCase):
    def test_a_held_gear_opens_it_and_a_short_click_does_not(self):
        with brix.Game(prepare=directions_seen) as game:
            game.wait_window()
            game.focus()
            game.key("Return", settle=1.0)
            game.key(INFO[0], settle=0.8)
            about = brix.wait_dialogs()
            self.assertEqual(1, len(about), about)
            self.assertEqual(OK_DIALOG[:2], about[0].rect[:2])
            gear = (OK_DIALOG[0] + GEAR[0] + GEAR[2] // 2, OK_DIALOG[1] + GEAR[1] + GEAR[3] // 2)
            # A click on the gear does nothing: About stays, alone.
            game.click(*gear, settle=2.8)
            dialogs = brix.platform_dialogs()
            self.assertEqual([about[0].rect], [d.rect for d in dialogs])
            # Held two seconds, About gives way to the grown-ups' picture.
            game.move(*gear)
            brix.xdotool("mousedown", 1)
            time.sleep(2.6)
            brix.xdotool("mouseup", 1)
            self.assertGrownUpsOpen("the held gear")
            self.assertEqual(1, len(brix.platform_dialogs()))
            game.key("Escape", settle=0.5)
            self.assertClosed(game, "Escape")
            # The word works on the board too.
            self.type_word(game)
            self.assertGrownUpsOpen("the word on the board")
            game.key("Escape", settle=0.5)
            self.assertClosed(game, "Escape again")


if __name__ == "__main__":
    brix.main()
