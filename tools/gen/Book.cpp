#include "Book.h"

#include "Image.h"
#include "game/BookLayout.h"

namespace {

// The mean of each bookScale x bookScale block of the card on the board, into the
// sheet at (x, y); blocks at the card's far edges take what lies on the card.
void PutSmallCard(const Image& board, const BookRect& card, Image& sheet, int x, int y) {
    for (int ty = 0; ty * bookScale < card.Height(); ++ty)
        for (int tx = 0; tx * bookScale < card.Width(); ++tx) {
            unsigned red = 0, green = 0, blue = 0, count = 0;
            for (int by = card.top + ty * bookScale; by < card.top + (ty + 1) * bookScale && by < card.bottom; ++by)
                for (int bx = card.left + tx * bookScale; bx < card.left + (tx + 1) * bookScale && bx < card.right;
                     ++bx) {
                    const uint32_t c = board.At(bx, by);
                    red += c >> 16 & 0xFF;
                    green += c >> 8 & 0xFF;
                    blue += c & 0xFF;
                    ++count;
                }
            const uint32_t mean = (red + count / 2) / count << 16 | (green + count / 2) / count << 8 |
                                  (blue + count / 2) / count;
            sheet.Set(x + tx, y + ty, mean);
        }
}

}  // namespace

bool WriteBookSheet(const std::vector<PageViews>& views, const std::string& data2) {
    Image sheet(2 * bookCellWidth, pageCount * bookCellHeight);
    for (int page = 1; page <= pageCount && page <= int(views.size()); ++page) {
        const BookRect card = BoardCardRect(page);
        const int y = (page - 1) * bookCellHeight;
        PutSmallCard(views[page - 1].fresh, card, sheet, 0, y);
        PutSmallCard(views[page - 1].done, card, sheet, bookCellWidth, y);
    }
    return WriteB2(data2 + "/m0012.dat", sheet);
}
