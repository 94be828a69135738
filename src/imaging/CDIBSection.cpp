#include "imaging/CDIBSection.h"

#include <algorithm>
#include <new>

#include "base/Log.h"
#include "base/ScopedHandles.h"
#include "imaging/BitmapFile.h"
#include "persistence/CFileBase.h"

namespace {

// The header block is never smaller than a header with a full 256-entry colour table:
// GDI reads a table of 2^depth entries after the header whatever the file held, and
// missing entries then read as black instead of from beyond the block.
const int32_t kSmallestBlock = BitmapFile::kInfoHeaderBytes + 256 * sizeof(RGBQUAD);

}  // namespace

CDIBSection::CDIBSection() : pixels(nullptr), header(nullptr), pixelBytes(0) {}

CDIBSection::~CDIBSection() { Clear(); }

void CDIBSection::Clear() {
    bitmap.Reset();
    delete[] header;
    header = nullptr;
    pixels = nullptr;
}

int CDIBSection::ComputeMetrics() {
    if (!header) return 0;
    const BITMAPINFOHEADER& info = *reinterpret_cast<BITMAPINFOHEADER*>(header);
    if (info.biSize != DWORD(BitmapFile::kInfoHeaderBytes)) {
        LogMessage("CDIBSection::ComputeMetrics: Not a valid Windows bitmap -- probably an "
                   "OS/2 bitmap\n");
        return 0;
    }
    // The row length fits 64 bits for any width and depth; sizes that are not positive
    // or do not fit a 32-bit count come out as 0.
    const int64_t rowBytes = (int64_t(info.biWidth) * info.biBitCount + 31) / 32 * 4;
    const int32_t bytes = BitmapFile::PixelArrayBytes(rowBytes, info.biHeight);
    pixelBytes = bytes > 0 ? bytes : 0;
    return 1;
}

int CDIBSection::ReadSection(CFileBase& file, HWND window) {
    Clear();
    unsigned char fileHeader[BitmapFile::kFileHeaderBytes];
    int32_t got = 0;
    file.Read(fileHeader, sizeof(fileHeader), &got);
    if (got < BitmapFile::kFileHeaderBytes) {
        LogMessage("CDIBSection::ReadSection: Bad file read.");
        return 0;
    }
    if (!BitmapFile::HasSignature(fileHeader)) {
        LogMessage("CDIBSection::ReadSection: Not the correct file type.");
        return 0;
    }
    // The header block runs from here to the pixel offset; it must hold a whole header
    // and lie inside the file.
    const int32_t pixelOffset = BitmapFile::ReadInt32(fileHeader + BitmapFile::kPixelOffsetField);
    const int64_t blockBytes = int64_t(pixelOffset) - BitmapFile::kFileHeaderBytes;
    if (blockBytes < BitmapFile::kInfoHeaderBytes ||
        blockBytes > int64_t(file.GetSize()) - file.GetPosition()) {
        LogMessage("CDIBSection::ReadSection: Bad pixel offset.");
        return 0;
    }
    header = new (std::nothrow) unsigned char[std::max<int64_t>(blockBytes, kSmallestBlock)]();
    if (!header) {
        LogMessage("CDIBSection::ReadSection: Out of memory.");
        return 0;
    }
    file.Read(header, static_cast<int32_t>(blockBytes), &got);
    if (got != blockBytes) {
        LogMessage("CDIBSection::ReadSection: Bad file read.");
        return 0;
    }
    BITMAPINFOHEADER& info = *reinterpret_cast<BITMAPINFOHEADER*>(header);
    // With these cleared GDI takes the full colour table of the bit depth.
    info.biXPelsPerMeter = 0;
    info.biYPelsPerMeter = 0;
    info.biClrUsed = 0;
    info.biClrImportant = 0;
    if (info.biCompression != BI_RGB) {
        LogMessage("CDIBSection::ReadSection: Not an uncompressed format.");
        return 0;
    }
    if (!ComputeMetrics()) {
        LogMessage("CDIBSection::ReadSection: BITMAPINFOHEADER size problem.");
        return 0;
    }
    if (!BitmapFile::IsDrawableFormat(info.biSize, info.biPlanes, info.biBitCount,
                                      info.biCompression)) {
        LogMessage("CDIBSection::ReadSection: Not a 24-bit bitmap.");
        return 0;
    }
    if (pixelBytes == 0) {
        LogMessage("CDIBSection::ReadSection: Bad image size.");
        return 0;
    }
    // The section is made only for a pixel array the file holds: its size comes from
    // the header alone, and a few damaged bytes could ask for a gigabyte.
    if (pixelBytes > file.GetSize() - file.GetPosition()) {
        LogMessage("CDIBSection::ReadSection: Bad bitmap image read.");
        return 0;
    }
    ScopedGetDC reference(window);
    bitmap.Reset(CreateDIBSection(reference.Get(), reinterpret_cast<BITMAPINFO*>(header),
                                  DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!pixels) {
        LogMessage("CDIBSection::ReadSection: CreateDIBSection failed.");
        return 0;
    }
    // GDI sized the section by the same row rule, so the read stays inside it.
    file.Read(pixels, pixelBytes, &got);
    if (got < pixelBytes) {
        LogMessage("CDIBSection::ReadSection: Bad bitmap image read.");
        return 0;
    }
    return 1;
}

int CDIBSection::Draw(HDC dc, POINT point, const struct FrameRect* source) {
    if (!header) {
        LogMessage("CDIBSection::Draw: No image to draw.");
        return 0;
    }
    const BITMAPINFOHEADER& info = *reinterpret_cast<BITMAPINFOHEADER*>(header);
    const struct FrameRect whole = {0, 0, info.biWidth, info.biHeight};
    const struct FrameRect& r = source ? *source : whole;
    SetStretchBltMode(dc, COLORONCOLOR);
    if (!bitmap.Get()) return 1;  // half loaded: nothing to show
    ScopedMemoryDC memory(dc);
    ScopedSelectObject select(memory.Get(), bitmap.Get());
    BitBlt(dc, point.x, point.y, r.width, r.height, memory.Get(), r.x, r.y, SRCCOPY);
    return 1;
}
