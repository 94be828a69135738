"""The game's process and window as a player meets them."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402


class StartAndQuit(unittest.TestCase):
    def test_starts_and_ends(self):
        with brix.Game() as game:
            code = game.wait_exit(30)
            self.assertEqual(0, code)


if __name__ == "__main__":
    brix.main()
