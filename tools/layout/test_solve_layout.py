"""solve_layout.py takes the geometry, the button bar's top and the piece counts from the
game's C++ tables: it reads every value it needs from there, its reading agrees with the
images the generator (compiled from those tables) made, and the committed page table
keeps the solver's rules under today's values, so a changed constant that was not solved
again fails here.

    python3 tools/layout/test_solve_layout.py [content folder]
"""
import os
import re
import shutil
import struct
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import solve_layout  # noqa: E402

CONTENT = os.path.join(ROOT, "build", "content")


def page_table_rows():
    """(loose x, loose y, hole x, hole y, width, height) of every piece, from PageTable.cpp."""
    text = open(os.path.join(ROOT, "src", "game", "PageTable.cpp")).read()
    return [tuple(int(v) for v in row) for row in
            re.findall(r"\{(-?\d+), (-?\d+), (-?\d+), (-?\d+), (-?\d+), (-?\d+)\}", text)]


def image_size(letter, piece):
    with open(os.path.join(CONTENT, "dist", "Data2", "%s%03d.dat" % (letter, piece + 1)), "rb") as f:
        header = f.read(26)
    return struct.unpack_from("<ii", header, 18)


class SolverReadsTheGamesTables(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        solve_layout.use_game_tables(ROOT)
        cls.tables = solve_layout.read_game_tables(ROOT)
        cls.rows = page_table_rows()

    def test_every_value_is_read_and_the_counts_cover_the_table(self):
        for name in list(solve_layout.GAME_NAMES) + ["FIRST_HOLE", "COUNTS"]:
            self.assertIsNotNone(self.tables.get(name), name)
        self.assertEqual(30, len(self.tables["COUNTS"]))
        self.assertEqual(len(self.rows), sum(self.tables["COUNTS"]))
        pieces = re.search(r"piecesOnPages = (\d+)", open(os.path.join(ROOT, "src", "game", "PageTable.h")).read())
        self.assertEqual(int(pieces.group(1)), sum(self.tables["COUNTS"]))

    def test_the_generated_images_have_the_sizes_the_solver_reckons_with(self):
        t = self.tables
        first = 0
        firsts = set()
        for count in t["COUNTS"]:
            firsts.add(first)
            first += count
        for n, (_, _, _, _, w, h) in enumerate(self.rows):
            with self.subTest(piece=n):
                self.assertEqual((w + t["LOOSE_DX"] + t["LOOSE_PAD_R"], h + t["LOOSE_DY"] + t["LOOSE_PAD_B"]),
                                 image_size("b", n))
                self.assertEqual((w + t["SHADOW"], h + t["SHADOW"]), image_size("o", n))
                hole = ((t["CARD_W"], t["CARD_H"]) if n in firsts else
                        (w + t["HOLE_DX"] + t["HOLE_PAD_R"], h + t["HOLE_DY"] + t["HOLE_PAD_B"]))
                self.assertEqual(hole, image_size("h", n))

    def test_the_page_table_keeps_the_solvers_rules(self):
        first = 0
        for page, count in enumerate(self.tables["COUNTS"], start=1):
            rows = self.rows[first:first + count]
            card = rows[0][2:4]
            for j, (bx, by, hx, hy, w, h) in enumerate(rows):
                with self.subTest(page=page, piece=j):
                    self.assertTrue(solve_layout.loose_ok((bx, by), (w, h), card), "loose piece")
                    if j > 0:
                        self.assertTrue(solve_layout.hole_ok((hx, hy), (w, h), card), "hole")
            first += count

    def test_a_changed_table_is_read_and_a_lost_name_is_refused(self):
        with tempfile.TemporaryDirectory(prefix="brix-layout-") as root:
            game = os.path.join(root, "src", "game")
            shutil.copytree(os.path.join(ROOT, "src", "game"), game)
            geometry = os.path.join(game, "PieceGeometry.h")
            text = open(geometry).read()
            open(geometry, "w").write(text.replace("holeOutlineX = 10", "holeOutlineX = 12"))
            counts = os.path.join(game, "PageCounts.cpp")
            first_page_nine = re.sub(r"\{8,", "{9,", open(counts).read(), count=1)
            open(counts, "w").write(first_page_nine)
            changed = solve_layout.read_game_tables(root)
            self.assertEqual(12, changed["HOLE_DX"])
            self.assertEqual(9, changed["COUNTS"][0])
            open(geometry, "w").write(text.replace("liftedShadow", "shadowOfLifted"))
            with self.assertRaises(AssertionError):
                solve_layout.read_game_tables(root)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        CONTENT = sys.argv.pop(1)
    unittest.main()
