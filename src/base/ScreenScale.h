#pragma once

// How the game's fixed-size picture sits in a window client area of any size: scaled by
// the largest factor that fits, centred, with plain bars on the two sides left over.
// Plain arithmetic, so tests reach every rounding. Each client pixel of the picture
// shows one game pixel, the one under its centre; a pointer position maps to the game
// pixel that the client pixel under it shows, and a game rectangle maps to exactly the
// client pixels showing its pixels, so areas drawn one by one tile the whole picture.

#include <windows.h>

#include <vector>

class ScreenScale {
public:
    // The game picture in a client of its own size: nothing is scaled.
    ScreenScale(int gameWidth, int gameHeight);
    ScreenScale(int gameWidth, int gameHeight, int clientWidth, int clientHeight);

    // True when the client is the game's size: game and client pixels are the same.
    bool IsIdentity() const;
    int GameWidth() const { return gameWidth; }
    int GameHeight() const { return gameHeight; }
    int ClientWidth() const { return clientWidth; }
    int ClientHeight() const { return clientHeight; }
    // Where the picture lies in the client.
    const RECT& Picture() const { return picture; }
    // The parts of the client the picture leaves, none of them empty; returns how many
    // (at most 4, in practice 0 or 2).
    int Bars(RECT bars[4]) const;

    // The game point the pointer at client (x, y) is over; outside the picture it goes on
    // at the same rate, as a captured drag may leave the picture.
    POINT ToGame(int x, int y) const;
    // The client pixels that show the game pixels of r (r need not lie inside the game).
    RECT ToClient(const RECT& r) const;
    // The game column (row) that client column x (row y) of the picture shows, x counted
    // from the picture's left (y from its top); only for pixels inside the picture.
    int SourceColumn(int x) const { return columns[x]; }
    int SourceRow(int y) const { return rows[y]; }
    // All of the picture's source columns, SourceColumn(0) first.
    const int* SourceColumns() const { return columns.data(); }

private:
    int ClientEdge(int game, int gameSize, int pictureSize) const;
    int GameOf(int client, int gameSize, int pictureSize) const;

    int gameWidth, gameHeight;
    int clientWidth, clientHeight;
    RECT picture;
    std::vector<int> columns;
    std::vector<int> rows;
};

// The outer size of a window whose client shows the whole game picture as large as fits
// in the given area (a work area), for a frame that adds frameWidth x frameHeight around
// the client; the client keeps the game's shape. The size is never below one game pixel
// per client pixel of a quarter of the game, so a tiny area still gets a usable window.
SIZE FittedWindowSize(int gameWidth, int gameHeight, int areaWidth, int areaHeight,
                      int frameWidth, int frameHeight);
