/*
 * Fits the game picture into a client area with whole-number arithmetic and converts between the
 * two pixel grids. The constructor settles the picture's rectangle and fills the source tables
 * from it. GameOf and ClientEdge are two sides of one rule, the pixel centre, so a change of
 * rounding in one needs the matching change in the other.
 */
#include "base/ScreenScale.h"

#include <algorithm>
#include <cstdint>

namespace {

// Division rounding toward minus infinity (the pointer may lie left of the picture).
int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division drops the fraction toward zero, so an inexact negative quotient comes out one
    // too high: -1 / 2 gives 0, corrected to -1.
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

ScreenScale::ScreenScale(int gameWidth, int gameHeight)
    : ScreenScale(gameWidth, gameHeight, gameWidth, gameHeight) {}

ScreenScale::ScreenScale(int gw, int gh, int cw, int ch)
    : gameWidth(std::max(1, gw)),
      gameHeight(std::max(1, gh)),
      clientWidth(std::max(1, cw)),
      clientHeight(std::max(1, ch)),
      picture{0, 0, 0, 0} {
    const int64_t G = gameWidth, H = gameHeight, W = clientWidth, C = clientHeight;
    int64_t pw, ph;
    // W / G <= C / H, multiplied out to avoid fractions. A 1024 x 768 game in 1920 x 1080 fails
    // the test, so the height decides: ph is 1080, pw 1440 and left 240.
    if (W * H <= C * G) {  // the width decides; the height is rounded to the nearest pixel
        pw = W;
        ph = std::max<int64_t>(1, std::min<int64_t>(C, (2 * W * H + G) / (2 * G)));
    } else {
        ph = C;
        pw = std::max<int64_t>(1, std::min<int64_t>(W, (2 * C * G + H) / (2 * H)));
    }
    // An odd leftover pixel goes to the right or bottom bar.
    picture.left = static_cast<LONG>((W - pw) / 2);
    picture.top = static_cast<LONG>((C - ph) / 2);
    picture.right = static_cast<LONG>(picture.left + pw);
    picture.bottom = static_cast<LONG>(picture.top + ph);
    columns.resize(size_t(pw));
    rows.resize(size_t(ph));
    for (int x = 0; x < pw; ++x) columns[x] = GameOf(x, gameWidth, int(pw));
    for (int y = 0; y < ph; ++y) rows[y] = GameOf(y, gameHeight, int(ph));
}

bool ScreenScale::IsIdentity() const {
    return clientWidth == gameWidth && clientHeight == gameHeight;
}

int ScreenScale::Bars(RECT bars[4]) const {
    const RECT candidates[4] = {{0, 0, picture.left, clientHeight},
                                {picture.right, 0, clientWidth, clientHeight},
                                {picture.left, 0, picture.right, picture.top},
                                {picture.left, picture.bottom, picture.right, clientHeight}};
    int n = 0;
    // The side bars take the full height and the others only the picture's width, so no corner is
    // covered twice.
    for (const RECT& r : candidates)
        if (r.left < r.right && r.top < r.bottom) bars[n++] = r;
    return n;
}

// The game pixel under the centre of client pixel d (counted from the picture's edge).
int ScreenScale::GameOf(int d, int gameSize, int pictureSize) const {
    // The centre d + 1/2 is doubled to stay whole. Four game pixels shown on six client pixels
    // give 0, 1, 1, 2, 3, 3.
    return static_cast<int>(FloorDiv((2 * int64_t(d) + 1) * gameSize, 2 * int64_t(pictureSize)));
}

// The first client pixel (from the picture's edge) that shows game pixel g or a later one.
int ScreenScale::ClientEdge(int g, int gameSize, int pictureSize) const {
    // The smallest d for which GameOf(d) >= g. With four game pixels on six, g = 2 gives 20 / 8,
    // rounded up to 3.
    return static_cast<int>(
        CeilDiv(2 * int64_t(g) * pictureSize - gameSize, 2 * int64_t(gameSize)));
}

POINT ScreenScale::ToGame(int x, int y) const {
    return POINT{GameOf(x - picture.left, gameWidth, picture.right - picture.left),
                 GameOf(y - picture.top, gameHeight, picture.bottom - picture.top)};
}

RECT ScreenScale::ToClient(const RECT& r) const {
    const int pw = picture.right - picture.left, ph = picture.bottom - picture.top;
    // Right and bottom are exclusive and use the same edge rule, so neighbouring rectangles meet
    // without gap or overlap.
    return RECT{picture.left + ClientEdge(r.left, gameWidth, pw),
                picture.top + ClientEdge(r.top, gameHeight, ph),
                picture.left + ClientEdge(r.right, gameWidth, pw),
                picture.top + ClientEdge(r.bottom, gameHeight, ph)};
}

SIZE FittedWindowSize(int gameWidth, int gameHeight, int areaWidth, int areaHeight,
                      int frameWidth, int frameHeight) {
    const ScreenScale fit(gameWidth, gameHeight, std::max(1, areaWidth - frameWidth),
                          std::max(1, areaHeight - frameHeight));
    const RECT& p = fit.Picture();
    const LONG w = std::max<LONG>(p.right - p.left, gameWidth / 4);
    const LONG h = std::max<LONG>(p.bottom - p.top, gameHeight / 4);
    return SIZE{w + frameWidth, h + frameHeight};
}
