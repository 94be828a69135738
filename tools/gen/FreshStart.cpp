/*
 * Paints a square picture with two fitted texts, a page card and two buttons, and makes single
 * button faces from it. DrawFreshStartPicture takes its places from game/FreshStartLayout.h, draws
 * on a new cairo surface and copies the result into an Image. FreshStartButtonFace needs that
 * finished picture: it repaints one button on a copy and crops its box. Both draw their buttons
 * through Button, so a raised face and the same button in the picture look alike.
 */
#include "FreshStart.h"

#include <cairo.h>

#include <cmath>

#include "Art.h"
#include "Languages.h"
#include "Paint.h"
#include "Scenery.h"
#include "Screens.h"
#include "game/FreshStartLayout.h"

namespace {

const uint32_t yesColour = 0x4CB944;
const uint32_t noColour = 0xE8504A;

// A thing's hole in the card: its shape alone, in the holes' dark tone.
void Hole(cairo_t* cr, const char* kind, int variant, double x, double y, double w, double h) {
    // The thing is drawn into a group of its own so that only its alpha counts: cairo_mask lays
    // the dark tone where the shape is opaque and drops the shape's own colours.
    cairo_push_group(cr);
    DrawObjectInBox(cr, kind, variant, x, y, w, h);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    SetColour(cr, 0x8A6440);
    cairo_mask(cr, shape);
    // cairo_pop_group hands over a reference, so the pattern has to be released here.
    cairo_pattern_destroy(shape);
}

// A four-pointed twinkle: the page is new.
void Twinkle(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r);
    // Both control points of a side lie 0.15 r from the centre on each axis, which pulls the side
    // inwards between two tips.
    cairo_curve_to(cr, cx + r * 0.15, cy - r * 0.15, cx + r * 0.15, cy - r * 0.15, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.15, cx + r * 0.15, cy + r * 0.15, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.15, cy + r * 0.15, cx - r * 0.15, cy + r * 0.15, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.15, cy - r * 0.15, cx - r * 0.15, cy - r * 0.15, cx, cy - r);
    cairo_close_path(cr);
    FillOutlined(cr, 0xFFD23F, 2);
}

// A page as a child first sees it: the card with its holes, its pieces lying beside it.
void FreshPage(cairo_t* cr, const PicturePlace& at) {
    // The card leaves 44 free on each side for the loose pieces: a place 300 wide gives a card 212
    // wide.
    const double cardX = at.x + 44, cardW = at.width - 88;
    DrawBackdrop(cr, "meadow", cardX, at.y, cardW, at.height, 3);
    Hole(cr, "sun", 0, cardX + 14, at.y + 10, 40, 40);
    Hole(cr, "house", 1, cardX + cardW - 66, at.y + 40, 52, 60);
    Hole(cr, "duck", 2, cardX + 14, at.y + 84, 50, 42);
    // Each loose piece has the kind and variant of its hole, so the two match, and is a little
    // smaller. The pieces keep to the side margins: the sun ends at x + 38, and the card starts at
    // x + 44.
    DrawObjectInBox(cr, "sun", 0, at.x, at.y + 6, 38, 38);
    DrawObjectInBox(cr, "duck", 2, at.x - 2, at.y + 86, 42, 36);
    DrawObjectInBox(cr, "house", 1, at.x + at.width - 40, at.y + 50, 38, 45);
    Twinkle(cr, cardX + cardW - 4, at.y + 6, 13);
    Twinkle(cr, cardX + 6, at.y + at.height - 14, 8);
}

// The tick of yes and the cross of no, white with the cartoon outline, centred.
void Mark(cairo_t* cr, bool yes, double cx, double cy, double s) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // cairo_stroke clears the path, so it is laid anew for the second pass. White at width 9 over
    // ink at width 15 leaves an outline of 3 on each side, times s.
    auto stroke = [&] {
        cairo_new_path(cr);
        if (yes) {
            cairo_move_to(cr, cx - 20 * s, cy + 1 * s);
            cairo_line_to(cr, cx - 6 * s, cy + 15 * s);
            cairo_line_to(cr, cx + 21 * s, cy - 16 * s);
        } else {
            cairo_move_to(cr, cx - 15 * s, cy - 15 * s);
            cairo_line_to(cr, cx + 15 * s, cy + 15 * s);
            cairo_move_to(cr, cx + 15 * s, cy - 15 * s);
            cairo_line_to(cr, cx - 15 * s, cy + 15 * s);
        }
    };
    stroke();
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, 15 * s);
    cairo_stroke(cr);
    stroke();
    SetColour(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 9 * s);
    cairo_stroke(cr);
}

// A button as DrawButtonFace makes it, with the mark where its icon goes.
void Button(cairo_t* cr, const PicturePlace& at, bool yes, bool pushed) {
    DrawButtonFace(cr, at.x, at.y, at.width, at.height, pushed, "", yes ? yesColour : noColour);
    const double drop = pushed ? 3 : 0;
    // The mark is centred on the face, not on the whole box, and scaled by the face's shorter
    // side: a box of 134 x 74 has a face of 128 x 64, which gives a scale of 1.
    const double fw = at.width - 6, fh = at.height - 10;
    Mark(cr, yes, at.x + 3 + fw / 2, at.y + 3 + drop + fh / 2, std::fmin(fw, fh) / 64.0);
}

}  // namespace

Image DrawFreshStartPicture(const Language& language, const std::function<void(const TextFit&)>& fitted) {
    const FreshStartWords& words = FreshStartWordsFor(language.code);
    const int size = freshStartPictureSize;
    cairo_surface_t* s = NewSurface(size, size);
    cairo_t* cr = cairo_create(s);
    // The frame of the other small pictures.
    SetColour(cr, 0xFFF8E8);
    cairo_paint(cr);
    cairo_rectangle(cr, 1.5, 1.5, size - 3, size - 3);
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 8, 8, size - 16, size - 16);
    SetColour(cr, 0xE8C890);
    cairo_stroke(cr);

    // `fitted` is called without a check, and an empty std::function would throw here.
    fitted(DrawFittedText(cr, words.question, "DejaVu Sans Bold", 20, freshStartWordsX, freshStartQuestionY,
                          freshStartWordsWidth, 1, 0x3A2A22));
    fitted(DrawFittedText(cr, words.everyPage, "DejaVu Sans", 13, freshStartWordsX, freshStartSayY,
                          freshStartWordsWidth, 1, 0x6E4A28));
    FreshPage(cr, freshStartPagePlace);
    Button(cr, freshStartYes, true, false);
    Button(cr, freshStartNo, false, false);
    cairo_destroy(cr);
    Image out = FromSurface(s, 0, 0, size, size);
    cairo_surface_destroy(s);
    return out;
}

Image FreshStartButtonFace(const Image& picture, bool yes, bool pushed) {
    // The place is in the coordinates of the whole picture, so `picture` must not be a cut-out.
    const PicturePlace& at = yes ? freshStartYes : freshStartNo;
    cairo_surface_t* s = ToSurface(picture);
    cairo_t* cr = cairo_create(s);
    cairo_rectangle(cr, at.x, at.y, at.width, at.height);
    // cairo_clip uses up the path, hence the same rectangle again for the fill.
    cairo_clip(cr);
    // The pushed face over the picture as it is under the button, not over the raised face.
    cairo_rectangle(cr, at.x, at.y, at.width, at.height);
    SetColour(cr, 0xFFF8E8);
    cairo_fill(cr);
    Button(cr, at, yes, pushed);
    cairo_destroy(cr);
    Image all = FromSurface(s, 0, 0, picture.width, picture.height);
    cairo_surface_destroy(s);
    return Crop(all, at.x, at.y, at.width, at.height);
}
