#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

// A 24-bit picture with a one-bit mask, the form every game image ends in: pixels are
// 0xRRGGBB, and a pixel that is not opaque is written as the colour key 0xFF00FF.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    std::vector<uint8_t> opaque;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgb(size_t(w) * h, 0), opaque(size_t(w) * h, 0) {}
    uint32_t& At(int x, int y) { return rgb[size_t(y) * width + x]; }
    uint32_t At(int x, int y) const { return rgb[size_t(y) * width + x]; }
    bool IsOpaque(int x, int y) const { return opaque[size_t(y) * width + x] != 0; }
    void Set(int x, int y, uint32_t c) {
        rgb[size_t(y) * width + x] = Quantise(c);
        opaque[size_t(y) * width + x] = 1;
    }
    // Colours keep 5 bits per channel: the pictures look the same, repeat far more often
    // and so zip to a fraction of the size, and no opaque pixel can be the colour key.
    static uint32_t Quantise(uint32_t c) { return c & 0xF8F8F8; }
};

const uint32_t colourKey = 0xFF00FF;

// The opaque w x h part of an image at (x, y).
Image Crop(const Image& src, int x, int y, int w, int h);

// Writes the game's bitmap format: "B2", 24 bits per pixel, pixels at offset 54, rows
// bottom-up. Transparent pixels become the key; an opaque pixel that happens to be the
// key colour is nudged so it stays visible.
bool WriteB2(const std::string& path, const Image& image);
// The same picture as a standard .bmp (for the resource compiler). All pixels opaque.
bool WriteBmp(const std::string& path, const Image& image);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Cairo surfaces <-> images. Pixels of the surface are premultiplied ARGB.
cairo_surface_t* NewSurface(int w, int h);
// Every pixel of the surface region at (x, y) becomes opaque in a new image.
Image FromSurface(cairo_surface_t* s, int x, int y, int w, int h);
uint32_t SurfacePixel(cairo_surface_t* s, int x, int y);  // premultiplied ARGB
cairo_surface_t* ToSurface(const Image& image);           // transparent where not opaque

// A surface's alpha at a pixel, 0 to 255 (0 outside).
int AlphaAt(cairo_surface_t* s, int x, int y);

// A w x h picture drawn by draw(cr) on a fresh transparent surface, every pixel then opaque.
template <typename F>
Image DrawPicture(int w, int h, F draw) {
    cairo_surface_t* s = NewSurface(w, h);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    Image out = FromSurface(s, 0, 0, w, h);
    cairo_surface_destroy(s);
    return out;
}
