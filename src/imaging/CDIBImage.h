#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "imaging/CKeySpans.h"

class CFileBase;

// A 24-bit bottom-up picture in ordinary memory: blue, green, red per pixel, rows padded
// to 4 bytes. It loads the game's bitmap files, answers pixel queries and copies
// rectangles into another image, optionally leaving out a key colour or mirrored
// left-right. Coordinates have (0, 0) at the top left whatever the row order.
// An image may keep the runs of its pixels that are not one key colour, with a packed
// copy of those pixels, so that blits with that key copy runs instead of testing pixels.
// The runs describe the pixels as they were recorded: every way to change the pixels (a
// pointer to them from a non-const image, being a blit's destination, a new picture)
// drops them, and blits fall back to testing every pixel.
class CDIBImage {
public:
    CDIBImage(int32_t width, int32_t height);
    virtual ~CDIBImage();
    virtual int32_t GetHeight() const;
    virtual int32_t GetWidth() const;
    virtual void GetRect(RECT& rect) const;

    // Replaces the picture with an uncleared one of the given size; 0 when memory (or a
    // sensible size) could not be had, leaving the image empty.
    int Create(int32_t width, int32_t height);
    // Borrows the caller's pixels (which must outlive their use here) under a copy of
    // its header. 0 when either pointer is null; nothing changes then.
    int Attach(const BITMAPINFO* header, void* pixels);
    // Reads one image at the file's position and leaves the file after its pixels, so
    // images stored back to back read one after another. On any failure the image
    // keeps its old contents.
    int Read(CFileBase& file);
    int ReadPath(const std::string& name);
    // Replaces the picture with a copy of other's, pixels and header; 0 when other holds
    // no picture or memory could not be had, leaving the image empty.
    int CopyFrom(const CDIBImage& other);
    // Shows other's pixels under a copy of its header, without a copy of the pixels:
    // other must outlive this image, and neither may change them. 0 when other holds no
    // picture, leaving this image empty.
    int Borrow(const CDIBImage& other);
    // Takes over other's picture, pixels and header, without a copy, leaving other empty;
    // 0 when other holds no picture, leaving this image empty too.
    int TakeFrom(CDIBImage& other);

    // The non-const forms hand out the pixels for writing, so they drop the key runs.
    unsigned char* PixelAddress(int32_t x, int32_t y);
    const unsigned char* PixelAddress(int32_t x, int32_t y) const;
    unsigned char* MirroredPixelAddress(int32_t x, int32_t y);
    const unsigned char* MirroredPixelAddress(int32_t x, int32_t y) const;
    // colour = red + 256 * green + 65536 * blue; 0 and a log line outside the picture.
    int GetPixel(int32_t x, int32_t y, int32_t& colour) const;
    int GetMirroredPixel(int32_t x, int32_t y, int32_t& colour) const;

    // Copies the w x h rectangle at (sx, sy) to (dx, dy) of destination. Source pixels
    // of colour key are left out (key -1 leaves out none). No clipping: both rectangles
    // must lie inside their images.
    void Blit(CDIBImage* destination, int32_t dx, int32_t dy, int32_t w, int32_t h,
              int32_t sx, int32_t sy, int32_t key) const;
    // As Blit, with source column sx + c read from the mirrored picture, that is from
    // column width - 1 - sx - c.
    void BlitMirrored(CDIBImage* destination, int32_t dx, int32_t dy, int32_t w,
                      int32_t h, int32_t sx, int32_t sy, int32_t key) const;

    // Records the runs of pixels that are not of colour key, for blits with that key.
    // 1, or 0 (no runs kept) for key -1, an empty or very wide image or no memory.
    int RecordKeySpans(int32_t key);
    bool HasKeySpans(int32_t key) const;
    // Heap bytes the runs and their pixels take.
    size_t KeySpanBytes() const { return spans.Bytes(); }

    const BITMAPINFO* GetHeader() const { return header; }
    unsigned char* GetPixels() {
        DropKeySpans();
        return pixels;
    }
    const unsigned char* GetPixels() const { return pixels; }
    int32_t GetPixelBytes() const { return pixelBytes; }

    // Bytes per row of a 24-bit picture of the given width.
    static int32_t Stride(int32_t width) { return (3 * width + 3) & ~3; }

protected:
    BITMAPINFO* header;
    unsigned char* pixels;
    int32_t width;
    int32_t height;
    int32_t pixelBytes;
    int32_t ownsPixels;

private:
    CKeySpans spans;

    void Release();
    // A header, pixels and a size to copy, show or take over.
    bool HoldsPicture() const { return header && pixels && GetWidth() > 0 && GetHeight() > 0; }
    void DropKeySpans() {
        if (spans.Recorded()) spans.Clear();
    }
    void Adopt(BITMAPINFO* newHeader, unsigned char* newPixels, int32_t newPixelBytes,
               int32_t owns);
    unsigned char* RowAddress(int32_t y) const;

    CDIBImage(const CDIBImage&) = delete;
    CDIBImage& operator=(const CDIBImage&) = delete;
};
