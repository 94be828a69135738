#pragma once

#include <functional>
#include <string>

#include <windows.h>

// Files and a window for the document and view tests: game-format images written
// into a scratch folder that stands in for the game's directory.
namespace boardfixture {

// colour = red + 256 * green + 65536 * blue of pixel (x, y), y counted from the top.
typedef std::function<int(int x, int y)> PixelFunction;

// Writes a 24-bit "B2" bitmap file.
void WriteImage(const std::string& path, int width, int height, const PixelFunction& pixel);

// A colour unique to a sprite identifier, never the transparent magenta.
int IdColour(int id);

// Makes a scratch game directory with the board background, the button and label
// strips and the piece images of every piece of the given pages; points the captured
// current directory at it. Piece images are w x h of their id's colour with a
// transparent (magenta) top-left quarter; the background is a gradient.
std::string MakeGameDirectory(const std::string& name, std::initializer_list<int> pages,
                              int pieceWidth = 40, int pieceHeight = 30);

// The colour the fixture background has at (x, y).
int BackgroundColour(int x, int y);

// A hidden screen-sized window (MakeHiddenWindow) for device contexts and mouse capture.
HWND MakeWindow();

}  // namespace boardfixture
