"""Background music as a player meets it: the game plays the same with its tune, without
it and with a damaged one. There is no MIDI device here, so the tune is silent either
way; what must hold is that the game starts the music, never shows a word about it, and
stays responsive while the timer thread plays or gives up."""
import os
import shutil
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402

TUNE = "Brixola2.mid"


def small_tune():
    """A valid format 1 file of 2 s: a tempo track and a few notes (the generated tune
    stands in when the content has none yet)."""
    tempo = b"\x00\xff\x51\x03\x07\xa1\x20" + b"\x00\xff\x2f\x00"
    notes = b"\x00\xc0\x00"
    for key in (60, 64, 67, 72):
        notes += bytes([0x00, 0x90, key, 0x50, 0x60, 0x80, key, 0x00])
    notes += b"\x00\xff\x2f\x00"
    chunks = b"".join(b"MTrk" + struct.pack(">I", len(t)) + t for t in (tempo, notes))
    return b"MThd" + struct.pack(">IHHH", 6, 1, 2, 96) + chunks


def tune_bytes(folder):
    path = os.path.join(folder, TUNE)
    if os.path.exists(path):
        with open(path, "rb") as f:
            return f.read()
    return small_tune()


def write_tune(folder, data):
    with open(os.path.join(folder, TUNE), "wb") as f:
        f.write(data)


def board_at_once(prepare):
    """`prepare`, and the one-time directions marked as seen, so Enter leads straight
    to the board."""
    def both(folder):
        brix.write_options(folder, show_directions=False)
        prepare(folder)
    return both


class Music(unittest.TestCase):
    def play_then_escape(self, prepare):
        """Starts the game, enters the board with Enter and leaves with Escape (which
        ends the game only on the board); returns the log's texts."""
        with brix.Game(log=True, prepare=board_at_once(prepare)) as game:
            game.wait_window()
            game.focus()
            game.key("Return", settle=1.5)
            self.assertTrue(game.running(), "the game ended on Enter")
            # Nothing about the music is ever shown: still only the main window.
            self.assertEqual(1, len(brix.platform_windows()))
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))
            return [text for _, text in game.log_lines()]

    def assert_music_was_started(self, texts):
        counts = [t for t in texts if t.startswith("Number of MIDI Devices: ")]
        self.assertTrue(counts, texts)
        chosen = [t for t in texts if t.startswith("Using device # ") or t == "Using MIDI_MAPPER device # -1"]
        self.assertEqual(len(counts), len(chosen), texts)

    def test_plays_with_its_tune(self):
        def with_tune(folder):
            write_tune(folder, tune_bytes(folder))

        self.assert_music_was_started(self.play_then_escape(with_tune))

    def test_plays_without_a_tune(self):
        def without_tune(folder):
            if os.path.exists(os.path.join(folder, TUNE)):
                os.remove(os.path.join(folder, TUNE))

        self.assert_music_was_started(self.play_then_escape(without_tune))

    def test_plays_with_a_damaged_tune(self):
        def damaged(folder):
            data = tune_bytes(folder)
            write_tune(folder, data[: len(data) // 2])  # a track chunk cut short

        self.assert_music_was_started(self.play_then_escape(damaged))

    def test_plays_with_a_tune_that_is_no_midi_file(self):
        def garbage(folder):
            write_tune(folder, b"RIFF" + bytes(range(256)) * 4)

        self.assert_music_was_started(self.play_then_escape(garbage))

    def test_plays_with_a_tune_that_ends_at_once(self):
        # Its only track ends at tick 0, so the timer thread reads it again every period.
        def ends_at_once(folder):
            track = b"\x00\x90\x3c\x40\x00\xff\x2f\x00"
            write_tune(folder, b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96) + b"MTrk" + struct.pack(">I", len(track)) + track)

        self.assert_music_was_started(self.play_then_escape(ends_at_once))

    def test_quit_through_the_ending_picture_stops_the_music_and_ends(self):
        with brix.Game(log=True, prepare=board_at_once(lambda folder: write_tune(folder, tune_bytes(folder)))) as game:
            game.wait_window()
            game.focus()
            game.key("Return", settle=1.5)
            game.key("q", settle=1.0)
            # The ending picture waits for its button; Enter presses it.
            game.key("Return", settle=0.5)
            code = game.wait_exit(15)
            self.assertEqual(0, code)
            self.assert_music_was_started([text for _, text in game.log_lines()])


class MusicSwitch(unittest.TestCase):
    """M turns the music off and on; the switch lasts into the next run. The log exe
    tells when the music is started: every start chooses and opens the device."""

    def setUp(self):
        self.dir = brix.fresh_game_folder("brix-music-")
        shutil.copy(brix.LOG_EXE, os.path.join(self.dir, "Brixola2.exe"))
        write_tune(self.dir, tune_bytes(self.dir))
        brix.write_options(self.dir, show_directions=False)

    def tearDown(self):
        if not os.environ.get("BRIX_KEEP_E2E"):
            shutil.rmtree(self.dir, ignore_errors=True)

    @staticmethod
    def starts(texts):
        return len([t for t in texts if t.startswith("Number of MIDI Devices: ")])

    def test_m_stops_the_music_and_the_next_run_keeps_it_off_until_m_again(self):
        with brix.Game(workdir=self.dir) as game:
            game.wait_window()
            game.focus()
            game.key("Return", settle=1.5)
            texts = [text for _, text in game.log_lines()]
            self.assertGreaterEqual(self.starts(texts), 1, texts)
            game.key("m", settle=1.0)
            after = [text for _, text in game.log_lines()]
            self.assertIn("Music: off", after)
            self.assertEqual(self.starts(texts), self.starts(after), after)
            # Leaving through the ending picture keeps the switch.
            game.key("q", settle=1.0)
            game.key("Return", settle=0.5)
            self.assertEqual(0, game.wait_exit(15))
        self.assertEqual(0, brix.read_options(self.dir)[1])

        os.remove(os.path.join(self.dir, "log.txt"))
        with brix.Game(workdir=self.dir) as game:
            game.wait_window()
            game.focus()
            game.key("Return", settle=1.5)
            # Active on the title and on the board, and still no start of the music.
            texts = [text for _, text in game.log_lines()]
            self.assertTrue([t for t in texts if t == "WM_Activateapp: wParam = 1"], texts)
            self.assertEqual(0, self.starts(texts), texts)
            game.key("m", settle=1.0)
            texts = [text for _, text in game.log_lines()]
            self.assertIn("Music: on", texts)
            self.assertEqual(1, self.starts(texts), texts)
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))
        self.assertEqual(1, brix.read_options(self.dir)[1])


if __name__ == "__main__":
    brix.main()
