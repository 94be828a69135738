#pragma once

// The last step of every drawing: putting the game's fixed-size picture on the main
// window. When the window's client is the game's size (the display mode switch worked)
// the game draws straight into the window and this does nothing. Otherwise the game
// draws into a game-sized back surface (the board view keeps its own composed picture
// instead), and each area drawn is scaled from there into a client-sized surface and
// copied to the window, centred between plain bars (ScreenScale).
// Child windows that show part of the picture (the buttons) get the same scaled pixels
// of their area, so they look and hit exactly where the picture shows them.

#include <windows.h>

#include <cstdint>

#include "base/ScopedHandles.h"
#include "base/ScreenScale.h"
#include "imaging/ScaleArea.h"

class CPresentation {
public:
    // The process-wide one, unscaled until the main window reports its client size.
    static CPresentation& Instance();
    CPresentation(int gameWidth, int gameHeight);
    ~CPresentation();
    CPresentation(const CPresentation&) = delete;
    CPresentation& operator=(const CPresentation&) = delete;

    // The main window's client is now width x height; sizes of 0 (a minimised window)
    // keep the scale as it was. True when the scale changed.
    bool SetClientSize(int width, int height);
    const ScreenScale& Scale() const { return kernel.Scale(); }
    bool IsScaled() const { return !Scale().IsIdentity(); }

    // Where the game draws its picture in game coordinates: windowDC itself when
    // unscaled, otherwise the back surface (windowDC too if that could not be made).
    HDC Surface(HDC windowDC);
    // Shows the game area just drawn into Surface(windowDC) on the window.
    void Present(HDC windowDC, const RECT& area);
    // Shows a game area of another game-sized picture that holds what the window shows
    // there (the board view's own), without copying it into the back surface first.
    // What is drawn later through Surface() over that area must cover it whole.
    void PresentFrom(const SourceRows& picture, HDC windowDC, const RECT& area);
    // Fills the window's bars with colour (a COLORREF); nothing when unscaled.
    void PaintBars(HDC windowDC, COLORREF colour);
    // Draws a child window that covers the game area `area` (placed at ToClient(area)):
    // draw(dc, x, y) draws its face with its top-left at (x, y) of dc. Unscaled that is
    // the child's own context at (0, 0); scaled, the back surface at the area's corner,
    // and the child then shows the scaled pixels of the area.
    template <class Draw>
    void DrawChild(HDC childDC, const RECT& area, Draw draw) {
        HDC surface = BackSurface();
        if (!surface) {
            draw(childDC, 0, 0);
            return;
        }
        draw(surface, area.left, area.top);
        CopyScaled(childDC, area);
    }

    // Where a window covering the game area r lies in the client.
    RECT ToClient(const RECT& r) const { return Scale().ToClient(r); }
    POINT ToGame(int x, int y) const { return Scale().ToGame(x, y); }

private:
    // The back surface's context when scaled and it could be made, else null.
    HDC BackSurface();
    bool MakeSurfaces();
    void DeleteSurfaces();
    // Scales the game area of a game-sized picture into the client surface; returns
    // the area's client rectangle.
    RECT ScaleIntoClient(const SourceRows& picture, const RECT& area);
    SourceRows BackRows() const;
    void CopyToWindow(HDC windowDC, const RECT& to);
    // Puts the scaled pixels of the game area at (0, 0) of a child's context.
    void CopyScaled(HDC childDC, const RECT& area);

    ScaleKernel kernel;
    // The section, the context holding it and its selection, ended in the reverse order.
    struct Surface32 {
        ScopedGdiObject<HBITMAP> bitmap;
        ScopedMemoryDC dc;
        ScopedSelectObject selection;
        uint32_t* pixels = nullptr;
        int width = 0, height = 0;
    };
    static bool Make(Surface32& s, int width, int height);
    static void Delete(Surface32& s);
    Surface32 game;
    Surface32 client;
    bool failed = false;  // logged once; the picture is then drawn unscaled
};
