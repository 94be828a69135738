"""Damaged files a player's folder may hold: page saves damaged or far too long still
show every piece of their page, and a game copied without its Data2 folder, or with the
board background damaged, says so before it changes the display mode, then ends."""
import os
import re
import shutil
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402

STRIDE = 232  # between the file indexes of a piece's loose, hole, placed and lifted images


def pages_of_places():
    """{page: [(piece number, loose x, loose y)]}: the page table's places split by the
    game's pieces per page (src/game/PageCounts.cpp)."""
    with open(os.path.join(brix.ROOT, "src", "game", "PageCounts.cpp")) as f:
        counts = [int(n) for n in re.search(r"pieceCounts\[pageCount\] = \{([^}]*)\}", f.read()).group(1).split(",")]
    places = brix.page_table_places()
    pages, number = {}, 0
    for page, count in enumerate(counts, start=1):
        pages[page] = [(n, places[n][0], places[n][1]) for n in range(number, number + count)]
        number += count
    return pages


def save_bytes(records, placed=0):
    data = struct.pack("<i", 8) + b"BRIXOLA2" + struct.pack("<ii", 512, placed)
    return data + b"".join(struct.pack("<6i", *r) for r in records)


class DamagedFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pages = pages_of_places()
        cls.data = os.path.join(brix.DIST, "Data2")

    def setUp(self):
        self.dir = brix.fresh_game_folder("brix-damaged-")

    def tearDown(self):
        if not os.environ.get("BRIX_KEEP_E2E"):
            shutil.rmtree(self.dir, ignore_errors=True)

    def loose_pieces_missing(self, shot, page):
        """The pieces of `page` whose loose image the screen does not show at its place."""
        missing = []
        for number, x, y in self.pages[page]:
            image = brix.read_game_image(os.path.join(self.data, "b%03d.dat" % (number + 1)))
            if brix.mismatches(shot, image, x, y):
                missing.append(number)
        return missing

    def wait_page(self, game, page, timeout=10):
        """True once the screen shows every loose piece of `page`."""
        return brix.wait_until(lambda: not self.loose_pieces_missing(game.screenshot(), page),
                               timeout, step=0.3) is not None

    def test_damaged_saves_of_pages_two_and_six_show_every_piece(self):
        os.makedirs(os.path.join(self.dir, "save2"))
        two = [n for n, _, _ in self.pages[2]]
        first_of_one = self.pages[1][0][0]
        # Page 2: a piece of page 1, ids of no data file, a loose piece of page 2 hidden
        # with its hole (shown neither loose nor placed), and a torn record at the end.
        damaged = save_bytes([(first_of_one, 100, 100, 10, 1, 0), (-3, 1, 1, 10, 1, 0),
                              (928, 5, 5, 10, 1, 0), (two[1], self.pages[2][1][1], self.pages[2][1][2], 10, 0, 0),
                              (two[1] + STRIDE, 300, 300, 10, 0, 0), (two[2], 50, 60, 10, 1, 0)], placed=4)
        with open(os.path.join(self.dir, "save2", "page02.sav"), "wb") as f:
            f.write(damaged[:-10])
        # Page 6: a valid header and 8 MB of zeros, some 350,000 records of data file 0.
        with open(os.path.join(self.dir, "save2", "page06.sav"), "wb") as f:
            f.write(save_bytes([]) + bytes(8 * 1024 * 1024))
        brix.write_options(self.dir, False)

        with brix.Game(workdir=self.dir) as game:
            game.wait_window()
            game.key("Return", settle=2.0)
            self.assertTrue(self.wait_page(game, 1), "page 1 not shown")
            game.key("Next", settle=0.5)
            self.assertTrue(self.wait_page(game, 2), "page 2 does not show every piece: %s"
                            % self.loose_pieces_missing(game.screenshot("page2.png"), 2))
            for page in (3, 4, 5):
                game.key("Next", settle=0.5)
                self.assertTrue(self.wait_page(game, page), "page %d not shown" % page)
            started = time.time()
            game.key("Next", settle=0)
            self.assertTrue(self.wait_page(game, 6), "page 6 does not show every piece: %s"
                            % self.loose_pieces_missing(game.screenshot("page6.png"), 6))
            turn = time.time() - started
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))
        print("page turn to the 8 MB save: %.1f s" % turn)

        # Leaving page 2 wrote it whole: each of its sprites once.
        with open(os.path.join(self.dir, "save2", "page02.sav"), "rb") as f:
            data = f.read()
        ids = [struct.unpack_from("<i", data, at)[0] for at in range(20, len(data), 24)]
        self.assertEqual(sorted(n + STRIDE * s for s in range(4) for n in two), sorted(ids))

    def test_a_game_without_its_pictures_says_so_and_ends(self):
        def cut_background(folder):
            # The picture behind every page is read once at the start: cut short there,
            # the game stops as it does without its pictures.
            path = os.path.join(folder, "Data2", "m0011.dat")
            with open(path, "rb") as f:
                data = f.read()
            with open(path, "wb") as f:
                f.write(data[:len(data) // 2])

        cases = [("without Data2", lambda folder: shutil.rmtree(os.path.join(folder, "Data2"))),
                 ("board background cut", cut_background)]
        for what, prepare in cases:
            with self.subTest(what), brix.Game(log=True, prepare=prepare) as game:
                boxes = brix.wait_until(brix.find_windows, 20)
                self.assertTrue(boxes, "no message box")
                # A box, not the game's full-screen window: the display mode was not changed.
                for box in boxes:
                    _, _, width, height = brix.window_geometry(box)
                    self.assertLess(width * height, 1024 * 768 // 2, "a full-screen window came up")
                self.assertIn("The game's pictures cannot be read.", [text for _, text in game.log_lines()])
                brix.xdotool("windowfocus", "--sync", boxes[0], check=False)
                code = game.key_until_exit("Return", timeout=15)
                self.assertIsNotNone(code, "the game did not end after the message box")
                self.assertNotEqual(0, code)

if __name__ == "__main__":
    brix.main()
