/*
 * Saves the generator's output to disk: the resource folder, the two tunes and a sheet of small
 * page pictures. The functions share no state, and each returns false when one of its writes
 * failed. The icons, sounds and pictures come from other modules; only the contact sheet is laid
 * out here, on one cairo surface.
 */
#include "Resources.h"

#include <cairo.h>

#include <cstdio>

#include "Bedtime.h"
#include "Cursors.h"
#include "Dialogs.h"
#include "Rewards.h"
#include "Sounds.h"
#include "Tune.h"
#include "Paint.h"
#include "Text.h"

// Each writer runs even after another has failed, since &= does not stop early, so one failure
// does not keep the other files from being written.
bool WriteResources(const std::filesystem::path& res) {
    bool ok = WriteIconFile((res / "Brixola2.ico").string(), ProgramIcon(), false);
    ok &= WriteIconFile((res / "ArrowCursor.cur").string(), ArrowCursor(), true);
    ok &= WriteIconFile((res / "HandCursor.cur").string(), HandCursor(false), true);
    ok &= WriteIconFile((res / "HandCursor2.cur").string(), HandCursor(true), true);
    ok &= WriteSounds(res.string());
    ok &= WriteDialogPictures(res.string());
    ok &= WriteRewards(res.string());
    return ok;
}

bool WriteTune(const std::filesystem::path& path) {
    // Here && does stop early: the lullaby is written only once the tune is, into the same folder.
    return WriteFile(path.string(), ComposeTune()) && WriteLullaby((path.parent_path() / lullabyFile).string());
}

// Needs at least one view, because the first page is also written by itself beside the sheet.
bool WriteContactSheet(const std::filesystem::path& path, const std::vector<PageViews>& views) {
    const int tw = 256, th = 192, gap = 12, label = 26, perRow = 3;
    // Rounded up so a part-filled row gets its space: 7 views give (7 + 2) / 3 = 3 rows.
    const int rows = (int(views.size()) + perRow - 1) / perRow;
    const int cellW = 2 * tw + gap, cellH = th + label;
    const int width = perRow * cellW + (perRow + 1) * 2 * gap, height = rows * (cellH + gap) + gap + 40;
    cairo_surface_t* sheet = NewSurface(width, height);
    cairo_t* cr = cairo_create(sheet);
    SetColour(cr, 0xF4EDE0);
    cairo_paint(cr);
    DrawText(cr, "Brixola2: every page as first seen (left) and completed (right)", "DejaVu Sans Bold 15",
             width / 2.0, 22, 0x3A2A22);
    for (size_t i = 0; i < views.size(); ++i) {
        const int col = int(i) % perRow, row = int(i) / perRow;
        const double x = 2 * gap + col * (cellW + 2 * gap), y = 40 + gap + row * (cellH + gap);
        char text[32];
        std::snprintf(text, sizeof text, "Page %d", int(i) + 1);
        DrawText(cr, text, "DejaVu Sans Bold 12", x + cellW / 2.0, y + 10, 0x3A2A22);
        const Image* pics[2] = {&views[i].fresh, &views[i].done};
        for (int k = 0; k < 2; ++k) {
            cairo_surface_t* s = ToSurface(*pics[k]);
            cairo_save(cr);
            cairo_translate(cr, x + k * (tw + gap), y + label);
            // Comes after the move, so the picture shrinks about its own corner; one 1024 wide
            // gets 256 / 1024 = 0.25.
            cairo_scale(cr, double(tw) / pics[k]->width, double(th) / pics[k]->height);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(s);
        }
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    // Page 1 at full size as the player first sees it, for a closer look.
    cairo_surface_t* first = ToSurface(views[0].fresh);
    ok &= cairo_surface_write_to_png(first, (path.parent_path() / "page01.png").c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(first);
    return ok;
}
