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

}  // namespace BitmapFile
