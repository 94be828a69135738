#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A square 32-bit picture, rows top to bottom, each pixel 0xAARRGGBB.
struct IconImage {
    int size = 0;
    std::vector<uint32_t> argb;
    int hotX = 0, hotY = 0;  // used only for cursors
};

// Writes a Windows .ico (isCursor false) or .cur file holding the given images.
bool WriteIconFile(const std::string& path, const std::vector<IconImage>& images, bool isCursor);
