"""The game's process and window as a player meets them: one borderless full-screen
window, one copy at a time, the title's keys, and the diagnostic log."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402

WS_POPUP = 0x80000000
WS_CAPTION = 0x00C00000  # title bar and thin border
WS_THICKFRAME = 0x00040000
WS_BORDER = 0x00800000
WS_DLGFRAME = 0x00400000


class Window(unittest.TestCase):
    def test_one_borderless_full_screen_window_at_origin(self):
        with brix.Game() as game:
            window = game.wait_window()
            self.assertEqual([window], brix.find_windows())
            self.assertEqual((0, 0, 1024, 768), brix.window_geometry(window))
            # Windows' own view, hidden windows included: exactly one such window.
            windows = brix.platform_windows()
            self.assertEqual(1, len(windows), windows)
            main = windows[0]
            self.assertEqual("Brixola 2", main.class_name)
            self.assertTrue(main.style & WS_POPUP, main)
            self.assertFalse(main.style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_DLGFRAME), main)
            self.assertTrue(main.visible)
            self.assertEqual((0, 0, 1024, 768), main.rect)
            self.assertEqual((1024, 768), main.client_size)


class WorkingFolder(unittest.TestCase):
    def test_save_folder_is_made_at_start(self):
        with brix.Game() as game:
            self.assertFalse(os.path.exists(game.path("save2")))
            game.wait_window()
            self.assertTrue(os.path.isdir(game.path("save2")))

    def test_an_existing_save_folder_is_kept_as_it_is(self):
        def with_saves(folder):
            os.makedirs(os.path.join(folder, "save2"))
            with open(os.path.join(folder, "save2", "keep.txt"), "w") as f:
                f.write("mine")

        with brix.Game(prepare=with_saves) as game:
            game.wait_window()
            with open(game.path("save2", "keep.txt")) as f:
                self.assertEqual("mine", f.read())


class SingleCopy(unittest.TestCase):
    def test_second_copy_ends_and_the_first_runs_on(self):
        with brix.Game() as game:
            game.wait_window()
            started = time.time()
            self.assertEqual(0, game.run_beside(timeout=10))
            self.assertLess(time.time() - started, 10)
            time.sleep(0.5)
            self.assertTrue(game.running())
            self.assertEqual(1, len(brix.find_windows()))
            self.assertEqual(1, len(brix.platform_windows()))

    def test_second_copy_restores_the_minimised_first(self):
        with brix.Game() as game:
            game.wait_window()
            minimised = brix.platform_windows(command="minimize")
            self.assertEqual(1, len(minimised))
            self.assertTrue(minimised[0].iconic, minimised)
            self.assertEqual(0, game.run_beside(timeout=10))
            after = brix.platform_windows()
            self.assertEqual(1, len(after))
            self.assertFalse(after[0].iconic, after)
            self.assertEqual((0, 0, 1024, 768), after[0].rect)
            self.assertTrue(game.running())


def directions_already_shown(folder):
    brix.write_options(folder, show_directions=False)


class TitleKeys(unittest.TestCase):
    def assert_still_running(self, game, seconds=1.5):
        self.assertIsNone(game.wait_exit(seconds), "the game ended")
        self.assertEqual(1, len(brix.find_windows()))

    def test_escape_on_the_title_does_nothing_enter_starts_escape_then_ends(self):
        with brix.Game(prepare=directions_already_shown) as game:
            game.wait_window()
            game.focus()
            game.key("Escape")
            self.assert_still_running(game)
            game.key("Return", settle=1.0)
            self.assert_still_running(game, 0.5)
            self.assertEqual([], brix.platform_dialogs())
            # Escape works once the board has been painted; how long building the page
            # takes depends on the machine.
            self.assertEqual(0, game.key_until_exit("Escape"))
            self.assertEqual([], brix.find_windows())

    def test_space_also_starts(self):
        with brix.Game(prepare=directions_already_shown) as game:
            game.wait_window()
            game.focus()
            game.key("space", settle=1.0)
            self.assert_still_running(game, 0.5)
            self.assertEqual(0, game.key_until_exit("Escape"))

    def test_other_title_keys_do_nothing(self):
        with brix.Game(prepare=directions_already_shown) as game:
            game.wait_window()
            game.focus()
            for key in ("q", "Next", "Prior", "Up", "Down", "c", "i"):
                game.key(key, settle=0.1)
            self.assert_still_running(game)
            self.assertEqual([], brix.platform_dialogs())
            # Still on the title: Escape is ignored there.
            game.key("Escape")
            self.assert_still_running(game)


class Directions(unittest.TestCase):
    def test_shown_over_the_first_board_once_per_options_file(self):
        with brix.Game() as game:
            game.wait_window()
            self.assertEqual(1, brix.read_options_flag(game.dir))  # a fresh file
            game.focus()
            game.key("Return", settle=0.2)
            dialogs = brix.wait_dialogs(10)
            self.assertEqual(1, len(dialogs), dialogs)
            left, top, right, bottom = dialogs[0].rect
            self.assertEqual((360, 360), (right - left, bottom - top))
            self.assertEqual((332, 204), (left, top))  # centred on the screen
            self.assertEqual(1, brix.read_options_flag(game.dir))
            game.key("Escape")  # closes the directions, not the game
            self.assertEqual([], brix.platform_dialogs())
            self.assertEqual(0, brix.read_options_flag(game.dir))  # written once seen
            self.assertIsNone(game.wait_exit(1.0))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))

            # The next run in the same folder goes straight to the board.
            game.start()
            game.wait_window()
            game.focus()
            game.key("Return", settle=0.2)
            self.assertEqual([], brix.wait_dialogs(3))
            self.assertEqual(0, game.key_until_exit("Escape"))


class Log(unittest.TestCase):
    def test_log_exe_writes_the_controllers_lines_with_time_stamps(self):
        with brix.Game(log=True, prepare=directions_already_shown) as game:
            game.wait_window()
            game.focus()
            game.key("Return", settle=1.0)
            self.assertEqual(0, game.key_until_exit("Escape"))
            lines = game.log_lines()  # every line carries its stamp, or this raises
            texts = [text for _, text in lines]
            self.assertIn("VK_RETURN", texts)
            activations = [t for t in texts if t.startswith("WM_Activateapp: wParam = ")]
            self.assertTrue(activations, texts)
            for text in activations:
                self.assertIn(text, ("WM_Activateapp: wParam = 0", "WM_Activateapp: wParam = 1"))
            stamps = [stamp for stamp, _ in lines]
            self.assertEqual(sorted(stamps), stamps)

    def test_shipped_exe_writes_no_log(self):
        with brix.Game(prepare=directions_already_shown) as game:
            game.wait_window()
            game.focus()
            game.key("Return", settle=1.0)
            self.assertEqual(0, game.key_until_exit("Escape"))
            self.assertFalse(os.path.exists(game.path("log.txt")))


if __name__ == "__main__":
    brix.main()
