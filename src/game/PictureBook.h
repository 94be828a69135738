#pragma once

// The picture book: every page as a small card on the board's wooden table, six to a
// row, drawn from how far the player has come on it. A finished page is in full colour
// with a gold star; a begun one in colour, the pieces still to place showing their
// holes; an untouched one faded. Each card is the page's picture as the board stacks
// it (the card with its holes, and each piece's hole or, placed, the piece), a fifth of
// its size: every small pixel is the board pixel in the middle of its 5 x 5 block, read
// straight from the image files, so only every fifth row of them is ever read. What an
// image gives is kept for the next opening: the images never change during a run.

#include <cstdint>
#include <map>
#include <vector>

#include "game/BookLayout.h"
#include "game/PageProgress.h"
#include "imaging/CDIBImage.h"

class CPictureBook {
public:
    virtual ~CPictureBook() {}

    // The whole book into `target` (1024 x 768): the background picture when there is
    // one of that size (the board's), else plain wood, then every page's card.
    void Draw(CDIBImage& target, const CDIBImage* background, const std::vector<PageProgress>& pages) const;
    // Page p's card alone, where the book puts it, with its shadow and, finished, its star.
    void DrawCard(CDIBImage& target, int page, const PageProgress& progress) const;
    // Page p's picture as `progress` has it, small: SmallCardRect's width x height
    // colours (0xRRGGBB), top row first. Where no image could be read the card is plain.
    std::vector<uint32_t> SmallPicture(int page, const PageProgress& progress) const;

    // One small pixel an image covers: its place in the small picture, its colour.
    struct SmallPixel {
        int at;
        uint32_t colour;
    };
    // Reads one image the book will need that it has not read yet (every page's card and
    // holes first, then its placed pieces), for a caller with time to spare (the idle
    // step), so that even the first opening finds them kept. False once all are read.
    bool ReadAhead();

    // Image files read so far, by file index. A file that could not be read is kept as
    // giving nothing, and not read again.
    size_t ImagesRead() const { return samples.size(); }

    // An untouched page's colours, washed out towards the paper; 0xRRGGBB.
    static uint32_t Faded(uint32_t colour);
    static constexpr uint32_t woodColour = 0xC8955A;
    static constexpr uint32_t plainCardColour = 0xFFF8E8;
    static constexpr uint32_t starColour = 0xFFD23F;
    static constexpr uint32_t inkColour = 0x3A2A22;
    static constexpr int starRadius = 17;

private:
    // What the image of file index `fileIndex` (one of page p's) gives, read on first use.
    const std::vector<SmallPixel>& Sampled(int page, int fileIndex) const;

    mutable std::map<int, std::vector<SmallPixel>> samples;
    int nextAhead = 0;  // how far ReadAhead has come through every page's images
};

// A filled five-pointed star, point up, of outer radius r centred on (cx, cy), clipped
// to the image.
void FillStar(CDIBImage& target, int cx, int cy, int r, uint32_t colour);
