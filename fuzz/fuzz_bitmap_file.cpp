// The bitmap file reader of sprites, the board background and the view's off-screen
// picture (CDIBImage::Read), with what the game then does with a picture it accepted:
// pixel queries, blits into an image of its own size and into a DIB section made from
// its header, as the view makes its off-screen picture.
#include "FuzzSupport.h"
#include "imaging/CDIBImage.h"

namespace {

void UseLikeTheGame(const CDIBImage& image) {
    const BITMAPINFOHEADER& info = image.GetHeader()->bmiHeader;
    const int32_t w = image.GetWidth(), h = image.GetHeight();
    FUZZ_CHECK(info.biBitCount == 24 && info.biPlanes == 1 && info.biCompression == BI_RGB);
    FUZZ_CHECK(info.biSize == 40 && info.biClrUsed == 0);
    FUZZ_CHECK(w > 0 && h > 0);
    FUZZ_CHECK(int64_t(image.GetPixelBytes()) == int64_t(CDIBImage::Stride(w)) * h);

    int32_t colour = 0;
    image.GetPixel(0, 0, colour);
    image.GetPixel(w - 1, h - 1, colour);
    image.GetMirroredPixel(0, h - 1, colour);

    CDIBImage copy(w, h);
    image.Blit(&copy, 0, 0, w, h, 0, 0, -1);
    image.BlitMirrored(&copy, 0, 0, w, h, 0, 0, 0xFF00FF);

    // The view's off-screen picture: a DIB section of the background's header, its
    // pixels borrowed by an image that everything is composed into.
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(GetDC(nullptr), image.GetHeader(), DIB_PAL_COLORS, &bits, nullptr, 0);
    FUZZ_CHECK(section && bits);
    CDIBImage offscreen(32, 32);
    FUZZ_CHECK(offscreen.Attach(image.GetHeader(), bits));
    image.Blit(&offscreen, 0, 0, w, h, 0, 0, 0xFF00FF);
    DeleteObject(section);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TargetScope scope;
    InputFile file(data, size);
    CDIBImage image(3, 2);
    // Images may follow one another in one file, each read where the last one ended.
    for (int n = 0; n < 4 && image.Read(file); ++n) UseLikeTheGame(image);
    return 0;
}
