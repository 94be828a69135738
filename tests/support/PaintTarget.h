#pragma once

#include <windows.h>

#include <cstdint>

// A 32-bit top-down DIB section selected into a memory DC, filled with one colour:
// whatever is painted into `dc` can be read back exactly. Colours are colour values
// (red + 256 green + 65536 blue).
class PaintTarget {
public:
    PaintTarget(int32_t width, int32_t height, int32_t background) : width(width), height(height) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(nullptr);
        void* memory = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
        bits = static_cast<uint32_t*>(memory);
        previous = SelectObject(dc, bitmap);
        for (int32_t i = 0; i < width * height; ++i) bits[i] = ToPixel(background);
    }
    ~PaintTarget() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    PaintTarget(const PaintTarget&) = delete;
    PaintTarget& operator=(const PaintTarget&) = delete;

    static uint32_t ToPixel(int32_t colour) {
        return uint32_t(colour & 0xFF) << 16 | (colour & 0xFF00) | uint32_t(colour) >> 16;
    }
    // Colour value at (x, y).
    int32_t At(int32_t x, int32_t y) const {
        const uint32_t p = bits[y * width + x];
        return int32_t((p >> 16 & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16);
    }

    const int32_t width, height;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    uint32_t* bits = nullptr;
};
