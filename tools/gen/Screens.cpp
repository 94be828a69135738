/*
 * Renders the screen pictures with Cairo and writes them, with their buttons and labels, into the
 * data folder. The board and title images have to be rendered before WriteScreens is called,
 * because each button face and page label is drawn over a crop of one of them. That way the pixels
 * round a rounded face already match what lies beneath, and no transparency is needed in the
 * files. Sizes, positions and file names come from the game's ScreenLayout.h, so pictures and game
 * share one set of numbers.
 */
#include "Screens.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Art.h"
#include "Paint.h"
#include "Scenery.h"
#include "Text.h"
#include "game/ScreenLayout.h"

namespace {

// Copies src over dst with its top-left corner at (x0, y0), replacing what was there. It does no
// clipping of its own, so callers size dst to hold every piece they paste.
void Paste(Image& dst, const Image& src, int x0, int y0) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) dst.Set(x0 + x, y0 + y, src.At(x, y));
}

// Draws on a copy of an image with Cairo and returns the result, fully opaque.
template <typename F>
Image DrawOver(const Image& base, F draw) {
    // Drawing happens on this surface, so base keeps its pixels and can serve as the ground for
    // several pictures.
    cairo_surface_t* s = ToSurface(base);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    // The pixels have to be read back before the surface is released below.
    Image out = FromSurface(s, 0, 0, base.width, base.height);
    cairo_surface_destroy(s);
    return out;
}

// Lays an arrow path centred near (cx, cy) without painting it; the caller fills it. With dir -1
// the x axis is mirrored, so the tip at 16 lands at cx - 16 * s.
void Arrow(cairo_t* cr, double cx, double cy, double s, int dir) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, dir * s, s);
    cairo_move_to(cr, -12, -6);
    cairo_line_to(cr, 2, -6);
    cairo_line_to(cr, 2, -15);
    cairo_line_to(cr, 16, 0);
    cairo_line_to(cr, 2, 15);
    cairo_line_to(cr, 2, 6);
    cairo_line_to(cr, -12, 6);
    cairo_close_path(cr);
    // Cairo's save and restore leave the current path alone, so the arrow survives this. The scale
    // does not, so the caller's outline is neither thickened nor mirrored by it.
    cairo_restore(cr);
}

// Draws a named icon round (cx, cy), where s = 1 suits a face whose shorter side is 42 pixels. A
// name that matches nothing is drawn as text, and the text cases keep a fixed font size whatever s
// is.
void Icon(cairo_t* cr, const char* icon, double cx, double cy, double s) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (!std::strcmp(icon, "play")) {
        cairo_move_to(cr, cx - 10 * s, cy - 13 * s);
        cairo_line_to(cr, cx + 14 * s, cy);
        cairo_line_to(cr, cx - 10 * s, cy + 13 * s);
        cairo_close_path(cr);
        FillOutlined(cr, 0xFFFFFF, 3);
    } else if (!std::strcmp(icon, "prev") || !std::strcmp(icon, "next")) {
        Arrow(cr, cx, cy, s, !std::strcmp(icon, "prev") ? -1 : 1);
        FillOutlined(cr, 0xFFFFFF, 3);
    } else if (!std::strcmp(icon, "quit")) {
        // An open door.
        RoundedRect(cr, cx - 11 * s, cy - 15 * s, 20 * s, 30 * s, 2);
        FillOutlined(cr, 0x7A4A2A, 2.5);
        // The door leaf shares the frame's left edge, and its free edge sits 4 * s lower, which
        // makes it look swung open.
        cairo_move_to(cr, cx - 11 * s, cy - 15 * s);
        cairo_line_to(cr, cx + 1 * s, cy - 11 * s);
        cairo_line_to(cr, cx + 1 * s, cy + 19 * s);
        cairo_line_to(cr, cx - 11 * s, cy + 15 * s);
        cairo_close_path(cr);
        FillOutlined(cr, 0xFFFFFF, 2.5);
        Ellipse(cr, cx - 2 * s, cy + 3 * s, 1.8 * s, 1.8 * s);
        SetColour(cr, 0x3A2A22);
        cairo_fill(cr);
    } else if (!std::strcmp(icon, "info")) {
        DrawText(cr, "?", "DejaVu Sans Bold 26", cx, cy, 0xFFFFFF, 4);
    } else if (!std::strcmp(icon, "clear")) {
        // A round arrow: everything goes back.
        cairo_new_path(cr);
        // The arc runs from -27 to 261 degrees, leaving a gap at the upper right. It is stroked
        // twice, dark at 9 * s and then white at 4.5 * s, so a dark rim of 2.25 * s shows on
        // either side. cairo_stroke clears the path, so the arc has to be laid again for the
        // second pass.
        cairo_arc(cr, cx, cy, 13 * s, -M_PI * 0.15, M_PI * 1.45);
        SetColour(cr, 0x3A2A22);
        cairo_set_line_width(cr, 9 * s);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 13 * s, -M_PI * 0.15, M_PI * 1.45);
        SetColour(cr, 0xFFFFFF);
        cairo_set_line_width(cr, 4.5 * s);
        cairo_stroke(cr);
        // The arc's starting point, where the arrow head goes; for s = 1 it is about 11.6 right of
        // and 5.9 above the centre.
        const double ax = cx + 13 * s * std::cos(-M_PI * 0.15), ay = cy + 13 * s * std::sin(-M_PI * 0.15);
        cairo_move_to(cr, ax - 9 * s, ay - 2 * s);
        cairo_line_to(cr, ax + 8 * s, ay - 4 * s);
        cairo_line_to(cr, ax + 2 * s, ay + 11 * s);
        cairo_close_path(cr);
        FillOutlined(cr, 0xFFFFFF, 2.5);
    } else {
        DrawText(cr, icon, "DejaVu Sans Bold 17", cx, cy, 0xFFFFFF, 3.5);
    }
}

}  // namespace

// A raised face and its pushed twin have the same size and differ by a 3 pixel drop, so the button
// seems to sink when the pictures are swapped. In a box 60 high the raised face covers 3 to 53 and
// the pushed one 6 to 56, while the shadow ends at 59, inside the box.
void DrawButtonFace(cairo_t* cr, double x, double y, double w, double h, bool pushed, const char* icon,
                    uint32_t colour) {
    const double inset = 3, drop = pushed ? 3 : 0;
    // Shadow under the raised face.
    if (!pushed) {
        RoundedRect(cr, x + inset + 1, y + inset + 4, w - 2 * inset, h - 2 * inset - 2, 14);
        SetColour(cr, 0x2A1A10, 0.35);
        cairo_fill(cr);
    }
    const double fx = x + inset, fy = y + inset + drop, fw = w - 2 * inset, fh = h - 2 * inset - 4;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, fy, 0, fy + fh);
    // Raised faces go from light at the top to dark at the bottom; pushed ones start darker than
    // they end, as if shaded by the rim above.
    const uint32_t top = pushed ? Darker(colour, 0.15) : Lighter(colour, 0.25);
    const uint32_t bottom = pushed ? Darker(colour, 0.05) : Darker(colour, 0.1);
    // Cairo takes channels from 0 to 1, so each byte of the 0xRRGGBB colour is shifted out and
    // divided by 255.
    cairo_pattern_add_color_stop_rgb(g, 0, ((top >> 16) & 255) / 255.0, ((top >> 8) & 255) / 255.0, (top & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((bottom >> 16) & 255) / 255.0, ((bottom >> 8) & 255) / 255.0,
                                     (bottom & 255) / 255.0);
    RoundedRect(cr, fx, fy, fw, fh, 13);
    cairo_set_source(cr, g);
    // Preserving the path lets the ink outline below follow exactly the same edge.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this gives up just the one from its
    // creation.
    cairo_pattern_destroy(g);
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (!pushed) {  // a shine along the top
        RoundedRect(cr, fx + 6, fy + 3, fw - 12, fh * 0.3, 8);
        SetColour(cr, 0xFFFFFF, 0.3);
        cairo_fill(cr);
    }
    // The centre is taken from the face and not the box, so the icon moves down with a pushed
    // button. A box 52 high has a face 42 high, which gives scale 1 if the face is at least as
    // wide.
    Icon(cr, icon, fx + fw / 2, fy + fh / 2, std::fmin(fw, fh) / 42.0);
}

// Starts from a new surface instead of a copied image, since DrawBoard paints the whole screen
// itself.
Image RenderBoardBackground() {
    cairo_surface_t* s = NewSurface(boardBackground.width, boardBackground.height);
    cairo_t* cr = cairo_create(s);
    DrawBoard(cr);
    cairo_destroy(cr);
    Image out = FromSurface(s, 0, 0, boardBackground.width, boardBackground.height);
    cairo_surface_destroy(s);
    return out;
}

// The title background: a tileStep x tileStep pattern, repeated over the whole tile.
static Image TitleTile() {
    Image tile(titleTile.width, titleTile.height);
    for (int y = 0; y < titleTile.height; ++y)
        for (int x = 0; x < titleTile.width; ++x) {
            // Each pattern cell carries a light 2 x 2 dot at offset 1 and a darker one at offset
            // 5. The dots reach offset 6, so tileStep has to be at least 7 for both to appear
            // whole.
            const int px = x % tileStep, py = y % tileStep;
            uint32_t c = 0xA8DCF5;
            if ((px == 1 || px == 2) && (py == 1 || py == 2)) c = 0xC9EAFA;
            if ((px == 5 || px == 6) && (py == 5 || py == 6)) c = 0x95D2F0;
            tile.Set(x, y, c);
        }
    return tile;
}

Image RenderTitlePicture() {
    // Drawn over the background pattern where the picture sits, so its round corners
    // show the title screen's own background.
    const Image tile = TitleTile();
    const ScreenPicture& at = titlePicture;
    Image base(at.width, at.height);
    // Picture pixels are shifted to their place on the screen before the modulo, which keeps the
    // pattern in step across the picture's edge. If at.x were 3 and tileStep 8, column 0 would
    // take pattern column 3.
    for (int y = 0; y < at.height; ++y)
        for (int x = 0; x < at.width; ++x)
            base.Set(x, y, tile.At((x + at.x) % tileStep, (y + at.y) % tileStep));
    return DrawOver(base, [&](cairo_t* cr) {
        RoundedRect(cr, 0, 0, at.width, at.height, 26);
        SetColour(cr, 0xFFF8E8);
        cairo_fill(cr);
        // A cream frame 8 pixels wide round the meadow, the ink outline on its outer edge.
        DrawBackdrop(cr, "meadow", 8, 8, at.width - 16, at.height - 16, 1);
        // The stroke is 4 wide and centred 2 pixels in, so it covers the outer 4 pixels and leaves
        // cream from 4 to 8. Its radius of 24 plus half the width gives 26, the corner radius of
        // the cream card.
        RoundedRect(cr, 2, 2, at.width - 4, at.height - 4, 24);
        SetColour(cr, inkColour);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The title in bright letters.
        const char* letters[] = {"B", "r", "i", "x", "o", "l", "a", "2"};
        const uint32_t colours[] = {0xF25C54, 0xF7934C, 0xFFD23F, 0x3BCEAC, 0x5E8BF2, 0xEE6FD8, 0xF25C54, 0xFFD23F};
        // x is the pen position: each letter's returned width plus a gap of 2 places the next one.
        // Baselines alternate between 114 and 124 to make the title bounce.
        double x = 52;
        for (int i = 0; i < 8; ++i)
            x += DrawLetter(cr, letters[i], "DejaVu Sans Bold 52", x, 118 + (i % 2 ? 6 : -4), colours[i], 7) + 2;
        struct Thing {
            const char* kind;
            double x, y, w, h;
        } things[] = {{"sun", 355, 150, 80, 80}, {"house", 40, 190, 110, 120}, {"tree", 160, 170, 80, 110},
                      {"duck", 300, 255, 95, 80}, {"car", 140, 300, 140, 86}, {"flower", 395, 300, 45, 75}};
        for (const Thing& t : things) {
            cairo_save(cr);
            cairo_translate(cr, t.x, t.y);
            // Both factors come to t.h / 100, so nothing is stretched. The object gets a space 100
            // high and 100 * w / h wide; the car, 140 x 86, is drawn about 163 wide at scale 0.86.
            cairo_scale(cr, t.w / (100.0 * t.w / t.h), t.h / 100.0);
            DrawObject(cr, t.kind, 1, 100.0 * t.w / t.h);
            cairo_restore(cr);
        }
    });
}

namespace {

// The game names its files "\data2\m0001.dat"; here they go into the data folder.
std::string InDataFolder(const std::string& dir, const char* gameName) {
    // Keeps what follows the last backslash, or the whole name if there is none: with dir "out"
    // the example above becomes "out/m0001.dat".
    const char* slash = std::strrchr(gameName, '\\');
    return dir + "/" + (slash ? slash + 1 : gameName);
}

}  // namespace

// Returns false if any file could not be written, but `&=` still runs the later writes, so one
// failure does not stop the rest.
bool WriteScreens(const Image& board, const Image& title, const std::string& dir) {
    bool ok = true;
    // Two faces stacked: up, then pushed; drawn over what lies under the button at
    // (x, y) of `under`.
    auto button = [&](const ScreenButton& b, const Image& under, int x, int y, const char* icon,
                      uint32_t colour) {
        Image faces(b.width, 2 * b.height);
        for (int pushed = 0; pushed < 2; ++pushed) {
            // Each state starts from a fresh crop, so nothing of the raised face or its shadow
            // shows through the pushed one.
            Image face = DrawOver(Crop(under, x, y, b.width, b.height), [&](cairo_t* cr) {
                DrawButtonFace(cr, 0, 0, b.width, b.height, pushed != 0, icon, colour);
            });
            Paste(faces, face, 0, pushed * b.height);
        }
        ok &= WriteB2(InDataFolder(dir, b.fileName), faces);
    };
    // The play button lies on the title picture, the others on the board.
    const ScreenButton& play = titleButtons[0];
    // The layout gives the button's place on the screen, while title starts at the picture's own
    // corner, so that corner is subtracted.
    button(play, title, play.x - titlePicture.x, play.y - titlePicture.y, "play", 0x4CB944);
    // Rows pair with boardButtons by index, so the two orders have to agree. A larger
    // boardButtonCount needs more rows here, or the extra icons would be null when Icon compares
    // them.
    const struct {
        const char* icon;
        uint32_t colour;
    } looks[boardButtonCount] = {
        {"quit", 0xE8504A}, {"info", 0x5E8BF2}, {"prev", 0xF7A33C}, {"next", 0xF7A33C}, {"clear", 0x3BB8A4},
    };
    for (int b = 0; b < boardButtonCount; ++b)
        button(boardButtons[b], board, boardButtons[b].x, boardButtons[b].y, looks[b].icon, looks[b].colour);
    ok &= WriteB2(InDataFolder(dir, titlePicture.fileName), title);
    // The title background repeats the tile's top-left corner; the whole tile is that
    // pattern, so it also looks right drawn whole.
    ok &= WriteB2(InDataFolder(dir, titleTile.fileName), TitleTile());
    // Page labels: cell k shows k on a plaque over the board where the label sits.
    const LabelStrip& labels = pageLabelStrip;
    const int w = labels.cellWidth, h = labels.cellHeight;
    Image strip(w, h * pageLabelCellCount);
    const Image under = Crop(board, labels.x, labels.y, w, h);
    for (int k = 0; k < pageLabelCellCount; ++k) {
        Image cell = DrawOver(under, [&](cairo_t* cr) {
            // Cell 0 stays bare board, so showing it makes the label vanish.
            if (k == 0) return;
            RoundedRect(cr, 6, 2, w - 12, h - 4, 12);
            SetColour(cr, 0xFFF6DC);
            cairo_fill_preserve(cr);
            SetColour(cr, inkColour);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            char text[8];
            std::snprintf(text, sizeof text, "%d", k);
            DrawText(cr, text, "DejaVu Sans Bold 20", w / 2.0, h / 2.0, 0xF25C54, 3.5, 0x6E2A20);
        });
        Paste(strip, cell, 0, h * k);
    }
    ok &= WriteB2(InDataFolder(dir, labels.fileName), strip);
    ok &= WriteB2(InDataFolder(dir, boardBackground.fileName), board);
    return ok;
}
