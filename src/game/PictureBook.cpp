#include "game/PictureBook.h"

#include <algorithm>
#include <cmath>

#include "game/PageTable.h"
#include "game/PieceGeometry.h"

namespace {

void PutColour(unsigned char* pixel, uint32_t colour) {
    pixel[0] = static_cast<unsigned char>(colour & 0xFF);
    pixel[1] = static_cast<unsigned char>(colour >> 8 & 0xFF);
    pixel[2] = static_cast<unsigned char>(colour >> 16 & 0xFF);
}

uint32_t GetColour(const unsigned char* pixel) {
    return static_cast<uint32_t>(pixel[0]) | pixel[1] << 8 | pixel[2] << 16;
}

// Darkens a rectangle by a third: the card's shadow on the table.
void Shade(CDIBImage& target, const BookRect& r) {
    const int right = std::min<int>(r.right, target.GetWidth()), bottom = std::min<int>(r.bottom, target.GetHeight());
    for (int y = std::max(r.top, 0); y < bottom; ++y) {
        unsigned char* pixel = target.PixelAddress(std::max(r.left, 0), y);
        for (int x = std::max(r.left, 0); x < right; ++x, pixel += 3)
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<unsigned char>(pixel[c] * 2 / 3);
    }
}

}  // namespace

CPictureBook::CPictureBook() : sheet(0, 0) {}

uint32_t CPictureBook::Faded(uint32_t colour) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = colour >> shift & 0xFF, paper = 0xF4EDE0u >> shift & 0xFF;
        out |= (c * 2 + paper * 3 + 2) / 5 << shift;
    }
    return out;
}

int CPictureBook::LoadSheet(const std::string& name) {
    sheetLoaded = 0;
    if (!sheet.ReadPath(name)) return 0;
    if (sheet.GetWidth() != 2 * bookCellWidth || sheet.GetHeight() != pageCount * bookCellHeight) return 0;
    for (int page = 1; page <= pageCount; ++page) FindPieces(page);
    sheetLoaded = 1;
    return 1;
}

// A small pixel belongs to the piece whose outline's box (grown a little, for the
// hole's shadow) holds the middle of its block on the board; to the smallest such box
// where two meet, and to the first piece, the card itself, where none does.
void CPictureBook::FindPieces(int page) {
    const BookRect card = BoardCardRect(page), small = SmallCardRect(page);
    std::vector<signed char>& owner = owners[page - 1];
    owner.assign(static_cast<size_t>(small.right) * small.bottom, 0);
    const int first = PageFirstPiece(page), count = PagePieceCount(page);
    std::vector<int> order;
    for (int j = 1; j < count; ++j) order.push_back(j);
    auto area = [&](int j) { return piecePlaces[first + j].width * piecePlaces[first + j].height; };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return area(a) > area(b); });
    const int grow = 2, middle = bookScale / 2;
    for (int j : order) {
        const PiecePlace& p = piecePlaces[first + j];
        const int left = p.holeX + holeOutlineX - grow, top = p.holeY + holeOutlineY - grow;
        const int right = left + p.width + 2 * grow, bottom = top + p.height + 2 * grow;
        for (int ty = 0; ty < small.bottom; ++ty) {
            const int by = card.top + ty * bookScale + middle;
            if (by < top || by >= bottom) continue;
            for (int tx = 0; tx < small.right; ++tx) {
                const int bx = card.left + tx * bookScale + middle;
                if (bx >= left && bx < right) owner[static_cast<size_t>(ty) * small.right + tx] = static_cast<signed char>(j);
            }
        }
    }
}

int CPictureBook::PieceAt(int page, int x, int y) const {
    if (page < 1 || page > pageCount) return 0;
    const std::vector<signed char>& owner = owners[page - 1];
    const BookRect small = SmallCardRect(page);
    if (owner.empty() || x < 0 || y < 0 || x >= small.right || y >= small.bottom) return 0;
    return owner[static_cast<size_t>(y) * small.right + x];
}

void CPictureBook::Draw(CDIBImage& target, const CDIBImage* background, const std::vector<PageProgress>& pages) const {
    const int width = target.GetWidth(), height = target.GetHeight();
    if (background && background->GetWidth() == width && background->GetHeight() == height) {
        background->Blit(&target, 0, 0, width, height, 0, 0, -1);
    } else {
        for (int y = 0; y < height; ++y) {
            unsigned char* pixel = target.PixelAddress(0, y);
            for (int x = 0; x < width; ++x, pixel += 3) PutColour(pixel, woodColour);
        }
    }
    for (int page = 1; page <= pageCount; ++page)
        DrawCard(target, page, page <= static_cast<int>(pages.size()) ? pages[page - 1] : PageProgress());
}

void CPictureBook::DrawCard(CDIBImage& target, int page, const PageProgress& progress) const {
    const BookRect place = BookCardRect(page);
    if (place.right + 3 > target.GetWidth() || place.bottom + 3 > target.GetHeight()) return;
    Shade(target, {place.left + 3, place.top + 3, place.right + 3, place.bottom + 3});
    const bool untouched = progress.state == PageProgress::Untouched;
    for (int ty = 0; ty < place.Height(); ++ty) {
        unsigned char* out = target.PixelAddress(place.left, place.top + ty);
        const int row = (page - 1) * bookCellHeight + ty;
        const unsigned char* fresh = sheetLoaded ? sheet.PixelAddress(0, row) : nullptr;
        const unsigned char* done = sheetLoaded ? sheet.PixelAddress(bookCellWidth, row) : nullptr;
        for (int tx = 0; tx < place.Width(); ++tx, out += 3) {
            uint32_t colour = plainCardColour;
            if (sheetLoaded) {
                const int piece = PieceAt(page, tx, ty);
                const bool placed = piece < static_cast<int>(progress.placed.size()) && progress.placed[piece];
                colour = GetColour((placed ? done : fresh) + 3 * tx);
            }
            PutColour(out, untouched ? Faded(colour) : colour);
        }
    }
    if (progress.state == PageProgress::Finished) {
        // On the card's top right corner, half over the edge, outlined like the pieces.
        const int cx = place.right - 6, cy = place.top + 6;
        FillStar(target, cx, cy, starRadius + 3, inkColour);
        FillStar(target, cx, cy, starRadius, starColour);
    }
}

void FillStar(CDIBImage& target, int cx, int cy, int r, uint32_t colour) {
    double px[10], py[10];
    for (int i = 0; i < 10; ++i) {
        const double pi = 3.14159265358979;
        const double angle = -pi / 2 + i * pi / 5, radius = i % 2 ? r * 0.45 : r;
        px[i] = cx + radius * std::cos(angle);
        py[i] = cy + radius * std::sin(angle);
    }
    const int top = std::max(cy - r, 0), bottom = std::min(cy + r, static_cast<int>(target.GetHeight()) - 1);
    const int left = std::max(cx - r, 0), right = std::min(cx + r, static_cast<int>(target.GetWidth()) - 1);
    for (int y = top; y <= bottom; ++y) {
        const double sy = y + 0.5;
        for (int x = left; x <= right; ++x) {
            const double sx = x + 0.5;
            bool inside = false;  // even-odd crossings of a ray to the right
            for (int i = 0, k = 9; i < 10; k = i++)
                if ((py[i] > sy) != (py[k] > sy) && sx < px[i] + (sy - py[i]) * (px[k] - px[i]) / (py[k] - py[i]))
                    inside = !inside;
            if (inside) PutColour(target.PixelAddress(x, y), colour);
        }
    }
}
