/*
 * Puts a game-sized picture on a window whose client has another size, by way of two 32-bit
 * surfaces: one that is drawn into, and one of the client's size that the kernel fills and BitBlt
 * copies from. BackSurface makes both on first need and returns null when unscaled or out of
 * memory. Present, PresentFrom and DrawChild call it first, because ScaleIntoClient writes through
 * client.pixels unchecked.
 */
#include "imaging/CPresentation.h"

#include "base/Log.h"
#include "base/ScopedHandles.h"
#include "game/ids/ScreenSize.h"

CPresentation& CPresentation::Instance() {
    static CPresentation presentation(screenWidth, screenHeight);
    return presentation;
}

CPresentation::CPresentation(int gameWidth, int gameHeight)
    : kernel(ScreenScale(gameWidth, gameHeight)) {}

CPresentation::~CPresentation() { DeleteSurfaces(); }

bool CPresentation::SetClientSize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const ScreenScale& scale = Scale();
    if (width == scale.ClientWidth() && height == scale.ClientHeight()) return false;
    // scale refers into kernel, so the new kernel is built whole from the old game size before the
    // assignment overwrites it.
    kernel = ScaleKernel(ScreenScale(scale.GameWidth(), scale.GameHeight(), width, height));
    // The client surface follows the client's size; the back surface keeps the game's.
    Delete(client);
    if (!IsScaled()) DeleteSurfaces();
    // A new size gives the surfaces another try after a failure.
    failed = false;
    return true;
}

// A top-down 32-bit DIB section held in a memory context for its whole life.
bool CPresentation::Make(Surface32& s, int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // The minus sign puts the top row first in memory, as the positive strides used for both
    // surfaces require.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    s.bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    s.pixels = static_cast<uint32_t*>(bits);
    if (s.bitmap.Get() && bits) s.dc = ScopedMemoryDC(nullptr);
    s.selection = ScopedSelectObject(s.dc.Get(), s.bitmap.Get());
    s.width = width;
    s.height = height;
    // The context is made only when bitmap and bits exist, so this one test covers all three.
    if (s.dc.Get()) return true;
    Delete(s);
    return false;
}

void CPresentation::Delete(Surface32& s) {
    // GDI does not delete a bitmap still selected into a context, so the selection ends first.
    s.selection.Reset();
    s.dc.Reset();
    s.bitmap.Reset();
    s.pixels = nullptr;
    s.width = s.height = 0;
}

void CPresentation::DeleteSurfaces() {
    Delete(game);
    Delete(client);
}

bool CPresentation::MakeSurfaces() {
    const ScreenScale& scale = Scale();
    // After a resize that stays scaled, the back surface still exists with its drawn pixels, and
    // just the client one is made.
    if (!game.dc.Get() && !Make(game, scale.GameWidth(), scale.GameHeight())) return false;
    if (!client.dc.Get() && !Make(client, scale.ClientWidth(), scale.ClientHeight())) return false;
    return true;
}

HDC CPresentation::BackSurface() {
    if (!IsScaled() || failed) return nullptr;
    if (!MakeSurfaces()) {
        LogMessage("CPresentation::BackSurface: no memory for the scaled picture.");
        DeleteSurfaces();
        // Later calls now return null at once instead of trying and logging at each drawing, until
        // SetClientSize sees a change.
        failed = true;
        return nullptr;
    }
    return game.dc.Get();
}

HDC CPresentation::Surface(HDC windowDC) {
    HDC surface = BackSurface();
    return surface ? surface : windowDC;
}

SourceRows CPresentation::BackRows() const {
    return SourceRows{reinterpret_cast<const unsigned char*>(game.pixels), 4 * game.width, 4};
}

RECT CPresentation::ScaleIntoClient(const SourceRows& picture, const RECT& area) {
    const ScreenScale& scale = Scale();
    RECT whole = {0, 0, scale.GameWidth(), scale.GameHeight()}, clipped;
    // The empty rectangle makes the callers skip their BitBlt.
    if (!IntersectRect(&clipped, &area, &whole)) return RECT{0, 0, 0, 0};
    const RECT to = scale.ToClient(clipped);
    // GDI may still be drawing into the picture, or reading the client surface.
    GdiFlush();
    kernel.Copy(picture, PixelRows{client.pixels, client.width}, to);
    return to;
}

void CPresentation::CopyToWindow(HDC windowDC, const RECT& to) {
    if (to.right > to.left && to.bottom > to.top)
        BitBlt(windowDC, to.left, to.top, to.right - to.left, to.bottom - to.top,
               client.dc.Get(), to.left, to.top, SRCCOPY);
}

void CPresentation::Present(HDC windowDC, const RECT& area) {
    if (!BackSurface() || !windowDC) return;
    CopyToWindow(windowDC, ScaleIntoClient(BackRows(), area));
}

void CPresentation::PresentFrom(const SourceRows& picture, HDC windowDC, const RECT& area) {
    // Needed even though the picture comes from elsewhere: this call also makes the client
    // surface.
    if (!BackSurface() || !windowDC) return;
    CopyToWindow(windowDC, ScaleIntoClient(picture, area));
}

void CPresentation::CopyScaled(HDC childDC, const RECT& area) {
    // The child covers exactly ToClient(area); what of it the game does not cover stays.
    const RECT cover = Scale().ToClient(area);
    // Clipping can move the corner: with cover.left at -20 and to.left at 0, the pixels belong at
    // x = 20 of the child.
    const RECT to = ScaleIntoClient(BackRows(), area);
    if (to.right > to.left && to.bottom > to.top)
        BitBlt(childDC, to.left - cover.left, to.top - cover.top, to.right - to.left,
               to.bottom - to.top, client.dc.Get(), to.left, to.top, SRCCOPY);
}

void CPresentation::PaintBars(HDC windowDC, COLORREF colour) {
    if (!IsScaled() || !windowDC) return;
    RECT bars[4];
    const int n = Scale().Bars(bars);
    if (n == 0) return;
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    for (int i = 0; i < n; ++i) FillRect(windowDC, &bars[i], brush.Get());
}
