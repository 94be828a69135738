#include "game/PictureBook.h"

#include <algorithm>
#include <cmath>

#include "game/Catalogue.h"
#include "game/PageTable.h"
#include "persistence/CFile.h"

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

int32_t ReadLE32(const unsigned char* p) {
    return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The board pixel in the middle of small pixel t's block, from the card's edge `from`,
// kept on the card (`to` exclusive) for a block the card's edge cuts short.
int MiddleOf(int from, int t, int to) { return std::min(from + t * bookScale + bookScale / 2, to - 1); }

// What the image file `name`, whose top left corner lies at (x, y) on the board, puts on
// a small picture of `width` x `height` pixels of `card`: the small pixels whose middle
// pixel it covers and is not the key colour, with that pixel's colour. Only the rows and
// columns under a middle pixel are read; row by row through the handle, which is far
// cheaper than mapping the file for so little of it.
std::vector<CPictureBook::SmallPixel> SampleImage(const char* name, int x, int y, const BookRect& card, int width,
                                                  int height) {
    std::vector<CPictureBook::SmallPixel> small;
    CFile file(false);
    if (!name || !file.OpenRead(name)) return small;
    unsigned char header[54];
    int32_t got = 0;
    if (file.Read(header, 54, &got) && got == 54 && header[0] == 'B' && header[1] == '2' && header[28] == 24) {
        const int32_t w = ReadLE32(header + 18), h = ReadLE32(header + 22), offset = ReadLE32(header + 10);
        const int32_t stride = CDIBImage::Stride(w);
        // The small columns whose middle pixel falls in the image, and the bytes of a row they span.
        int firstColumn = width, lastColumn = -1;
        for (int tx = 0; tx < width; ++tx) {
            const int bx = MiddleOf(card.left, tx, card.right) - x;
            if (bx >= 0 && bx < w) {
                firstColumn = std::min(firstColumn, tx);
                lastColumn = tx;
            }
        }
        std::vector<unsigned char> row;
        if (w > 0 && h > 0 && lastColumn >= firstColumn) {
            const int from = MiddleOf(card.left, firstColumn, card.right) - x;
            const int to = MiddleOf(card.left, lastColumn, card.right) - x;
            row.resize(3 * static_cast<size_t>(to - from + 1));
            for (int ty = 0; ty < height; ++ty) {
                const int by = MiddleOf(card.top, ty, card.bottom) - y;
                if (by < 0 || by >= h) continue;
                // Bottom-up rows, as the format keeps them.
                if (!file.Seek(offset + stride * (h - 1 - by) + 3 * from, FILE_BEGIN)) break;
                if (!file.Read(row.data(), static_cast<int32_t>(row.size()), &got) || got != static_cast<int32_t>(row.size())) break;
                for (int tx = firstColumn; tx <= lastColumn; ++tx) {
                    const int at = MiddleOf(card.left, tx, card.right) - x - from;
                    const uint32_t colour = GetColour(&row[3 * static_cast<size_t>(at)]);
                    if (colour != 0xFF00FF) small.push_back({ty * width + tx, colour});
                }
            }
        }
    }
    file.Close();
    return small;
}

}  // namespace

uint32_t CPictureBook::Faded(uint32_t colour) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = colour >> shift & 0xFF, paper = 0xF4EDE0u >> shift & 0xFF;
        out |= (c * 2 + paper * 3 + 2) / 5 << shift;
    }
    return out;
}

const std::vector<CPictureBook::SmallPixel>& CPictureBook::Sampled(int page, int fileIndex) const {
    auto found = samples.find(fileIndex);
    if (found != samples.end()) return found->second;
    const BookRect card = BoardCardRect(page), small = SmallCardRect(page);
    const PiecePlace& p = piecePlaces[fileIndex % pieceSetStride];
    return samples[fileIndex] = SampleImage(DataFileName(fileIndex), p.holeX, p.holeY, card, small.right, small.bottom);
}

bool CPictureBook::ReadAhead() {
    // The hole images of every page's pieces, then the placed ones: the order a child's
    // book needs them in, untouched pages being most.
    const int perSet = piecesOnPages;
    while (nextAhead < 2 * perSet) {
        const int piece = nextAhead % perSet, set = nextAhead < perSet ? PieceSetHole : PieceSetPlaced;
        ++nextAhead;
        int page = 1;
        while (page < pageCount && PageFirstPiece(page + 1) <= piece) ++page;
        const int fileIndex = set * pieceSetStride + piece;
        if (samples.count(fileIndex)) continue;
        Sampled(page, fileIndex);
        return true;
    }
    return false;
}

std::vector<uint32_t> CPictureBook::SmallPicture(int page, const PageProgress& progress) const {
    const BookRect small = SmallCardRect(page);
    std::vector<uint32_t> picture(static_cast<size_t>(small.right) * small.bottom, plainCardColour);
    const int first = PageFirstPiece(page), count = PagePieceCount(page);
    // As the board stacks them: the card (the first piece's hole or placed image), then
    // every other piece's hole or placed piece.
    for (int j = 0; j < count; ++j) {
        const bool placed = j < static_cast<int>(progress.placed.size()) && progress.placed[j];
        const int index = (placed ? PieceSetPlaced : PieceSetHole) * pieceSetStride + first + j;
        for (const SmallPixel& pixel : Sampled(page, index)) picture[pixel.at] = pixel.colour;
    }
    return picture;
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
    const std::vector<uint32_t> picture = SmallPicture(page, progress);
    for (int ty = 0; ty < place.Height(); ++ty) {
        unsigned char* out = target.PixelAddress(place.left, place.top + ty);
        const uint32_t* in = &picture[static_cast<size_t>(ty) * place.Width()];
        for (int tx = 0; tx < place.Width(); ++tx, out += 3) PutColour(out, untouched ? Faded(in[tx]) : in[tx]);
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
