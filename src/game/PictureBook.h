#pragma once

// The picture book: every page as a small card on the board's wooden table, six to a
// row, drawn from how far the player has come on it. A finished page is in full colour
// with a gold star; a begun one in colour, the pieces still to place showing their
// holes; an untouched one faded. The cards come from the sheet of small page pictures
// (BookLayout.h): each small pixel of a card is taken from the page as first seen or as
// complete, by whether the piece it belongs to sits in its hole.

#include <cstdint>
#include <string>
#include <vector>

#include "base/PageCount.h"
#include "game/BookLayout.h"
#include "game/PageProgress.h"
#include "imaging/CDIBImage.h"

class CPictureBook {
public:
    CPictureBook();
    virtual ~CPictureBook() {}

    // Reads the sheet (a name in the game folder) and works out which piece each small
    // pixel of every card shows. 0 when the sheet is missing or not of its size: the
    // cards are then plain.
    int LoadSheet(const std::string& name = bookSheetFile);

    // The whole book into `target` (1024 x 768): the background picture when there is
    // one of that size (the board's), else plain wood, then every page's card.
    void Draw(CDIBImage& target, const CDIBImage* background, const std::vector<PageProgress>& pages) const;
    // Page p's card alone, where the book puts it, with its shadow and, finished, its star.
    void DrawCard(CDIBImage& target, int page, const PageProgress& progress) const;

    // The piece of page p whose state the small pixel (x, y) of its card shows.
    int PieceAt(int page, int x, int y) const;

    // An untouched page's colours, washed out towards the paper; 0xRRGGBB.
    static uint32_t Faded(uint32_t colour);
    static constexpr uint32_t woodColour = 0xC8955A;
    static constexpr uint32_t plainCardColour = 0xFFF8E8;
    static constexpr uint32_t starColour = 0xFFD23F;
    static constexpr uint32_t inkColour = 0x3A2A22;
    static constexpr int starRadius = 17;

    CDIBImage sheet;
    int sheetLoaded = 0;

private:
    void FindPieces(int page);

    // Per page, per small pixel of its card (rows top first): its piece of the page.
    std::vector<signed char> owners[pageCount];
};

// A filled five-pointed star, point up, of outer radius r centred on (cx, cy), clipped
// to the image.
void FillStar(CDIBImage& target, int cx, int cy, int r, uint32_t colour);
