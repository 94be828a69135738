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
    """Writes {path: text} (paths from the repository root) into a fresh tree and runs
    the check on it."""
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
             {"src/app/A.cpp": '#include "screens/S.h"\n#include "base/Log.h"\n',
              "src/screens/S.cpp": '#include "anim/D.h"\n#include "widgets/W.h"\n',
              "src/anim/D.cpp": '#include "game/Catalogue.h"\n#include "sprites/S.h"\n',
              "src/imaging/I.cpp": '#include "persistence/F.h"\n#include <windows.h>\n'},
             False, "every include and every link runs downward"),
            ("a lower folder including app",
             {"src/imaging/I.cpp": '#include "imaging/J.h"\n#include "app/Log.h"\n'},
             True, "src/imaging/I.cpp:2: imaging may not include app/Log.h (app is above imaging)"),
            ("game data including a screen",
             {"src/game/Catalogue.cpp": '#include "screens/CBoardScreen.h"\n'},
             True, "game may not include screens/CBoardScreen.h"),
            ("folders on one line stay apart",
             {"src/sprites/S.cpp": '#include "widgets/W.h"\n'},
             True, "(widgets is beside sprites)"),
            ("an include with spaces before the directive",
             {"src/base/B.cpp": '  #  include "persistence/F.h"\n'},
             True, "base may not include persistence/F.h"),
            ("a folder with no place in the stack",
             {"src/newthing/N.cpp": '#include "base/Log.h"\n'},
             True, "src/newthing/N.cpp: its folder has no place in the layer stack"),
            ("an include of a folder with no place",
             {"src/anim/D.cpp": '#include "newthing/N.h"\n'},
             True, "newthing/N.h is in no folder of the stack"),
            ("an angled include of app",
             {"src/imaging/I.cpp": '#include <windows.h>\n#include <app/Globals.h>\n'},
             True, "src/imaging/I.cpp:2: imaging may not include app/Globals.h (app is above imaging)"),
            ("a relative include of app",
             {"src/imaging/I.cpp": '#include "../app/Globals.h"\n'},
             True, "imaging may not include ../app/Globals.h (app is above imaging)"),
            ("the game including a test's file",
             {"src/music/M.cpp": '#include "../../tests/support/TestWindow.h"\n'},
             True, "src/music/M.cpp:1: the game may not include tests/support/TestWindow.h"),
            ("the generator using an app file",
             {"tools/gen/Screens.cpp": '#include "game/ScreenLayout.h"\n#include "app/Globals.h"\n',
              "src/game/ScreenLayout.h": "#include <string>\n"},
             True, "tools/gen/Screens.cpp:2: tools/gen may not include src/app/Globals.h"),
            ("the generator using a game file that needs the platform",
             {"tools/gen/Screens.cpp": '#include "game/Catalogue.h"\n'},
             True, "tools/gen may not include src/game/Catalogue.h"),
            ("a platform-free file of game including the platform",
             {"src/game/ScreenLayout.h": '#include <windows.h>\n'},
             True, "src/game/ScreenLayout.h:1: windows.h is not platform-free"),
            ("a fuzz target using app",
             {"fuzz/fuzz_x.cpp": '#include "persistence/CFile.h"\n#include "app/Globals.h"\n'},
             True, "fuzz/fuzz_x.cpp:2: fuzz may not include src/app/Globals.h"),
            ("a unit test using another folder's tests",
             {"tests/app/T.cpp": '#include "support/TestWindow.h"\n#include "game/G.h"\n',
              "tests/support/TestWindow.h": "", "tests/game/G.h": ""},
             True, "tests/app/T.cpp:2: tests may not include tests/game/G.h"),
            ("tools, tests, bench and fuzz within their rules pass",
             {"tools/gen/Screens.cpp": '#include "game/ScreenLayout.h"\n#include "Paint.h"\n#include <cairo.h>\n',
              "tools/gen/Paint.h": "", "src/game/ScreenLayout.h": '#include "game/ids/Commands.h"\n',
              "tests/app/T.cpp": '#include "support/TestWindow.h"\n#include "app/Globals.h"\n',
              "tests/support/TestWindow.h": "",
              "bench/bench_x.cpp": '#include "app/Globals.h"\n#include "../tests/music/MidiFixtures.h"\n',
              "tests/music/MidiFixtures.h": "",
              "fuzz/fuzz_x.cpp": '#include "game/Catalogue.h"\n#include "FuzzSupport.h"\n',
              "fuzz/FuzzSupport.h": ""},
             False, "every include and every link runs downward"),
            ("a lower folder declaring an object app defines",
             {"src/persistence/Paths.h": "#include <string>\nextern std::string currentDirectory;\n",
              "src/app/Globals.cpp": '#include "persistence/Paths.h"\n\nstd::string currentDirectory;\n'},
             True, "src/persistence/Paths.h:2: persistence declares currentDirectory, which "
                   "only src/app/Globals.cpp:3 defines (app is above persistence"),
            ("a lower folder declaring what app defines, beside app's own declaration",
             {"src/app/Globals.h": "extern int appActive;\n",
              "src/persistence/Paths.h": "extern int appActive;\n",
              "src/app/Globals.cpp": "int appActive = 1;\n"},
             True, "src/persistence/Paths.h:1: persistence declares appActive, which only "
                   "src/app/Globals.cpp:1 defines"),
            ("a lower folder's function that app defines",
             {"src/persistence/Store.h": "class Store {\npublic:\n    static Store* Instance();\n};\n",
              "src/app/Globals.cpp": "Store* Store::Instance() {\n    static Store store;\n    return &store;\n}\n"},
             True, "src/persistence/Store.h:3: persistence declares Store::Instance, which only "
                   "src/app/Globals.cpp:1 defines"),
            ("a member of a lower folder's class that app defines",
             {"src/persistence/Store.h": "class Store {\npublic:\n    void Save();\n};\n",
              "src/app/Globals.cpp": "void Store::Save() {}\n"},
             True, "src/app/Globals.cpp:1: app defines Store::Save, a member of Store of "
                   "src/persistence/Store.h"),
            ("a fuzz target defining a game object again",
             {"src/persistence/Paths.h": "#include <string>\nstd::string& currentDirectory();\n",
              "src/persistence/Paths.cpp": "std::string& currentDirectory() {\n    static std::string d;\n    return d;\n}\n",
              "fuzz/FuzzSupport.cpp": "std::string& currentDirectory() {\n    static std::string d;\n    return d;\n}\n"},
             True, "fuzz/FuzzSupport.cpp:1: defines currentDirectory again"),
            ("objects defined by their own folder, and the log switch every program sets, pass",
             {"src/persistence/Paths.h": "#include <string>\nstd::string& currentDirectory();\n",
              "src/persistence/Paths.cpp": "std::string& currentDirectory() {\n    static std::string d;\n    return d;\n}\n",
              "src/base/Log.h": "extern int logEnabled;\nint LogMessage(const char* format, ...);\n",
              "src/base/Log.cpp": "int LogMessage(const char* format, ...) { return 1; }\n",
              "src/app/entry/LogSwitch.cpp": "int logEnabled = 1;\n",
              "tests/support/LogSwitch.cpp": "int logEnabled = 0;\n",
              "src/app/Globals.cpp": "namespace {\nint currentDirectory = 0;\n}\nstatic int logEnabled2;\n"},
             False, "every include and every link runs downward"),
        ]
        for what, files, fails, expected in cases:
            with self.subTest(what):
                code, out = run_check(files)
                self.assertEqual(1 if fails else 0, code, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
