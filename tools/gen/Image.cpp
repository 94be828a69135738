/*
 * Turns Images into 24-bit bitmap files and moves pixels between Image and cairo surfaces. WriteB2
 * and WriteBmp share Encode and differ in the signature and in how transparent pixels are written.
 * An Image holds plain colours while cairo's are premultiplied by alpha, so FromSurface divides
 * the alpha out again.
 */
#include "Image.h"

#include <cstdio>

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

std::vector<uint8_t> Encode(const Image& image, bool gameFormat) {
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 and takes 16.
    const int stride = (3 * image.width + 3) & ~3;
    const uint32_t pixelBytes = uint32_t(stride) * image.height;
    std::vector<uint8_t> out;
    out.reserve(54 + pixelBytes);
    out.push_back('B');
    out.push_back(gameFormat ? '2' : 'M');
    Put32(out, 54 + pixelBytes);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, image.width);
    Put32(out, image.height);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, pixelBytes);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // Rows go out bottom-up, which a positive height in the header means.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            // In the game's format the key colour marks transparency, so an opaque pixel that
            // happens to have it is shifted to 0xFE00FF and stays visible. The plain format makes
            // the same shift.
            uint32_t c = image.At(x, y);
            if (gameFormat && !image.IsOpaque(x, y)) c = colourKey;
            else if (c == colourKey) c = 0xFE00FF;
            out.push_back(c & 0xFF);
            out.push_back((c >> 8) & 0xFF);
            out.push_back((c >> 16) & 0xFF);
        }
        for (int pad = 3 * image.width; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace

// The rectangle is not clamped to `src`; the coordinates go to At as they are.
Image Crop(const Image& src, int x0, int y0, int w, int h) {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.Set(x, y, src.At(x0 + x, y0 + y));
    return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and the result of fclose counts as well,
    // because buffered bytes may fail only then.
    return std::fclose(f) == 0 && ok;
}

bool WriteB2(const std::string& path, const Image& image) { return WriteFile(path, Encode(image, true)); }

bool WriteBmp(const std::string& path, const Image& image) { return WriteFile(path, Encode(image, false)); }

cairo_surface_t* NewSurface(int w, int h) { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h); }

uint32_t SurfacePixel(cairo_surface_t* s, int x, int y) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Outside the surface a pixel reads as fully transparent, so callers may look past the edges.
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are found by cairo's stride, which may exceed 4 * w. This does not flush; FromSurface
    // does so before it reads.
    return *reinterpret_cast<const uint32_t*>(data + size_t(y) * cairo_image_surface_get_stride(s) + 4 * x);
}

int AlphaAt(cairo_surface_t* s, int x, int y) { return SurfacePixel(s, x, y) >> 24; }

Image FromSurface(cairo_surface_t* s, int x0, int y0, int w, int h) {
    cairo_surface_flush(s);
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = SurfacePixel(s, x0 + x, y0 + y);
            const uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Half of a is added to round to nearest: alpha 128 with a stored red of 64 gives
            // (16320 + 64) / 128 = 128. Alpha 0 is left out, as it would divide by zero. The alpha
            // itself is not handed on to the Image.
            if (a != 0 && a != 255) {  // undo the premultiplication
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            image.Set(x, y, (r << 16) | (g << 8) | b);
        }
    return image;
}

// The caller owns the surface and has to destroy it.
cairo_surface_t* ToSurface(const Image& image) {
    cairo_surface_t* s = NewSurface(image.width, image.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Pixels are either fully opaque or 0, so their premultiplied form equals the plain colour and
    // needs no arithmetic.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            *reinterpret_cast<uint32_t*>(data + size_t(y) * stride + 4 * x) =
                image.IsOpaque(x, y) ? 0xFF000000u | image.At(x, y) : 0u;
    // Cairo has to be told of pixels written past it, or it may go on using what it had cached.
    cairo_surface_mark_dirty(s);
    return s;
}
