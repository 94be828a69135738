#pragma once

#include "sprites/CSprite.h"

// A sprite whose image is a sheet of equal cells (rows from the top, columns from the
// left) of which one is shown: the board buttons (normal and pressed row) and the page
// label (one row per page). Its rectangle, and so every notification it sends, is the
// cell; GetWidth, GetHeight and ContainsPoint still answer for the whole sheet.
class CGridSprite : public CSprite {
public:
    // The cells start as the whole blank image; SetColumns and SetRows divide the
    // sheet once the real image is loaded.
    CGridSprite(int serial, int id);
    ~CGridSprite() override {}

    void GetRect(RECT& rect) const override;
    // Draws the shown cell whatever the visibility (the view draws visible sprites
    // only); never mirrored.
    void Draw(CDIBImage* destination, const RECT* clip) override;
    // Tests the top-left cell of the sheet, whichever cell is shown.
    int HitTest(int px, int py) override;

    virtual int GetRows() const { return rows; }
    virtual int GetColumns() const { return columns; }
    virtual int GetRow() const { return row; }
    virtual int GetColumn() const { return column; }
    // Divide the sheet and go back to row (column) 0; nothing is notified. 0 when the
    // count is below 1 or the cells would be smaller than a pixel.
    virtual int SetRows(int n);
    virtual int SetColumns(int n);
    // Show another cell; 1 and a redraw of the cell when it changed, 0 when it was
    // already shown or is out of range.
    virtual int SetRow(int r);
    virtual int SetColumn(int c);
    virtual int GetCellHeight() const { return cellHeight; }
    virtual int GetCellWidth() const { return cellWidth; }

protected:
    int32_t rows = 1;
    int32_t columns = 1;
    int32_t row = 0;
    int32_t column = 0;
    int32_t cellHeight;
    int32_t cellWidth;

private:
    int Divide(int n, int imageSize, int32_t& count, int32_t& shown, int32_t& cell,
               const char* countRefusal);
    int ChooseCell(int32_t& current, int wanted, int count, const char* refusal);
};
