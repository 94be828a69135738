#include "imaging/CDIBImage.h"

#include <cstring>
#include <new>

#include "base/Log.h"
#include "imaging/BitmapFile.h"
#include "imaging/BlitRows.h"
#include "imaging/PixelArrays.h"
#include "persistence/CFile.h"

namespace {

// Size of a 24-bit pixel array, or -1 when it does not fit a signed 32-bit count. An
// empty picture (a side of 0) has no pixels.
int64_t PixelArrayBytes(int32_t width, int32_t height) {
    if (width < 0 || height < 0) return -1;
    if (width == 0 || height == 0) return 0;
    return BitmapFile::PixelArrayBytes((3 * int64_t(width) + 3) & ~int64_t(3), height);
}

BITMAPINFO* NewHeader() {
    BITMAPINFO* block = new (std::nothrow) BITMAPINFO;
    if (block) std::memset(block, 0, sizeof(BITMAPINFO));
    return block;
}

}  // namespace

CDIBImage::CDIBImage(int32_t width, int32_t height)
    : header(nullptr), pixels(nullptr), width(0), height(0), pixelBytes(0), ownsPixels(1) {
    Create(width, height);
}

CDIBImage::~CDIBImage() { Release(); }

void CDIBImage::Release() {
    DropKeySpans();
    delete header;
    header = nullptr;
    if (ownsPixels) PixelArrays::Delete(pixels);
    pixels = nullptr;
}

void CDIBImage::Adopt(BITMAPINFO* newHeader, unsigned char* newPixels,
                      int32_t newPixelBytes, int32_t owns) {
    Release();
    header = newHeader;
    pixels = newPixels;
    ownsPixels = owns;
    width = header->bmiHeader.biWidth;
    height = header->bmiHeader.biHeight;
    pixelBytes = newPixelBytes;
}

int32_t CDIBImage::GetHeight() const { return header ? header->bmiHeader.biHeight : 0; }

int32_t CDIBImage::GetWidth() const { return header ? header->bmiHeader.biWidth : 0; }

void CDIBImage::GetRect(RECT& rect) const {
    rect.left = 0;
    rect.top = 0;
    rect.right = GetWidth();
    rect.bottom = GetHeight();
}

int CDIBImage::Create(int32_t newWidth, int32_t newHeight) {
    Release();
    width = height = pixelBytes = 0;
    const int64_t bytes = PixelArrayBytes(newWidth, newHeight);
    if (bytes < 0) return 0;
    BITMAPINFO* block = NewHeader();
    unsigned char* array = PixelArrays::New(bytes);
    if (!block || !array) {
        delete block;
        PixelArrays::Delete(array);
        return 0;
    }
    BITMAPINFOHEADER& info = block->bmiHeader;
    info.biSize = BitmapFile::kInfoHeaderBytes;
    info.biWidth = newWidth;
    info.biHeight = newHeight;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    Adopt(block, array, static_cast<int32_t>(bytes), 1);
    return 1;
}

int CDIBImage::Attach(const BITMAPINFO* newHeader, void* newPixels) {
    if (!newHeader || !newPixels) return 0;
    BITMAPINFO* block = NewHeader();
    if (!block) return 0;
    std::memcpy(block, newHeader, sizeof(BITMAPINFO));
    // Keep the size copies true to the borrowed picture, not to what it replaces.
    const int64_t bytes = PixelArrayBytes(block->bmiHeader.biWidth, block->bmiHeader.biHeight);
    Adopt(block, static_cast<unsigned char*>(newPixels),
          bytes < 0 ? 0 : static_cast<int32_t>(bytes), 0);
    return 1;
}

int CDIBImage::Read(CFileBase& file) {
    // Everything is read and checked into new blocks first, so a failure leaves the
    // current picture as it was.
    unsigned char fileHeader[BitmapFile::kFileHeaderBytes] = {};
    int32_t got = 0;
    file.Read(fileHeader, sizeof(fileHeader), &got);
    if (got >= 2 && !BitmapFile::HasSignature(fileHeader)) {
        LogMessage("Not a bitmap file");
        return 0;
    }
    BITMAPINFOHEADER info = {};
    if (got == BitmapFile::kFileHeaderBytes)
        file.Read(&info, BitmapFile::kInfoHeaderBytes, &got);
    if (got != BitmapFile::kInfoHeaderBytes) {
        LogMessage("CDIBImage::Read: Bad file read.");
        return 0;
    }
    if (!BitmapFile::IsDrawableFormat(info.biSize, info.biPlanes, info.biBitCount,
                                      info.biCompression)) {
        LogMessage("CDIBImage::Read: Not a 24-bit uncompressed bitmap.");
        return 0;
    }
    // Top-down (negative height) pictures are not supported.
    const int64_t bytes = PixelArrayBytes(info.biWidth, info.biHeight);
    if (info.biWidth <= 0 || info.biHeight <= 0 || bytes < 0) {
        LogMessage("CDIBImage::Read: Bad image size.");
        return 0;
    }
    // A pixel array longer than the rest of the file is a truncated or damaged file;
    // catching it here also keeps a damaged size from asking for absurd memory.
    if (bytes > int64_t(file.GetSize()) - file.GetPosition()) {
        LogMessage("CDIBImage::Read: Bad file read.");
        return 0;
    }
    BITMAPINFO* block = NewHeader();
    unsigned char* array = PixelArrays::New(bytes);
    if (block && array) {
        block->bmiHeader = info;
        // The header goes to GDI with the picture (the view's off-screen section): a
        // colour count there would have it read a table this block does not hold.
        block->bmiHeader.biXPelsPerMeter = 0;
        block->bmiHeader.biYPelsPerMeter = 0;
        block->bmiHeader.biClrUsed = 0;
        block->bmiHeader.biClrImportant = 0;
        file.Read(array, static_cast<int32_t>(bytes), &got);
        if (got == bytes) {
            Adopt(block, array, static_cast<int32_t>(bytes), 1);
            return 1;
        }
        LogMessage("CDIBImage::Read: Bad file read.");
    } else {
        LogMessage("CDIBImage::Read: Out of memory.");
    }
    delete block;
    PixelArrays::Delete(array);
    return 0;
}

int CDIBImage::ReadPath(const std::string& name) {
    // Handle reads put the pixels straight into the picture's own array; mapping the
    // file first cost more than the read itself (a page turn reads some thirty files).
    CFile file(false);
    if (!file.OpenRead(name)) {
        LogMessage("Failed to open file");
        return 0;
    }
    const int result = Read(file);
    file.Close();
    if (!result) LogMessage("Failed to load file");
    return result;
}

int CDIBImage::CopyFrom(const CDIBImage& other) {
    if (&other == this) return other.pixels != nullptr;
    Create(0, 0);
    if (!other.HoldsPicture()) return 0;
    BITMAPINFO* block = NewHeader();
    unsigned char* array = PixelArrays::New(other.pixelBytes);
    if (!block || !array) {
        delete block;
        PixelArrays::Delete(array);
        return 0;
    }
    std::memcpy(block, other.header, sizeof(BITMAPINFO));
    std::memcpy(array, other.pixels, size_t(other.pixelBytes));
    Adopt(block, array, other.pixelBytes, 1);
    return 1;
}

int CDIBImage::Borrow(const CDIBImage& other) {
    if (&other == this) return other.pixels != nullptr;
    Create(0, 0);
    if (!other.HoldsPicture()) return 0;
    return Attach(other.header, other.pixels);
}

int CDIBImage::TakeFrom(CDIBImage& other) {
    if (&other == this) return pixels != nullptr;
    Create(0, 0);
    if (!other.HoldsPicture()) return 0;
    BITMAPINFO* block = other.header;
    unsigned char* array = other.pixels;
    const int32_t bytes = other.pixelBytes, owns = other.ownsPixels;
    // The runs describe other's pixels as other recorded them; they go with other.
    other.DropKeySpans();
    other.header = nullptr;
    other.pixels = nullptr;
    other.ownsPixels = 0;
    other.width = other.height = other.pixelBytes = 0;
    Adopt(block, array, bytes, owns);
    return 1;
}

unsigned char* CDIBImage::RowAddress(int32_t y) const {
    return pixels + (GetHeight() - 1 - y) * Stride(GetWidth());
}

const unsigned char* CDIBImage::PixelAddress(int32_t x, int32_t y) const {
    if (x < 0 || x >= GetWidth() || y < 0 || y >= GetHeight()) return nullptr;
    return RowAddress(y) + 3 * x;
}

const unsigned char* CDIBImage::MirroredPixelAddress(int32_t x, int32_t y) const {
    if (x < 0 || x >= GetWidth() || y < 0 || y >= GetHeight()) return nullptr;
    return RowAddress(y) + 3 * (GetWidth() - 1 - x);
}

unsigned char* CDIBImage::PixelAddress(int32_t x, int32_t y) {
    DropKeySpans();
    return const_cast<unsigned char*>(static_cast<const CDIBImage*>(this)->PixelAddress(x, y));
}

unsigned char* CDIBImage::MirroredPixelAddress(int32_t x, int32_t y) {
    DropKeySpans();
    return const_cast<unsigned char*>(
        static_cast<const CDIBImage*>(this)->MirroredPixelAddress(x, y));
}

int CDIBImage::RecordKeySpans(int32_t key) {
    return spans.Record(pixels, GetWidth(), GetHeight(), Stride(GetWidth()),
                        BlitRows::MemoryKey(key))
               ? 1
               : 0;
}

bool CDIBImage::HasKeySpans(int32_t key) const { return spans.IsFor(BlitRows::MemoryKey(key)); }

namespace {

int ColourAt(const unsigned char* pixel, int32_t& colour) {
    colour = 0;
    if (!pixel) {
        LogMessage("Out of range pixel coords");
        return 0;
    }
    colour = pixel[2] + 256 * pixel[1] + 65536 * pixel[0];
    return 1;
}

}  // namespace

int CDIBImage::GetPixel(int32_t x, int32_t y, int32_t& colour) const {
    return ColourAt(PixelAddress(x, y), colour);
}

int CDIBImage::GetMirroredPixel(int32_t x, int32_t y, int32_t& colour) const {
    return ColourAt(MirroredPixelAddress(x, y), colour);
}

void CDIBImage::Blit(CDIBImage* destination, int32_t dx, int32_t dy, int32_t w, int32_t h,
                     int32_t sx, int32_t sy, int32_t key) const {
    if (!destination || w <= 0 || h <= 0 || !pixels || !destination->pixels) return;
    // Bottom row of the rectangle first: it is the lowest in memory. Key -1, and any
    // other key no pixel can have, copies whole rows.
    const BlitRows::Rect rows = {destination->RowAddress(dy + h - 1) + 3 * dx,
                                 Stride(destination->GetWidth()),
                                 RowAddress(sy + h - 1) + 3 * sx, Stride(GetWidth()), w, h};
    const uint32_t memoryKey = BlitRows::MemoryKey(key);
    // A blit onto itself reads what it writes, so it keeps to the pixel order.
    const bool byRuns = destination != this && spans.IsFor(memoryKey) &&
                        spans.Copy({rows.dst, rows.dstStride, GetHeight() - sy - h, h, sx, w});
    if (!byRuns) BlitRows::Copy(rows, memoryKey);
    destination->DropKeySpans();
}

void CDIBImage::BlitMirrored(CDIBImage* destination, int32_t dx, int32_t dy, int32_t w,
                             int32_t h, int32_t sx, int32_t sy, int32_t key) const {
    if (!destination || w <= 0 || h <= 0 || !pixels || !destination->pixels) return;
    // Destination column c takes mirrored column sx + c, so each row is read from source
    // column width - 1 - sx leftward.
    const BlitRows::Rect rows = {destination->RowAddress(dy + h - 1) + 3 * dx,
                                 Stride(destination->GetWidth()),
                                 RowAddress(sy + h - 1) + 3 * (GetWidth() - 1 - sx),
                                 Stride(GetWidth()), w, h};
    const uint32_t memoryKey = BlitRows::MemoryKey(key);
    const bool byRuns = destination != this && spans.IsFor(memoryKey) &&
                        spans.CopyMirrored({rows.dst, rows.dstStride, GetHeight() - sy - h, h,
                                            GetWidth() - 1 - sx, w});
    if (!byRuns) BlitRows::CopyMirrored(rows, memoryKey);
    destination->DropKeySpans();
}
