#pragma once
#include <string>

#include "Image.h"

// The board background (m0011), also the ground every board image is blended with.
Image RenderBoardBackground();
// The title picture (m0008), which the play button sits on.
Image RenderTitlePicture();

// Writes m0001-m0006 and m0008-m0011 into the data folder.
bool WriteScreens(const Image& board, const Image& title, const std::string& data2);

// Draws a rounded picture button face with an icon ("play", "quit", "info", "prev",
// "next", "clear", or a text) into (x, y, w, h); pushed faces look pressed in.
void DrawButtonFace(cairo_t* cr, double x, double y, double w, double h, bool pushed, const char* icon,
                    uint32_t colour);
