#pragma once

#include <windows.h>

#include <cstdint>

#include "base/ScopedHandles.h"
#include "imaging/FrameSet.h"

class CFileBase;

// A picture from one of the game's bitmap files held in a GDI DIB section, at whatever
// uncompressed depth the file has, and drawn with a plain block transfer.
class CDIBSection {
public:
    CDIBSection();
    virtual ~CDIBSection();
    // Replaces the picture with the one at the file's position. On failure the object
    // keeps what it had acquired so far (header block, then bitmap); see Draw.
    virtual int ReadSection(CFileBase& file, HWND window);
    // Draws source (the whole picture when null) with its top left at point. 0 when
    // there is no image; a header without a bitmap draws nothing.
    virtual int Draw(HDC dc, POINT point, const struct FrameRect* source = nullptr);
    virtual void Clear();
    // Size of the pixel array from the header; 0 when the header is not a Windows one.
    int ComputeMetrics();

    HBITMAP GetBitmap() const { return bitmap.Get(); }
    void* GetPixels() const { return pixels; }
    const BITMAPINFO* GetHeader() const { return reinterpret_cast<BITMAPINFO*>(header); }
    int32_t GetPixelBytes() const { return pixelBytes; }

protected:
    ScopedGdiObject<HBITMAP> bitmap;
    void* pixels;
    unsigned char* header;  // header and colour table as read from the file
    int32_t pixelBytes;

private:
    CDIBSection(const CDIBSection&) = delete;
    CDIBSection& operator=(const CDIBSection&) = delete;
};
