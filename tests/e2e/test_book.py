"""The picture book as a player meets it: after finishing page 1 and starting page 5,
a click on the page label shows every page as a card (page 1 in full colour with its
star, page 5 in colour with its holes, the rest faded), Escape goes back to the page as
it was, and a click on page 17's card opens page 17."""
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import brix  # noqa: E402
import test_saves  # noqa: E402  (reading a page save)

# Pieces per page, in page order (the catalogue's table).
PIECE_COUNTS = (8, 6, 4, 6, 4, 4, 4, 8, 12, 6, 4, 8, 10, 8, 10, 10, 10, 6, 12, 10, 8, 10, 8, 6, 7, 7, 5, 7, 11, 6)
FIRST = [sum(PIECE_COUNTS[:p]) for p in range(len(PIECE_COUNTS))]  # first piece of page p + 1
SET_BASE = {"b": 0, "h": 232, "i": 464, "o": 696}
BEGUN_PAGE, BEGUN_PIECE = 5, 1  # the piece placed on page 5, counted within the page
LABEL = (459, 704, 106, 40)
# Parts of the quit button and of the label clear of the bottom row of cards.
UNDER_BUTTON = (20, 693, 45, 59)
UNDER_LABEL = (480, 704, 65, 40)
PAPER = (0xF4, 0xED, 0xE0)  # what an untouched page's colours are washed out towards


def constant(header, name):
    """An integer constant of one of the game's headers (src/game), decimal or hex."""
    with open(os.path.join(brix.ROOT, "src", "game", header)) as f:
        value = re.search(r"\b%s = (0x[0-9A-Fa-f]+|\d+)" % name, f.read()).group(1)
    return int(value, 0)


SCALE = constant("BookLayout.h", "bookScale")
COLUMNS = constant("BookLayout.h", "bookColumns")
SLOT = (constant("BookLayout.h", "bookSlotWidth"), constant("BookLayout.h", "bookSlotHeight"))
ORIGIN = (constant("BookLayout.h", "bookLeft"), constant("BookLayout.h", "bookTop"))
CARD = (constant("PieceGeometry.h", "cardWidth"), constant("PieceGeometry.h", "cardHeight"))
SMALL = (-(-CARD[0] // SCALE), -(-CARD[1] // SCALE))
PLAIN = constant("PictureBook.h", "plainCardColour")
STAR = constant("PictureBook.h", "starColour")
STAR_REACH = constant("PictureBook.h", "starRadius") + 4  # its ink outline and a pixel more


def rgb(colour):
    return colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF


def faded(pixel):
    return tuple((c * 2 + p * 3 + 2) // 5 for c, p in zip(pixel, PAPER))


class RawImage:
    """A game image's pixels read straight from its bytes, for looking up a few."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.width, self.height = int.from_bytes(self.data[18:22], "little"), int.from_bytes(self.data[22:26], "little")
        self.stride = (3 * self.width + 3) & ~3

    def pixel(self, x, y):
        at = 54 + (self.height - 1 - y) * self.stride + 3 * x
        return self.data[at + 2], self.data[at + 1], self.data[at]


def book_card(page):
    """(x, y) of page's card in the book: its small picture centred in its slot."""
    slot = page - 1
    x = ORIGIN[0] + slot % COLUMNS * SLOT[0] + (SLOT[0] - SMALL[0]) // 2
    y = ORIGIN[1] + slot // COLUMNS * SLOT[1] + (SLOT[1] - SMALL[1]) // 2
    return x, y


class Book(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.places = brix.page_table_places()
        cls.data = os.path.join(brix.DIST, "Data2")
        cls.images = {}
        cls.label = brix.read_game_image(os.path.join(cls.data, "m0010.dat"))

    def image(self, letter, piece):
        """A piece image by set letter and catalogue piece number (read once)."""
        key = letter, piece
        if key not in self.images:
            self.images[key] = RawImage(os.path.join(self.data, "%s%03d.dat" % (letter, piece + 1)))
        return self.images[key]

    def small_picture(self, page, placed):
        """Page's card as the book draws it, worked out from the image files: each
        piece's hole (or, placed, the piece) stacked as the board stacks them, the first
        piece's being the whole card, and the board pixel in the middle of each
        SCALE x SCALE block taken."""
        first = FIRST[page - 1]
        left, top = self.places[first][2], self.places[first][3]
        picture = [[rgb(PLAIN)] * SMALL[0] for _ in range(SMALL[1])]
        for j in range(PIECE_COUNTS[page - 1]):
            image = self.image("i" if j in placed else "h", first + j)
            hx, hy = self.places[first + j][2], self.places[first + j][3]
            for ty in range(SMALL[1]):
                by = min(top + ty * SCALE + SCALE // 2, top + CARD[1] - 1) - hy
                if not 0 <= by < image.height:
                    continue
                for tx in range(SMALL[0]):
                    bx = min(left + tx * SCALE + SCALE // 2, left + CARD[0] - 1) - hx
                    if 0 <= bx < image.width:
                        colour = image.pixel(bx, by)
                        if colour != brix.MAGENTA:
                            picture[ty][tx] = colour
        return picture

    def place(self, game, piece, settle=0.4):
        lifted = brix.read_game_image(os.path.join(self.data, "o%03d.dat" % (piece + 1)))
        game.drag(*brix.pick_point(self.places, lifted, piece), *brix.drop_point(self.places, lifted, piece),
                  settle=settle)

    def assert_label(self, shot, page):
        x, y, w, h = LABEL
        self.assertEqual(self.label[2][h * page:h * page + h], shot.region(x, y, w, h), "label of page %d" % page)

    def assert_card(self, shot, page, expected, star=False):
        x0, y0 = book_card(page)
        shown = shot.region(x0, y0, SMALL[0], SMALL[1])
        # The star sits on the card's top right corner, centred 6 pixels in from both edges.
        star_box = (SMALL[0] - 6 - STAR_REACH, 6 + STAR_REACH) if star else (SMALL[0], 0)
        wrong = [(x, y) for y in range(SMALL[1]) for x in range(SMALL[0])
                 if shown[y][x] != expected[y][x] and not (x >= star_box[0] and y < star_box[1])]
        self.assertEqual([], wrong[:10], "card of page %d: %d pixels differ" % (page, len(wrong)))
        centre = shot.pixel(x0 + SMALL[0] - 6, y0 + 6)
        self.assertEqual(star, centre == rgb(STAR), "star on page %d" % page)

    def test_the_book_shows_each_page_as_far_as_it_has_come_and_turns_to_a_card(self):
        with brix.Game(prepare=lambda folder: brix.write_options(folder, False)) as game:
            game.wait_window()
            game.key("Return", settle=2.0)
            for k in range(PIECE_COUNTS[0]):
                # The last piece finishes the page: its celebration is over within 2.5 s.
                self.place(game, k, settle=2.5 if k == PIECE_COUNTS[0] - 1 else 0.4)
            for _ in range(BEGUN_PAGE - 1):
                game.key("Next", settle=1.5)
            self.place(game, FIRST[BEGUN_PAGE - 1] + BEGUN_PIECE)
            board = game.screenshot("page5.png")
            self.assert_label(board, BEGUN_PAGE)

            x, y, w, h = LABEL
            game.click(x + w // 2, y + h // 2, settle=1.5)
            shot = game.screenshot("book.png")
            untouched = {page: self.small_picture(page, set()) for page in range(1, 31)}
            self.assert_card(shot, 1, self.small_picture(1, set(range(PIECE_COUNTS[0]))), star=True)
            begun = self.small_picture(BEGUN_PAGE, {BEGUN_PIECE})
            self.assertNotEqual(untouched[BEGUN_PAGE], begun, "the placed piece shows on the card")
            self.assert_card(shot, BEGUN_PAGE, begun)
            for page in range(2, 31):
                if page != BEGUN_PAGE:
                    self.assert_card(shot, page, [[faded(p) for p in row] for row in untouched[page]])
            # Page 5's save says what its card shows; the board's buttons and label are gone.
            placed, _ = test_saves.read_save(game.path("save2", "page05.sav"))
            self.assertEqual(1, placed)
            background = brix.read_game_image(os.path.join(self.data, "m0011.dat"))
            for bx, by, bw, bh in (UNDER_BUTTON, UNDER_LABEL):
                self.assertEqual([row[bx:bx + bw] for row in background[2][by:by + bh]],
                                 shot.region(bx, by, bw, bh), "the board under the book at %d, %d" % (bx, by))

            game.key("Escape", settle=1.0)
            self.assertEqual(board.region(0, 0, 1024, 768), game.screenshot("back.png").region(0, 0, 1024, 768))

            game.key("Home", settle=1.5)
            self.assertEqual(shot.region(0, 0, 1024, 768), game.screenshot("again.png").region(0, 0, 1024, 768))
            x, y = book_card(17)
            game.click(x + SMALL[0] // 2, y + SMALL[1] // 2, settle=1.5)
            page17 = game.screenshot("page17.png")
            self.assert_label(page17, 17)
            first = FIRST[16]
            for k in range(first, first + PIECE_COUNTS[16]):
                bx, by, hx, hy = self.places[k]
                loose = brix.read_game_image(os.path.join(self.data, "b%03d.dat" % (k + 1)))
                self.assertEqual(0, brix.mismatches(page17, loose, bx, by), "loose piece %d" % k)
                if k != first:  # the others' holes lie in front of the card
                    hole = brix.read_game_image(os.path.join(self.data, "h%03d.dat" % (k + 1)))
                    self.assertEqual(0, brix.mismatches(page17, hole, hx, hy), "hole %d" % k)
            game.key("Escape")
            self.assertEqual(0, game.wait_exit(10))


if __name__ == "__main__":
    brix.main()
