#include "imaging/CFramedDIBSection.h"

#include "persistence/CFile.h"

void CFramedDIBSection::LoadFrames(HWND window) {
    if (!frameSet) return;
    // A file that does not open reads nothing, which ReadSection reports itself.
    CFile file(true);
    file.OpenRead(frameSet->fileName);
    ReadSection(file, window);
    file.Close();
}

int CFramedDIBSection::DrawFrame(HDC dc, int32_t k, POINT point) {
    if (!frameSet || k < 0 || k >= frameSet->frameCount) return 0;
    return DrawPart(dc, point, frameSet->frames[k]);
}

int CFramedDIBSection::DrawPart(HDC dc, POINT point, const struct FrameRect& rect) {
    return Draw(dc, point, &rect);
}
