"""The README's picture of page 1, taken from the game itself: a fresh copy of dist/
whose options say the directions were shown, started, Enter on the title, and the whole
screen captured once the board has settled.

    python3 tests/e2e/page1_picture.py docs/page1.png   (make docs runs this)

test_docs.py takes the picture again and compares it with docs/page1.png.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brix  # noqa: E402

DOCS_PICTURE = os.path.join(brix.ROOT, "docs", "page1.png")


def take(path):
    """Writes the first board as a child first sees it to `path` as PNG."""
    with brix.Game(prepare=lambda folder: brix.write_options(folder, False)) as game:
        game.wait_window()
        # The pointer rests off the board's buttons and pieces, in the table's corner.
        game.move(1020, 4, 0.1)
        game.key("Return", settle=2.0)
        shot = game.screenshot("page1.png")
        game.key("Escape")
        shutil.copyfile(shot.path, path)


if __name__ == "__main__":
    take(sys.argv[1] if len(sys.argv) > 1 else DOCS_PICTURE)
