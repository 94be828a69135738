#!/usr/bin/env python3
"""The include-direction check on small source trees made for each case."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "check-layering.py")


def run_check(files):
    """Writes {path: text} under a fresh src/ and runs the check on it."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class LayeringCheck(unittest.TestCase):
    def test_cases(self):
        cases = [
            # (what, files, fails, expected text)
            ("downward includes pass",
             {"app/A.cpp": '#include "screens/S.h"\n#include "base/Log.h"\n',
              "screens/S.cpp": '#include "anim/D.h"\n#include "widgets/W.h"\n',
              "anim/D.cpp": '#include "game/Catalogue.h"\n#include "sprites/S.h"\n',
              "imaging/I.cpp": '#include "persistence/F.h"\n#include <windows.h>\n'},
             False, "every include runs downward"),
            ("a lower folder including app",
             {"imaging/I.cpp": '#include "imaging/J.h"\n#include "app/Log.h"\n'},
             True, "src/imaging/I.cpp:2: imaging may not include app/Log.h (app is above imaging)"),
            ("game data including a screen",
             {"game/Catalogue.cpp": '#include "screens/CBoardScreen.h"\n'},
             True, "game may not include screens/CBoardScreen.h"),
            ("folders on one line stay apart",
             {"sprites/S.cpp": '#include "widgets/W.h"\n'},
             True, "(widgets is beside sprites)"),
            ("an include with spaces before the directive",
             {"base/B.cpp": '  #  include "persistence/F.h"\n'},
             True, "base may not include persistence/F.h"),
            ("a folder with no place in the stack",
             {"newthing/N.cpp": '#include "base/Log.h"\n'},
             True, "src/newthing/N.cpp: its folder has no place in the layer stack"),
            ("an include of a folder with no place",
             {"anim/D.cpp": '#include "newthing/N.h"\n'},
             True, "newthing/N.h is in no folder of the stack"),
        ]
        for what, files, fails, expected in cases:
            with self.subTest(what):
                code, out = run_check(files)
                self.assertEqual(1 if fails else 0, code, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
