// The bitmap reader of the screens and buttons (CDIBSection::ReadSection), and drawing
// whatever it left, loaded or half loaded.
#include "FuzzSupport.h"
#include "imaging/CDIBSection.h"
#include "imaging/FrameSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TargetScope scope;
    InputFile file(data, size);
    CDIBSection section;
    if (section.ReadSection(file, nullptr)) {
        const BITMAPINFOHEADER& info = section.GetHeader()->bmiHeader;
        FUZZ_CHECK(info.biBitCount == 24 && info.biPlanes == 1 && info.biCompression == BI_RGB);
        FUZZ_CHECK(info.biWidth > 0 && info.biHeight > 0);
        FUZZ_CHECK(section.GetBitmap() && section.GetPixels());
        // The section holds no more than the file did.
        FUZZ_CHECK(size_t(section.GetPixelBytes()) <= size);
    }
    const struct FrameRect corner = {0, 0, 1, 1};
    section.Draw(GetDC(nullptr), POINT{0, 0});
    section.Draw(GetDC(nullptr), POINT{0, 0}, &corner);
    return 0;
}
