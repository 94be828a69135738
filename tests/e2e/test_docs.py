"""The README's picture of page 1 is the game's own first board: taken again from the
game as it is built now, it matches docs/page1.png pixel for pixel (make docs takes it
anew after a change to what page 1 shows)."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
import page1_picture  # noqa: E402


class Docs(unittest.TestCase):
    def test_page_one_picture_is_the_first_board(self):
        with tempfile.TemporaryDirectory(prefix="brix-docs-") as folder:
            path = os.path.join(folder, "page1.png")
            page1_picture.take(path)
            now = brix.load_image(path)
            docs = brix.load_image(page1_picture.DOCS_PICTURE)
            self.assertEqual((1024, 768), (docs.width, docs.height))
            self.assertEqual((now.width, now.height), (docs.width, docs.height))
            differ = sum(now.pixel(x, y) != docs.pixel(x, y) for y in range(now.height) for x in range(now.width))
            self.assertEqual(0, differ, "pixels of docs/page1.png unlike the first board: run make docs")


if __name__ == "__main__":
    unittest.main()
