/*
 * Draws pictures for checking by eye and saves them as PNG files in one folder. WriteReview makes
 * the folder first, then the sheet of drawings, then three pictures for each page, and goes on
 * after a failed write so the rest can still be seen. Each helper owns the surface it makes, frees
 * it before returning and reports whether the PNG was written.
 */
#include "Review.h"

#include <cairo.h>

#include <cstdio>
#include <set>
#include <string>

#include "Art.h"
#include "Image.h"
#include "Paint.h"
#include "Scenery.h"
#include "Text.h"
#include "Themes.h"
#include "game/PageTable.h"
#include "game/PieceGeometry.h"
#include "game/ScreenLayout.h"

namespace {

bool WritePng(const std::filesystem::path& path, const Image& image) {
    cairo_surface_t* s = ToSurface(image);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// Every kind on the pages, with all of its drawings in a row: each drawing in its day
// colours and moonlit.
bool WriteDrawingSheet(const std::filesystem::path& path) {
    // Keeps the order in which the pages first use the kinds; the set only drops repeats.
    std::vector<std::string> kinds;
    std::set<std::string> seen;
    for (const PageTheme& theme : PageThemes())
        for (const char* kind : theme.kinds)
            if (seen.insert(kind).second) kinds.push_back(kind);
    const int cell = 130, label = 110, perRow = 8;
    int rows = 0;
    // A drawing takes two cells, day and night, and a new kind starts a new row: 5 drawings make
    // 10 cells and so 2 rows of 8.
    for (const std::string& k : kinds) rows += (ShapeCount(k.c_str()) * 2 + perRow - 1) / perRow;
    cairo_surface_t* sheet = NewSurface(label + perRow * cell, rows * cell);
    cairo_t* cr = cairo_create(sheet);
    SetColour(cr, 0xFFF8E8);
    cairo_paint(cr);
    int row = 0;
    for (const std::string& k : kinds) {
        const int n = ShapeCount(k.c_str());
        DrawText(cr, k.c_str(), "DejaVu Sans Bold 12", label / 2.0, row * cell + cell / 2.0, 0x3A2A22);
        for (int i = 0; i < 2 * n; ++i) {
            const double x = label + (i % perRow) * cell, y = (row + i / perRow) * cell;
            if (i % 2) {
                SetColour(cr, 0x1D2B6B);
                cairo_rectangle(cr, x, y, cell, cell);
                cairo_fill(cr);
            }
            ObjectLook look;
            // Neighbouring cells share a drawing: 4 and 5 both show shape 2, the odd one moonlit.
            look.shape = i / 2;
            look.colours = 1;
            look.moonlit = i % 2;
            cairo_save(cr);
            cairo_translate(cr, x + 10, y + 10);
            // A drawing of 100 becomes 110, which with 10 on either side fills the cell of 130.
            cairo_scale(cr, 1.1, 1.1);
            DrawObject(cr, k.c_str(), look, 100);
            cairo_restore(cr);
        }
        // Must round just as the row count above does, or the sheet's height would not match what
        // is drawn.
        row += (2 * n + perRow - 1) / perRow;
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

// A page's backdrop alone with its holes' boxes drawn over it: no decoration may show
// inside a box.
bool WriteBackdrop(const std::filesystem::path& path, int page) {
    const int first = PageFirstPiece(page);
    // The first piece's place, taken without the outline offset, also serves as the card's corner.
    const PiecePlace& card = piecePlaces[first];
    const PieceSize size = CardImageSize();
    cairo_surface_t* s = NewSurface(1024, 768);
    cairo_t* cr = cairo_create(s);
    SetColour(cr, tableColour);
    cairo_paint(cr);
    DrawPageBackdrop(cr, page, card.holeX, card.holeY, size.width, size.height);
    SetColour(cr, 0xFF00FF);
    cairo_set_line_width(cr, 2);
    for (int j = 0; j < PagePieceCount(page); ++j) {
        const PiecePlace& p = piecePlaces[first + j];
        // The same box that DrawPageBackdrop keeps clear, but without the margin added there.
        cairo_rectangle(cr, p.holeX + holeOutlineX, p.holeY + holeOutlineY, p.width, p.height);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

bool WriteReview(const std::filesystem::path& dir, const std::vector<PageViews>& views) {
    // An existing folder is fine; one that can't be made throws instead of returning false.
    std::filesystem::create_directories(dir);
    bool ok = WriteDrawingSheet(dir / "drawings.png");
    for (size_t i = 0; i < views.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "page%02d-fresh.png", int(i) + 1);
        ok &= WritePng(dir / name, views[i].fresh);
        std::snprintf(name, sizeof name, "page%02d-done.png", int(i) + 1);
        ok &= WritePng(dir / name, views[i].done);
        std::snprintf(name, sizeof name, "page%02d-backdrop.png", int(i) + 1);
        // Pages count from 1, so views must be in page order, starting with page 1.
        ok &= WriteBackdrop(dir / name, int(i) + 1);
    }
    return ok;
}
