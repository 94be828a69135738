#pragma once

#include <cstdint>
#include <cstring>

// The game's bitmap files are BMP files with their own two-character signature "B2"
// instead of "BM"; everything after it is the usual little-endian layout.
namespace BitmapFile {

const int32_t kFileHeaderBytes = 14;   // signature, file size, reserved, pixel offset
const int32_t kInfoHeaderBytes = 40;   // BITMAPINFOHEADER
const int32_t kPixelOffsetField = 10;  // within the file header

inline bool HasSignature(const unsigned char* fileHeader) {
    return fileHeader[0] == 'B' && fileHeader[1] == '2';
}

inline int32_t ReadInt32(const unsigned char* bytes) {
    return static_cast<int32_t>(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 |
                                uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
}

// The one pixel format the game draws: one plane of 24-bit pixels, uncompressed, under
// a 40-byte header. Other headers would be handed on to GDI, which sizes and reads
// pixels and colour tables by them, while the blits assume 3 bytes a pixel.
inline bool IsDrawableFormat(uint32_t headerSize, uint16_t planes, uint16_t bitsPerPixel,
                             uint32_t compression) {
    return headerSize == uint32_t(kInfoHeaderBytes) && planes == 1 && bitsPerPixel == 24 &&
           compression == 0;
}

// Size of a pixel array of `rows` rows of `rowBytes` bytes, or -1 when either is not
// positive or the product does not fit a signed 32-bit count. The factors come from the
// file, so they are bounded before they are multiplied.
inline int32_t PixelArrayBytes(int64_t rowBytes, int64_t rows) {
    if (rowBytes <= 0 || rows <= 0 || rowBytes > INT32_MAX || rows > INT32_MAX / rowBytes)
        return -1;
    return static_cast<int32_t>(rowBytes * rows);
}

}  // namespace BitmapFile
