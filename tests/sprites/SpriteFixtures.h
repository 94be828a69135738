#pragma once

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "imaging/CDIBImage.h"
#include "sprites/CDirtyRectSink.h"
#include "sprites/CSpriteObserver.h"
#include "support/BitmapFiles.h"

// Small pictures and recorders shared by the sprite tests.

const int32_t kMagenta = 0xFF00FF;
const int32_t kRed = 0x0000FF;
const int32_t kGreen = 0x00FF00;
const int32_t kBlue = 0xFF0000;
const int32_t kGrey = 0x808080;

inline void PutPixel(CDIBImage& image, int x, int y, int32_t colour) {
    fixtures::PutColour(image.PixelAddress(x, y), colour);
}

inline int32_t PixelAt(const CDIBImage& image, int x, int y) {
    const unsigned char* p = image.PixelAddress(x, y);
    return p[2] | p[1] << 8 | p[0] << 16;
}

// Gives image the size w x h, every pixel of one colour.
inline void Paint(CDIBImage& image, int w, int h, int32_t colour) {
    image.Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) PutPixel(image, x, y, colour);
}

// The picture as rows of characters, one per pixel, from a legend of colours.
inline std::vector<std::string> Picture(const CDIBImage& image,
                                        const std::vector<std::pair<char, int32_t>>& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.GetHeight(); ++y) {
        std::string row;
        for (int x = 0; x < image.GetWidth(); ++x) {
            char c = '?';
            for (const auto& entry : legend)
                if (entry.second == PixelAt(image, x, y)) c = entry.first;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

inline bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::string Show(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Writes image as one of the game's bitmap files ("B2", 24 bits, pixels at offset 54);
// with append it goes after what the file already holds.
inline void WriteBitmapFile(const std::string& path, const CDIBImage& image, bool append = false) {
    const unsigned char* pixels = image.GetPixels();
    const Bytes file = fixtures::Bitmap24(image.GetWidth(), image.GetHeight(),
                                          Bytes(pixels, pixels + image.GetPixelBytes()));
    std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

struct Notification {
    CSprite* sprite;
    int flags;
    RECT rect;
    bool hasSecond;
    RECT second;
};

class RecordingObserver : public CSpriteObserver {
public:
    void SpriteChanged(CSprite* sprite, int flags, const RECT& rect, const RECT* second) override {
        calls.push_back({sprite, flags, rect, second != nullptr, second ? *second : RECT{}});
    }
    std::vector<Notification> calls;
};

class RecordingSink : public CDirtyRectSink {
public:
    void AddDirtyRect(const RECT& rect) override { rects.push_back(Show(rect)); }
    std::vector<std::string> rects;
};
