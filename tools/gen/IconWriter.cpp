/*
 * Builds a Windows icon or cursor file in memory and writes it in one go. WriteIconFile encodes
 * all the images first, because the directory ahead of them states their sizes and offsets, then
 * puts out header, directory and image data in that order.
 */
#include "IconWriter.h"

#include <cstdio>

namespace {

// Low byte first, whatever the byte order of the machine.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

// The image data of one entry: a BITMAPINFOHEADER of double height, the 32-bit
// colour rows bottom-up, then the 1-bit AND mask (set where the pixel is transparent).
std::vector<uint8_t> EncodeEntry(const IconImage& img) {
    std::vector<uint8_t> out;
    const int n = img.size;
    Put32(out, 40);
    Put32(out, n);
    Put32(out, 2 * n);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; ++x) {
            // Low byte first turns 0xAARRGGBB into the order blue, green, red, alpha. The image
            // must hold size * size pixels, as nothing checks it here.
            uint32_t p = img.argb[y * n + x];
            out.push_back(p & 0xFF);
            out.push_back((p >> 8) & 0xFF);
            out.push_back((p >> 16) & 0xFF);
            out.push_back(p >> 24);
        }
    // Mask rows are padded to 32 bits: 48 pixels take 8 bytes, of which 6 carry bits.
    const int maskStride = ((n + 31) / 32) * 4;
    for (int y = n - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskStride, 0);
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Alpha below 128
        // counts as transparent.
        for (int x = 0; x < n; ++x)
            if ((img.argb[y * n + x] >> 24) < 128) row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

bool WriteIconFile(const std::string& path, const std::vector<IconImage>& images, bool isCursor) {
    std::vector<uint8_t> out;
    Put16(out, 0);
    Put16(out, isCursor ? 2 : 1);
    Put16(out, static_cast<uint16_t>(images.size()));
    std::vector<std::vector<uint8_t>> bodies;
    for (const IconImage& img : images) bodies.push_back(EncodeEntry(img));
    // The header takes 6 bytes and each directory entry 16, so with three images the first data
    // starts at 54.
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const IconImage& img = images[i];
        // The size has a single byte, in which 0 stands for 256.
        out.push_back(img.size >= 256 ? 0 : img.size);
        out.push_back(img.size >= 256 ? 0 : img.size);
        out.push_back(0);
        out.push_back(0);
        // A cursor keeps its hot spot where an icon has its planes and bits per pixel.
        Put16(out, isCursor ? img.hotX : 1);
        Put16(out, isCursor ? img.hotY : 32);
        Put32(out, static_cast<uint32_t>(bodies[i].size()));
        Put32(out, offset);
        offset += static_cast<uint32_t>(bodies[i].size());
    }
    for (const auto& body : bodies) out.insert(out.end(), body.begin(), body.end());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}
