// The 928 piece images. Every piece is drawn once as a cut-out (its picture with alpha)
// and the four images are made from that one raster, so their shapes line up exactly:
//   loose  - the piece and its shadow, blended with the board where it lies;
//   lifted - the piece with clean edges and a dithered shadow, for dragging anywhere;
//   hole   - the page picture with the piece's recess, only inside the piece's shape;
//   placed - the page picture with the piece in place, the same pixels as the hole.
// The first piece of a page also carries the whole card: its hole and placed images
// are the page picture with every other piece's shape left transparent.
#include "Pieces.h"

#include <cairo.h>

#include <cstdio>
#include <vector>

#include "Art.h"
#include "Casting.h"
#include "Paint.h"
#include "Recess.h"
#include "Scenery.h"
#include "Themes.h"
#include "game/PageTable.h"
#include "game/PieceGeometry.h"

namespace {

// The two colours of the lifted piece's dithered shadow; the piece itself never uses them.
const uint32_t liftedShadowDark = 0x282018, liftedShadowLight = 0x483828;

std::string FileName(const std::string& data2, int set, int piece) {
    char name[32];
    std::snprintf(name, sizeof name, "%c%03d.dat", pieceSetLetters[set], piece + 1);
    return data2 + "/" + name;
}

// The piece's picture cut out at exactly w x h, its shape touching the left and top
// edges. Outlines make the drawn size differ a little from the box asked for, so the
// drawing is measured and redrawn scaled until it fits.
cairo_surface_t* RenderCutOut(const char* kind, const ObjectLook& look, int w, int h) {
    const int margin = (w > h ? w : h) / 2 + 16;
    const int sw = w + 2 * margin, sh = h + 2 * margin;
    const double boxWidth = 100.0 * w / h;
    double sx = (w - 8.0) / boxWidth, sy = (h - 8.0) / 100.0, ox = margin, oy = margin;
    cairo_surface_t* work = nullptr;
    int x0 = 0, y0 = 0;
    for (int pass = 0; pass < 5; ++pass) {
        if (work) cairo_surface_destroy(work);
        work = NewSurface(sw, sh);
        cairo_t* cr = cairo_create(work);
        cairo_translate(cr, ox, oy);
        cairo_scale(cr, sx, sy);
        const bool drawn = DrawObject(cr, kind, look, boxWidth);
        cairo_destroy(cr);
        if (!drawn) {
            std::fprintf(stderr, "brixgen: no drawing of a \"%s\"\n", kind);
            cairo_surface_destroy(work);
            return nullptr;
        }
        cairo_surface_flush(work);
        x0 = sw, y0 = sh;
        int x1 = -1, y1 = -1;
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x)
                if (AlphaAt(work, x, y) > 0) {
                    if (x < x0) x0 = x;
                    if (y < y0) y0 = y;
                    if (x > x1) x1 = x;
                    if (y > y1) y1 = y;
                }
        const int dw = x1 - x0 + 1, dh = y1 - y0 + 1;
        if (dw <= w && dh <= h && dw >= w - 1 && dh >= h - 1) break;
        // Scale the drawing's measured extent onto the box, its corner onto the margin.
        const double ax = (x0 - ox) / sx, ay = (y0 - oy) / sy;
        sx *= (w - 0.4) / dw;
        sy *= (h - 0.4) / dh;
        ox = margin - ax * sx;
        oy = margin - ay * sy;
    }
    cairo_surface_t* cut = NewSurface(w, h);
    cairo_t* cr = cairo_create(cut);
    cairo_set_source_surface(cr, work, -x0, -y0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(work);
    cairo_surface_flush(cut);
    return cut;
}

// Loose image: the board under it, the piece at (14, 7) and a shadow right and below:
// the shape moved down and right, darkening the board evenly (flat shadows keep every
// row of the picture simple, which keeps the files small once zipped).
Image LooseImage(const Image& board, cairo_surface_t* cut, int w, int h, int bx, int by) {
    const PieceSize size = LooseImageSize(w, h);
    Image bg = Crop(board, bx, by, size.width, size.height);
    cairo_surface_t* s = ToSurface(bg);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_surface(cr, cut, looseOutlineX, looseOutlineY);
    cairo_paint(cr);
    cairo_destroy(cr);
    Image drawn = FromSurface(s, 0, 0, size.width, size.height);
    cairo_surface_destroy(s);
    Image out(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const int a = AlphaAt(cut, x - looseOutlineX, y - looseOutlineY);
            if (a > 0) {
                out.Set(x, y, drawn.At(x, y));
            } else if (AlphaAt(cut, x - looseOutlineX - 4, y - looseOutlineY - 5) >= 128) {
                out.Set(x, y, Mix(bg.At(x, y), 0x201008, 0.32));
            }
        }
    return out;
}

// Lifted image: clean-edged piece at (0, 0), a dithered dark shadow below and right.
Image LiftedImage(cairo_surface_t* cut, int w, int h) {
    const PieceSize size = LiftedImageSize(w, h);
    Image out(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const uint32_t p = SurfacePixel(cut, x, y);
            const uint32_t a = p >> 24;
            if (x < w && y < h && a > 0) {
                uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                // Unblended: the outline colour carries the edge instead of the board.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
                const uint32_t c = (r << 16) | (g << 8) | b;
                uint32_t q = Image::Quantise(a >= 128 ? c : Mix(inkColour, c, a / 255.0));
                if (q == liftedShadowDark || q == liftedShadowLight) q ^= 8;  // keep the shadow tell-tale
                out.Set(x, y, q);
                continue;
            }
            const int dx = 5, dy = 5;
            const bool inShadow = AlphaAt(cut, x - dx, y - dy) >= 128;
            const bool nearShadow = AlphaAt(cut, x - dx + 2, y - dy + 2) >= 128;
            if (inShadow && (x + y) % 2 == 0) out.Set(x, y, nearShadow ? liftedShadowDark : liftedShadowLight);
        }
    return out;
}

struct Piece {
    int number;
    PiecePlace place;
    cairo_surface_t* cut;
    int outlineX, outlineY;  // on the board
};

void PaintCut(cairo_t* cr, const Piece& p) {
    cairo_set_source_surface(cr, p.cut, p.outlineX, p.outlineY);
    cairo_paint(cr);
}

// Composes images keyed, the way the game draws its sprites.
void Compose(Image& screen, const Image& sprite, int x0, int y0) {
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x)
            if (sprite.IsOpaque(x, y) && x0 + x >= 0 && y0 + y >= 0 && x0 + x < screen.width &&
                y0 + y < screen.height)
                screen.Set(x0 + x, y0 + y, sprite.At(x, y));
}

}  // namespace

bool WritePage(int page, const Image& board, const std::string& data2, PageViews* views) {
    const PageTheme& theme = PageThemes()[page - 1];
    const int first = PageFirstPiece(page), count = PagePieceCount(page);
    std::vector<Piece> pieces;
    for (int j = 0; j < count; ++j) {
        Piece p;
        p.number = first + j;
        p.place = piecePlaces[first + j];
        p.outlineX = p.place.holeX + holeOutlineX;
        p.outlineY = p.place.holeY + holeOutlineY;
        p.cut = RenderCutOut(theme.kinds[j], PieceLook(page, j), p.place.width, p.place.height);
        if (!p.cut) {
            for (Piece& done : pieces) cairo_surface_destroy(done.cut);
            return false;
        }
        pieces.push_back(p);
    }
    const int cardX = pieces[0].place.holeX, cardY = pieces[0].place.holeY;
    const PieceSize card = CardImageSize();

    // The page picture twice: with every recess, and with every piece in place.
    cairo_surface_t* withHoles = ToSurface(board);
    cairo_t* cr = cairo_create(withHoles);
    DrawPageBackdrop(cr, page, cardX, cardY, card.width, card.height);
    cairo_destroy(cr);
    cairo_surface_t* complete = NewSurface(board.width, board.height);
    cr = cairo_create(complete);
    cairo_set_source_surface(cr, withHoles, 0, 0);
    cairo_paint(cr);
    for (const Piece& p : pieces) PaintCut(cr, p);
    cairo_destroy(cr);
    std::vector<RecessShape> shapes;
    for (const Piece& p : pieces) shapes.push_back({p.cut, p.outlineX, p.outlineY});
    PaintRecesses(withHoles, shapes, cardX, cardY);
    const Image holesImage = FromSurface(withHoles, 0, 0, board.width, board.height);
    const Image doneImage = FromSurface(complete, 0, 0, board.width, board.height);
    cairo_surface_destroy(withHoles);
    cairo_surface_destroy(complete);

    // Which piece's shape covers each board pixel of the card.
    std::vector<int> owner(size_t(board.width) * board.height, -1);
    for (int j = 0; j < count; ++j) {
        const Piece& p = pieces[j];
        for (int y = 0; y < p.place.height; ++y)
            for (int x = 0; x < p.place.width; ++x)
                if (AlphaAt(p.cut, x, y) > 0) owner[size_t(p.outlineY + y) * board.width + p.outlineX + x] = j;
    }

    bool ok = true;
    Image fresh = board, done = board;
    std::vector<Image> images[4];
    for (int j = 0; j < count; ++j) {
        const Piece& p = pieces[j];
        const PiecePlace& pl = p.place;
        const PieceSize hs = j == 0 ? card : HoleImageSize(pl.width, pl.height);
        Image hole(hs.width, hs.height), placed(hs.width, hs.height);
        for (int y = 0; y < hs.height; ++y)
            for (int x = 0; x < hs.width; ++x) {
                const int bx = pl.holeX + x, by = pl.holeY + y;
                const int o = owner[size_t(by) * board.width + bx];
                const bool mine = j == 0 ? (o <= 0 && bx >= cardX && by >= cardY) : o == j;
                if (!mine) continue;
                hole.Set(x, y, holesImage.At(bx, by));
                placed.Set(x, y, doneImage.At(bx, by));
            }
        images[0].push_back(LooseImage(board, p.cut, pl.width, pl.height, pl.looseX, pl.looseY));
        images[1].push_back(hole);
        images[2].push_back(placed);
        images[3].push_back(LiftedImage(p.cut, pl.width, pl.height));
        for (int set = 0; set < 4; ++set)
            ok &= WriteB2(FileName(data2, set, p.number), images[set].back());
    }
    if (views) {
        for (int j = 0; j < count; ++j) Compose(fresh, images[0][j], pieces[j].place.looseX, pieces[j].place.looseY);
        for (int j = 0; j < count; ++j) Compose(fresh, images[1][j], pieces[j].place.holeX, pieces[j].place.holeY);
        for (int j = 0; j < count; ++j) Compose(done, images[2][j], pieces[j].place.holeX, pieces[j].place.holeY);
        views->fresh = std::move(fresh);
        views->done = std::move(done);
    }
    for (Piece& p : pieces) cairo_surface_destroy(p.cut);
    return ok;
}

bool WriteSparePiece(int piece, const Image& board, const std::string& data2) {
    const int w = 48, h = 48, bx = 40, by = 40;
    ObjectLook look;
    look.colours = piece;
    cairo_surface_t* cut = RenderCutOut("star", look, w, h);
    if (!cut) return false;
    bool ok = WriteB2(FileName(data2, 0, piece), LooseImage(board, cut, w, h, bx, by));
    const PieceSize hs = HoleImageSize(w, h);
    Image hole(hs.width, hs.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (AlphaAt(cut, x, y) > 0) hole.Set(x + holeOutlineX, y + holeOutlineY, 0x8A6440);
    ok &= WriteB2(FileName(data2, 1, piece), hole);
    Image placed = Crop(LiftedImage(cut, w, h), 0, 0, w, h);
    Image placedFull(hs.width, hs.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (AlphaAt(cut, x, y) > 0) placedFull.Set(x + holeOutlineX, y + holeOutlineY, placed.At(x, y));
    ok &= WriteB2(FileName(data2, 2, piece), placedFull);
    ok &= WriteB2(FileName(data2, 3, piece), LiftedImage(cut, w, h));
    cairo_surface_destroy(cut);
    return ok;
}
