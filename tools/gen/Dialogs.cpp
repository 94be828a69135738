#include "Dialogs.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Art.h"
#include "Bedtime.h"
#include "FreshStart.h"
#include "GrownUps.h"
#include "Image.h"
#include "Languages.h"
#include "Paint.h"
#include "Scenery.h"
#include "Screens.h"
#include "Text.h"
#include "game/FreshStartLayout.h"
#include "game/SleepyLayout.h"
#include "game/ids/DialogLayout.h"

namespace {

void Object(cairo_t* cr, const char* kind, int variant, double x, double y, double w, double h) {
    DrawObjectInBox(cr, kind, variant, x, y, w, h);
}

// The frame both small dialogs share, with the same plain strip where the OK button sits.
// The dialog window is square, so the picture is too, out to its corners: a rounded card
// inside it would leave corners of something else showing.
void SmallDialogFrame(cairo_t* cr) {
    SetColour(cr, 0xFFF8E8);
    cairo_paint(cr);
    cairo_rectangle(cr, 1.5, 1.5, 357, 357);
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 8, 8, 344, 344);
    SetColour(cr, 0xE8C890);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

Image ButtonOver(const Image& under, int x, int y, int w, int h, bool pushed, const char* text, uint32_t colour) {
    cairo_surface_t* s = ToSurface(under);
    cairo_t* cr = cairo_create(s);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    DrawButtonFace(cr, x, y, w, h, pushed, text, colour);
    cairo_destroy(cr);
    Image all = FromSurface(s, 0, 0, under.width, under.height);
    cairo_surface_destroy(s);
    Image out(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) out.Set(xx, yy, all.At(x + xx, y + yy));
    return out;
}

}  // namespace

namespace {

// Every text of the dialog pictures and how it fitted, for the test that checks no text
// overflows its box: one line each, tab-separated: language, picture, size drawn, size
// asked for, lines, most lines, ink width, box width, the ink's left, top, right and
// bottom, the text.
struct FitLog {
    std::string lines;
    void Add(const Language& language, const char* picture, const TextFit& fit) {
        char line[512];
        std::snprintf(line, sizeof line, "%s\t%s\t%.1f\t%.1f\t%d\t%d\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%s\n",
                      language.code[0] ? language.code : "en", picture, fit.size, fit.nominalSize, fit.lines,
                      fit.maxLines, fit.inkWidth, fit.boxWidth, fit.inkLeft, fit.inkTop, fit.inkRight,
                      fit.inkBottom, fit.text);
        lines += line;
    }
};

// The square dialogs leave 12 px inside their inner frame on each side for text.
const double smallDialogTextBox = 320;

struct DialogPictures {
    Image about, directions, ending, sleepyWords, grownUpsWords;
};

// The sleepy picture's night scene, the same in every language; its words come on a
// strip of their own (DialogPictures::sleepyWords) laid on the paper below it.
Image SleepyScene() {
    return DrawPicture(sleepyPictureSize, sleepyPictureSize, [&](cairo_t* cr) {
        SmallDialogFrame(cr);
        DrawSleepyScene(cr, 20, 20, 320, 240);
    });
}

DialogPictures DrawDialogPictures(const Language& language, FitLog& fits) {
    const DialogWords& w = language.words;
    const char* const bold = "DejaVu Sans Bold";
    const char* const plain = "DejaVu Sans";
    DialogPictures p;
    p.about = DrawPicture(okDialogPlace.width, okDialogPlace.height, [&](cairo_t* cr) {
        SmallDialogFrame(cr);
        DrawBackdrop(cr, "meadow", 20, 20, 320, 150, 3);
        Object(cr, "sun", 0, 34, 30, 50, 50);
        Object(cr, "house", 1, 200, 60, 80, 95);
        Object(cr, "duck", 2, 100, 100, 70, 60);
        DrawText(cr, "Brixola2", "DejaVu Sans Bold 34", 180, 196, 0xF25C54, 5);
        const double box = smallDialogTextBox;
        fits.Add(language, "about", DrawFittedText(cr, w.tagline, bold, 12, 180, 227, box, 1, 0x3A2A22));
        fits.Add(language, "about", DrawFittedText(cr, w.madeByCode, plain, 10, 180, 245, box, 1, 0x6E4A28));
        fits.Add(language, "about", DrawFittedText(cr, w.madeBy, plain, 10, 180, 259, box, 1, 0x6E4A28));
        // The keys no button shows, for the grown-ups.
        fits.Add(language, "about", DrawFittedText(cr, w.musicKey, bold, 10, 180, 274, box, 1, 0x3A2A22));
        fits.Add(language, "about", DrawFittedText(cr, w.lockKeys, bold, 9, 180, 288, box, 1, 0x3A2A22));
        // Held for two seconds, it opens the grown-ups' picture.
        DrawAboutGear(cr);
    });
    p.directions = DrawPicture(okDialogPlace.width, okDialogPlace.height, [&](cairo_t* cr) {
        SmallDialogFrame(cr);
        fits.Add(language, "directions",
                 DrawFittedText(cr, w.putEachPiece, bold, 15, 180, 36, smallDialogTextBox, 1, 0x3A2A22));
        // A piece lying loose and its hole, the same shape, in the picture.
        RoundedRect(cr, 190, 70, 140, 150, 10);
        SetColour(cr, 0x9ED36A);
        cairo_fill(cr);
        cairo_push_group(cr);
        Object(cr, "duck", 0, 230, 112, 70, 62);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        SetColour(cr, 0x8A6440);
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
        Object(cr, "duck", 0, 36, 118, 70, 62);
        // The way the piece goes.
        SetColour(cr, 0xF25C54);
        cairo_set_line_width(cr, 5);
        const double dashes[] = {10, 8};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_move_to(cr, 110, 130);
        cairo_curve_to(cr, 140, 80, 190, 80, 220, 120);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_move_to(cr, 226, 128);
        cairo_line_to(cr, 206, 122);
        cairo_line_to(cr, 220, 106);
        cairo_close_path(cr);
        cairo_fill(cr);
        // Buttons below, each with its word in the room beside it: next picture, start again.
        DrawButtonFace(cr, 28, 226, 50, 48, false, "next", 0xF7A33C);
        fits.Add(language, "directions", DrawFittedText(cr, w.morePictures, bold, 10, 135, 250, 106, 2, 0x3A2A22));
        DrawButtonFace(cr, 192, 226, 50, 48, false, "clear", 0x3BB8A4);
        fits.Add(language, "directions", DrawFittedText(cr, w.startAgain, bold, 10, 295, 250, 98, 2, 0x3A2A22));
    });
    p.ending = DrawPicture(quitDialogPlace.width, quitDialogPlace.height, [&](cairo_t* cr) {
        DrawBoard(cr);
        DrawBackdrop(cr, "meadow", 112, 40, 800, 620, 9);
        Object(cr, "sun", 0, 150, 70, 130, 130);
        Object(cr, "cloud", 1, 640, 90, 180, 112);
        Object(cr, "house", 2, 180, 380, 170, 190);
        Object(cr, "tree", 3, 380, 360, 140, 175);
        Object(cr, "duck", 4, 560, 470, 120, 104);
        Object(cr, "car", 5, 700, 470, 170, 106);
        // Between the sun and the cloud, clear of both.
        fits.Add(language, "ending", DrawFittedText(cr, w.byeBye, bold, 72, 512, 250, 660, 1, 0xFFD23F, 9));
        fits.Add(language, "ending", DrawFittedText(cr, w.seeYouSoon, bold, 26, 512, 330, 660, 1, 0xFFFFFF, 5));
    });
    // Bedtime: no button, the picture goes by itself. The strip is the scene's paper.
    p.sleepyWords = DrawPicture(sleepyWordsWidth, sleepyWordsHeight, [&](cairo_t* cr) {
        SetColour(cr, 0xFFF8E8);
        cairo_paint(cr);
        const double middle = sleepyWordsWidth / 2.0;
        fits.Add(language, "sleepy", DrawFittedText(cr, w.goodNight, bold, 24, middle, 24, sleepyWordsWidth, 1, 0x2A3A7A));
        fits.Add(language, "sleepy", DrawFittedText(cr, w.timeForBed, plain, 15, middle, 60, sleepyWordsWidth, 1, 0x3A2A22));
    });
    std::vector<TextFit> grownUpsFits;
    p.grownUpsWords = GrownUpsWordsStrip(language, grownUpsFits);
    for (const TextFit& fit : grownUpsFits) fits.Add(language, "grownups", fit);
    return p;
}

}  // namespace

bool WriteDialogPictures(const std::string& dir) {
    FitLog fits;
    // Each language's pictures under its own tag; English is what the platform falls
    // back to for any language without its own.
    std::string script =
        "// Made by brixgen: the dialog pictures of every language, each under its own tag.\n";
    bool ok = true;
    Image english;
    Image englishEnding;
    Image englishFresh;
    for (const Language& language : Languages()) {
        const DialogPictures p = DrawDialogPictures(language, fits);
        const std::string folder = language.code[0] ? dir + "/" + language.code : dir;
        const std::string prefix = language.code[0] ? std::string(language.code) + "/" : std::string();
        if (language.code[0]) std::filesystem::create_directories(folder);
        ok &= WriteBmp(folder + "/AboutDialogBkg.bmp", p.about);
        ok &= WriteBmp(folder + "/OneTimeDirectionsDialogBkg.bmp", p.directions);
        ok &= WriteBmp(folder + "/EndingScrnDialogBkg.bmp", p.ending);
        ok &= WriteBmp(folder + "/SleepyWordsBkg.bmp", p.sleepyWords);
        ok &= WriteBmp(folder + "/GrownUpsWordsBkg.bmp", p.grownUpsWords);
        char tag[64];
        std::snprintf(tag, sizeof tag, "\nLANGUAGE 0x%02X, 0x%02X\n", language.languageId & 0x3FF,
                      language.languageId >> 10);
        script += tag;
        for (const char* name : {"AboutDialogBkg", "OneTimeDirectionsDialogBkg", "EndingScrnDialogBkg", "SleepyWordsBkg",
                                 "GrownUpsWordsBkg"})
            script += std::string(name) + " BITMAP \"" + prefix + name + ".bmp\"\n";
        // The fresh start's yes-or-no picture (FreshStart.cpp).
        const Image fresh =
            DrawFreshStartPicture(language, [&](const TextFit& fit) { fits.Add(language, "fresh", fit); });
        ok &= WriteBmp(folder + "/" + freshStartPicture + ".bmp", fresh);
        script += std::string(freshStartPicture) + " BITMAP \"" + prefix + freshStartPicture + ".bmp\"\n";
        if (!language.code[0]) englishFresh = fresh;
        if (!language.code[0]) {
            english = p.about;
            englishEnding = p.ending;
        }
    }
    // The button faces carry no words: one set for every language, cut from the English
    // pictures they sit on.
    // Each where the game's dialog puts its button (game/ids/DialogLayout.h).
    auto face = [](const Image& under, const DialogPlace& p, bool pushed, const char* text, uint32_t colour) {
        return ButtonOver(under, p.buttonX, p.buttonY, p.buttonWidth, p.buttonHeight, pushed, text, colour);
    };
    ok &= WriteBmp(dir + "/OKButtonUp.bmp", face(english, okDialogPlace, false, "OK", 0x4CB944));
    ok &= WriteBmp(dir + "/OKButtonDown.bmp", face(english, okDialogPlace, true, "OK", 0x4CB944));
    ok &= WriteBmp(dir + "/QuitButtonUp.bmp", face(englishEnding, quitDialogPlace, false, "quit", 0xE8504A));
    ok &= WriteBmp(dir + "/QuitButtonDown.bmp", face(englishEnding, quitDialogPlace, true, "quit", 0xE8504A));
    ok &= WriteBmp(dir + "/SleepyDialogBkg.bmp", SleepyScene());
    ok &= WriteBmp(dir + "/" + yesButtonUp + ".bmp", FreshStartButtonFace(englishFresh, true, false));
    ok &= WriteBmp(dir + "/" + yesButtonDown + ".bmp", FreshStartButtonFace(englishFresh, true, true));
    ok &= WriteBmp(dir + "/" + noButtonUp + ".bmp", FreshStartButtonFace(englishFresh, false, false));
    ok &= WriteBmp(dir + "/" + noButtonDown + ".bmp", FreshStartButtonFace(englishFresh, false, true));
    ok &= WriteGrownUpsPictures(dir);
    ok &= WriteFile(dir + "/DialogLanguages.rc", std::vector<uint8_t>(script.begin(), script.end()));
    ok &= WriteFile(dir + "/text-fit.txt", std::vector<uint8_t>(fits.lines.begin(), fits.lines.end()));
    return ok;
}
