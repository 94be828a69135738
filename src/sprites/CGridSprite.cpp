#include "sprites/CGridSprite.h"

#include "base/Log.h"
#include "sprites/Clip.h"

CGridSprite::CGridSprite(int serial, int id)
    : CSprite(serial, id), cellHeight(GetHeight()), cellWidth(GetWidth()) {}

void CGridSprite::GetRect(RECT& rect) const {
    rect = RECT{x, y, x + cellWidth, y + cellHeight};
}

int CGridSprite::Divide(int n, int imageSize, int32_t& count, int32_t& shown, int32_t& cell,
                        const char* countRefusal) {
    if (n < 1) {
        if (countRefusal) LogMessage("%s", countRefusal);
        return 0;
    }
    const int size = imageSize / n;
    if (size < 1) {
        LogMessage("Can't make them that small");
        return 0;
    }
    count = n;
    shown = 0;
    cell = size;
    return 1;
}

// A column count below 1 is refused without a log line, unlike a row count.
int CGridSprite::SetRows(int n) {
    return Divide(n, GetHeight(), rows, row, cellHeight, "Invalid number of rows");
}

int CGridSprite::SetColumns(int n) {
    return Divide(n, GetWidth(), columns, column, cellWidth, nullptr);
}

int CGridSprite::ChooseCell(int32_t& current, int wanted, int count, const char* refusal) {
    if (wanted < 0 || wanted >= count) {
        LogMessage("%s", refusal);
        return 0;
    }
    if (wanted == current) return 0;
    current = wanted;
    Notify(SN_REDRAW, CurrentRect());
    return 1;
}

int CGridSprite::SetRow(int r) { return ChooseCell(row, r, rows, "Invalid row"); }

int CGridSprite::SetColumn(int c) { return ChooseCell(column, c, columns, "Invalid column"); }

void CGridSprite::Draw(CDIBImage* destination, const RECT* clip) {
    if (!destination) return;
    RECT r = CurrentRect();
    if (!ClipForDrawing(r, clip, *destination)) return;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const int sx = r.left - x + column * cellWidth;
    const int sy = r.top - y + row * cellHeight;
    // The cell sizes were worked out for the image loaded when the sheet was divided;
    // a cell that no longer lies inside the image (another image loaded since, or a
    // load that failed) is not drawn rather than read from outside the pixels.
    if (sx < 0 || sy < 0 || sx + w > GetWidth() || sy + h > GetHeight()) return;
    CountKeyedDraw();
    Blit(destination, r.left, r.top, w, h, sx, sy, transparentColor);
}

int CGridSprite::HitTest(int px, int py) {
    if (!(x < px && px < x + cellWidth && y < py && py < y + cellHeight)) return 0;
    int32_t colour = 0;
    // A pixel outside the image (cell sizes older than the image) is no hit.
    return GetPixel(px - x, py - y, colour) && colour != transparentColor ? 1 : 0;
}
