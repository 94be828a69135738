/*
 * Draws the grown-ups' picture, its strip of words and its button faces, and writes the picture
 * and the faces as bitmaps with a resource script. The icon functions take a centre and a size or
 * scale, so RowPicture and FaceIcon can share them between the rows and the buttons.
 * WriteGrownUpsPictures draws the picture once and passes it to Face, which paints each button
 * over the patch beneath it. The strip is an image of its own for each language and repeats the
 * paper and the row lines, so that it matches the picture at its place. Places, sizes and button
 * values come from game/GrownUpsLayout.h.
 */
#include "GrownUps.h"

#include <cmath>
#include <cstdio>

#include "Art.h"
#include "GrownUpsWords.h"
#include "Paint.h"
#include "Screens.h"
#include "game/GrownUpsLayout.h"

namespace {

const uint32_t paperColour = 0xFFF8E8;
const uint32_t chosenRing = 0xFFC21A;

// Each row's button colour, so a parent finds a row again by its colour.
const uint32_t rowColours[GrownUpsRowCount] = {0x9B6BF2, 0xF7A33C, 0x5E8BF2, 0xE8504A,
                                               0x4CB944, 0x3E5AA8, 0x3BB8A4};

// Strokes the current path and clears it, as cairo_stroke does. To stroke the same line twice, an
// outline and then a colour, the path has to be laid again, as Crossed, Speaker and Padlock do.
void Stroke(cairo_t* cr, uint32_t colour, double width) {
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A red stroke across an icon: that thing is off.
void Crossed(cairo_t* cr, double cx, double cy, double s) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The first pass is ink at width 8, the second red at 4.5, which leaves 1.75 of ink showing on
    // each side, times s.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx - 17 * s, cy + 17 * s);
        cairo_line_to(cr, cx + 17 * s, cy - 17 * s);
        Stroke(cr, pass ? 0xF04A3C : inkColour, (pass ? 4.5 : 8) * s);
    }
    // Back to cairo's default cap, or later strokes on this context would get round ends too.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void Note(cairo_t* cr, double cx, double cy, double s) {
    // The head, the stem and the flag are placed in units of s, but the outline of 2.5 is not
    // scaled, so a small note has a relatively heavier outline.
    Ellipse(cr, cx - 6 * s, cy + 11 * s, 7 * s, 5.5 * s);
    FillOutlined(cr, 0xFFFFFF, 2.5);
    cairo_rectangle(cr, cx - 0.5 * s, cy - 16 * s, 3.5 * s, 27 * s);
    FillOutlined(cr, 0xFFFFFF, 2.5);
    cairo_move_to(cr, cx + 3 * s, cy - 16 * s);
    cairo_curve_to(cr, cx + 10 * s, cy - 12 * s, cx + 14 * s, cy - 8 * s, cx + 12 * s, cy - 1 * s);
    Stroke(cr, inkColour, 3.5 * s);
}

// A loudspeaker with `waves` arcs of sound (0 to 3), seen from the side.
void Speaker(cairo_t* cr, double cx, double cy, double s, int waves) {
    // The body sits left of the centre to make room for the waves: at s = 1 it runs from cx - 20
    // to cx - 2, and the second arc reaches cx + 18.
    const double x = cx - 14 * s;
    cairo_move_to(cr, x - 6 * s, cy - 6 * s);
    cairo_line_to(cr, x + 2 * s, cy - 6 * s);
    cairo_line_to(cr, x + 12 * s, cy - 15 * s);
    cairo_line_to(cr, x + 12 * s, cy + 15 * s);
    cairo_line_to(cr, x + 2 * s, cy + 6 * s);
    cairo_line_to(cr, x - 6 * s, cy + 6 * s);
    cairo_close_path(cr);
    FillOutlined(cr, 0xFFFFFF, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // At s = 1 the arcs have radii of 13, 20 and 27, each open 0.8 radians above and below the
    // axis. With no waves the loop is skipped and the body stands alone.
    for (int w = 1; w <= waves; ++w) {
        // cairo_arc draws a straight line from the current point to its start if there is one, so
        // the path has to be empty first.
        cairo_new_path(cr);
        cairo_arc(cr, x + 12 * s, cy, (6 + 7 * w) * s, -0.8, 0.8);
        Stroke(cr, inkColour, 6 * s);
        cairo_arc(cr, x + 12 * s, cy, (6 + 7 * w) * s, -0.8, 0.8);
        Stroke(cr, 0xFFFFFF, 3 * s);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A screen on its foot: filled by the picture, or showing it as a window with a caption.
void Monitor(cairo_t* cr, double cx, double cy, double s, bool window) {
    RoundedRect(cr, cx - 24 * s, cy - 17 * s, 48 * s, 32 * s, 3 * s);
    FillOutlined(cr, 0x3A3A48, 2.5);
    cairo_rectangle(cr, cx - 6 * s, cy + 15 * s, 12 * s, 5 * s);
    FillOutlined(cr, 0x8A8A98, 2);
    // The picture that fills the glass is complete here and returns early; the code after this
    // block draws the window on a pale ground.
    if (!window) {
        cairo_rectangle(cr, cx - 21 * s, cy - 14 * s, 42 * s, 26 * s);
        SetColour(cr, 0x8FD3F5);
        cairo_fill(cr);
        Ellipse(cr, cx + 12 * s, cy - 7 * s, 4 * s, 4 * s);
        SetColour(cr, 0xFFD23F);
        cairo_fill(cr);
        // The hill closes along cy + 12, the lower edge of the sky's rectangle, so both end on the
        // same line.
        cairo_move_to(cr, cx - 21 * s, cy + 12 * s);
        cairo_curve_to(cr, cx - 8 * s, cy - 2 * s, cx + 4 * s, cy + 2 * s, cx + 21 * s, cy + 4 * s);
        cairo_line_to(cr, cx + 21 * s, cy + 12 * s);
        cairo_close_path(cr);
        SetColour(cr, 0x6CC04A);
        cairo_fill(cr);
        return;
    }
    cairo_rectangle(cr, cx - 21 * s, cy - 14 * s, 42 * s, 26 * s);
    SetColour(cr, 0xE8E4DC);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 14 * s, cy - 10 * s, 26 * s, 18 * s);
    FillOutlined(cr, 0x8FD3F5, 1.5);
    // Drawn after the window so that the caption lies over the top 5 of its 18 units of height.
    cairo_rectangle(cr, cx - 14 * s, cy - 10 * s, 26 * s, 5 * s);
    FillOutlined(cr, 0x5E8BF2, 1.5);
}

void Padlock(cairo_t* cr, double cx, double cy, double s, bool closed) {
    cairo_new_path(cr);
    // Closed, the shackle is a half circle ending at cy - 4 s, the top edge of the body. Open, it
    // is raised by 7 s and moved 8 s to the right.
    const double lift = closed ? 0 : 7 * s;
    cairo_arc(cr, cx + (closed ? 0 : 8 * s), cy - 4 * s - lift, 9 * s, M_PI, 2 * M_PI);
    cairo_rel_line_to(cr, 0, lift + (closed ? 0 : 2 * s));
    Stroke(cr, inkColour, 7 * s);
    cairo_arc(cr, cx + (closed ? 0 : 8 * s), cy - 4 * s - lift, 9 * s, M_PI, 2 * M_PI);
    Stroke(cr, 0xC8C8D0, 3.5 * s);
    RoundedRect(cr, cx - 13 * s, cy - 4 * s, 26 * s, 21 * s, 4 * s);
    FillOutlined(cr, 0xFFD23F, 2.5);
    Ellipse(cr, cx, cy + 5 * s, 3 * s, 3 * s);
    SetColour(cr, inkColour);
    cairo_fill(cr);
}

// An open hand guiding a little square piece into place.
void Hand(cairo_t* cr, double cx, double cy, double s) {
    RoundedRect(cr, cx + 4 * s, cy - 18 * s, 14 * s, 14 * s, 3 * s);
    FillOutlined(cr, 0xF25C54, 2.5);
    // The hand is one closed path, so neither the fill nor the outline shows a seam between
    // fingers and palm.
    cairo_move_to(cr, cx - 18 * s, cy + 16 * s);
    cairo_curve_to(cr, cx - 22 * s, cy + 2 * s, cx - 16 * s, cy - 4 * s, cx - 10 * s, cy - 2 * s);
    cairo_line_to(cr, cx - 10 * s, cy - 14 * s);
    cairo_curve_to(cr, cx - 10 * s, cy - 19 * s, cx - 4 * s, cy - 19 * s, cx - 4 * s, cy - 14 * s);
    cairo_line_to(cr, cx - 4 * s, cy - 4 * s);
    cairo_line_to(cr, cx + 8 * s, cy + 2 * s);
    cairo_curve_to(cr, cx + 14 * s, cy + 5 * s, cx + 12 * s, cy + 11 * s, cx + 6 * s, cy + 9 * s);
    cairo_line_to(cr, cx + 2 * s, cy + 8 * s);
    cairo_curve_to(cr, cx + 2 * s, cy + 14 * s, cx - 2 * s, cy + 18 * s, cx - 8 * s, cy + 18 * s);
    cairo_close_path(cr);
    FillOutlined(cr, 0xF6C9A0, 2.5);
}

void Moon(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    // Maps a square of 100 units onto one of `size` pixels centred on (cx, cy): for size 56 the
    // corner moves to cx - 28 and the scale is 0.56. The save and restore around it keep this
    // scale away from whatever is drawn next.
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 100, size / 100);
    DrawObject(cr, "moon", 0, 100);
    cairo_restore(cr);
}

void Gear(cairo_t* cr, double cx, double cy, double r) {
    const int teeth = 8;
    cairo_new_path(cr);
    // Sixteen arcs of an eighth of pi each make the full turn, at r and 0.78 r by turns. cairo_arc
    // joins each one to the end of the last with a straight line, and these lines are the flanks
    // of the teeth.
    for (int i = 0; i < 2 * teeth; ++i) {
        const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const double radius = (i % 2) ? r * 0.78 : r;
        cairo_arc(cr, cx, cy, radius, a0, a1);
    }
    cairo_close_path(cr);
    FillOutlined(cr, 0x9AA4B0, 2);
    // The hub has the colour of the paper, so it reads as a hole through the gear on that ground.
    Ellipse(cr, cx, cy, r * 0.32, r * 0.32);
    FillOutlined(cr, paperColour, 2);
}

// A quiet line between the rows, above row `row`, on the picture and on its words strip
// (whose origin is at (dx, dy) of the picture) alike.
void RowLine(cairo_t* cr, int row, double dx, double dy) {
    // Two whole pixels high, so the picture and the strip draw it alike.
    const double y = grownUpsRowTop + row * grownUpsRowStep - 5 - dy;
    // Taking off (dx, dy) turns the picture's coordinates into the strip's. The line keeps its
    // full length, and cairo cuts off what lies outside the strip.
    cairo_move_to(cr, 24 - dx, y);
    cairo_line_to(cr, grownUpsWidth - 24 - dx, y);
    Stroke(cr, 0xF0DEBA, 2);
}

// Shows each row's subject in one fixed form, such as two waves or a closed lock, whatever the
// settings are; the forms that depend on a value belong to FaceIcon.
void RowPicture(cairo_t* cr, int row, double cx, double cy) {
    const double s = 1.25;
    switch (row) {
    case GrownUpsMusic:
        cairo_save(cr);
        Note(cr, cx, cy, s);
        cairo_restore(cr);
        break;
    case GrownUpsSounds: Speaker(cr, cx + 4, cy, s, 2); break;
    case GrownUpsScreen: Monitor(cr, cx, cy, s, false); break;
    case GrownUpsLock: Padlock(cr, cx, cy, s, true); break;
    case GrownUpsHelp: Hand(cr, cx, cy, s); break;
    case GrownUpsBedtime: Moon(cr, cx, cy, 56); break;
    case GrownUpsFresh:
        cairo_save(cr);
        // The row for the fresh start has no icon function; a small raised button in the row's
        // colour stands in its place.
        DrawButtonFace(cr, cx - 30, cy - 28, 60, 56, false, "clear", rowColours[GrownUpsFresh]);
        cairo_restore(cr);
        break;
    }
}

// What a button shows on its face, centred on (cx, cy).
void FaceIcon(cairo_t* cr, const GrownUpsButton& b, double cx, double cy) {
    const double s = 1.1;
    // The meaning of b.value depends on the row: a number of sound waves, a choice between two
    // forms, or a number of minutes. Where a row can be off, 0 stands for it and gets the red
    // stroke.
    switch (b.row) {
    case GrownUpsMusic:
    case GrownUpsSounds:
        if (b.row == GrownUpsMusic) Note(cr, cx - 30, cy, 0.8);
        // The value goes in as the number of waves, so it should stay within 0 to 3. For music the
        // speaker moves 8 to the right, as the note stands on its left.
        Speaker(cr, cx + (b.row == GrownUpsMusic ? 8 : 0), cy, s, b.value);
        if (b.value == 0) Crossed(cr, cx + 8, cy, 0.9);
        break;
    // Only the value 1 draws the window; other values draw the filled screen.
    case GrownUpsScreen: Monitor(cr, cx, cy - 2, s, b.value == 1); break;
    case GrownUpsLock: Padlock(cr, cx, cy, s, b.value == 1); break;
    case GrownUpsHelp:
        Hand(cr, cx, cy, s);
        if (b.value == 0) Crossed(cr, cx, cy, 1.0);
        break;
    case GrownUpsBedtime:
        if (b.value == 0) {
            Moon(cr, cx, cy, 46);
            Crossed(cr, cx, cy, 1.0);
        } else {
            Moon(cr, cx - 30, cy, 40);
            char minutes[8];
            // The buffer takes seven characters and the terminator; snprintf cuts a longer number
            // short instead of writing past the end.
            std::snprintf(minutes, sizeof minutes, "%d", b.value);
            DrawText(cr, minutes, "DejaVu Sans Bold 24", cx + 18, cy, 0xFFFFFF, 4);
        }
        break;
    case GrownUpsFresh: break;  // the face's own round arrow
    }
}

// One face over the picture beneath it: raised, or chosen (pressed in, with a ring).
Image Face(const Image& picture, const GrownUpsButton& b, bool chosen) {
    const GrownUpsBox& at = b.box;
    // Only the patch under the button becomes a surface, so drawing starts at (0, 0), and the
    // picture still shows wherever the face paints nothing.
    cairo_surface_t* s = ToSurface(Crop(picture, at.x, at.y, at.width, at.height));
    cairo_t* cr = cairo_create(s);
    const double w = at.width, h = at.height;
    DrawButtonFace(cr, 0, 0, w, h, chosen, b.row == GrownUpsFresh ? "clear" : "", rowColours[b.row]);
    // The icon sits 2 above the middle and moves down 3 with a chosen face: in a box 60 high it is
    // centred at 28, or at 31 when chosen.
    FaceIcon(cr, b, w / 2, h / 2 - 2 + (chosen ? 3 : 0));
    if (chosen) {
        // Set in by half its width of 3, the ring stays whole at the edge of the image.
        RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 15);
        Stroke(cr, chosenRing, 3);
        // A tick in the corner: this one is on.
        Ellipse(cr, w - 16, 16, 11, 11);
        FillOutlined(cr, chosenRing, 2);
        cairo_move_to(cr, w - 22, 16);
        cairo_line_to(cr, w - 17, 21);
        cairo_line_to(cr, w - 10, 10);
        Stroke(cr, inkColour, 3);
    }
    cairo_destroy(cr);
    Image out = FromSurface(s, 0, 0, at.width, at.height);
    cairo_surface_destroy(s);
    return out;
}

}  // namespace

Image GrownUpsPicture() {
    return DrawPicture(grownUpsWidth, grownUpsHeight, [](cairo_t* cr) {
        SetColour(cr, paperColour);
        cairo_paint(cr);
        cairo_rectangle(cr, 1.5, 1.5, grownUpsWidth - 3, grownUpsHeight - 3);
        Stroke(cr, inkColour, 3);
        cairo_rectangle(cr, 8, 8, grownUpsWidth - 16, grownUpsHeight - 16);
        Stroke(cr, 0xE8C890, 3);
        const double pictureX = grownUpsRowPictureX + grownUpsRowPictureSize / 2.0;
        // The gear shares the column of the row pictures and stands half a title's height below
        // the top of the words strip.
        Gear(cr, pictureX, grownUpsWords.y + grownUpsTitleBox.height / 2.0, 24);
        // Neither words nor buttons are drawn here: the words are on the strip, and Face paints
        // the buttons over this picture later.
        for (int row = 0; row < GrownUpsRowCount; ++row) {
            const double top = grownUpsRowTop + row * grownUpsRowStep;
            RowLine(cr, row, 0, 0);
            RowPicture(cr, row, pictureX, top + grownUpsFaceHeight / 2.0);
        }
    });
}

// Appends to `fits` without clearing it: first the title's fit, then one for each row in row
// order. A caller that uses one vector for several languages gets them one after the other.
Image GrownUpsWordsStrip(const Language& language, std::vector<TextFit>& fits) {
    const GrownUpsWords& words = GrownUpsWordsFor(language);
    return DrawPicture(grownUpsWords.width, grownUpsWords.height, [&](cairo_t* cr) {
        SetColour(cr, paperColour);
        cairo_paint(cr);
        // The offset is the strip's own place in the picture, so these lines continue the
        // picture's lines.
        for (int row = 0; row < GrownUpsRowCount; ++row) RowLine(cr, row, grownUpsWords.x, grownUpsWords.y);
        const double middle = grownUpsWords.width / 2.0;
        const GrownUpsBox& title = grownUpsTitleBox;
        fits.push_back(DrawFittedText(cr, words.title, "DejaVu Sans Bold", 17, middle, title.y + title.height / 2.0,
                                      title.width - 8, 2, 0xF25C54, 3, 0x6E2A20));
        for (int row = 0; row < GrownUpsRowCount; ++row)
            fits.push_back(DrawFittedText(cr, words.rows[row], "DejaVu Sans Bold", 17, middle, GrownUpsRowNameY(row),
                                          grownUpsWords.width - 8, 2, inkColour));
    });
}

bool WriteGrownUpsPictures(const std::string& folder) {
    const Image picture = GrownUpsPicture();
    bool ok = WriteBmp(folder + "/GrownUpsDialogBkg.bmp", picture);
    std::string script = "// Made by brixgen: the grown-ups' picture and its button faces, in no language.\n"
                         "GrownUpsDialogBkg BITMAP \"GrownUpsDialogBkg.bmp\"\n";
    // Each button gives two bitmaps, and its upFace and onFace serve both as file name and as
    // resource name. The names must all differ, or a later face would overwrite an earlier one.
    for (const GrownUpsButton& b : grownUpsButtons)
        for (const bool chosen : {false, true}) {
            const char* name = chosen ? b.onFace : b.upFace;
            // With &= the call is made even when ok is already false, so one failed file does not
            // stop the others, but the result stays false.
            ok &= WriteBmp(folder + "/" + name + ".bmp", Face(picture, b, chosen));
            script += std::string(name) + " BITMAP \"" + name + ".bmp\"\n";
        }
    ok &= WriteFile(folder + "/GrownUpsFaces.rc", std::vector<uint8_t>(script.begin(), script.end()));
    return ok;
}

void DrawAboutGear(cairo_t* cr) {
    const GrownUpsBox& g = aboutGear;
    // The radius is 0.38 of the box's width: a box 50 wide gets a gear of radius 19, with 6 free
    // on either side.
    Gear(cr, g.x + g.width / 2.0, g.y + g.height / 2.0, g.width * 0.38);
}
