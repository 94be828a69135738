#pragma once

#include <string>
#include <vector>

#include "game/ids/PageCount.h"
#include "game/SpriteSpec.h"

// The compiled-in catalogue: every piece has four images (loose, hole, placed, lifted),
// whose file index is the set's base plus the piece number. The file index is also the
// id of the sprite made from the file and is written to the save files.

enum PieceSet { PieceSetLoose = 0, PieceSetHole = 1, PieceSetPlaced = 2, PieceSetLifted = 3 };
const int pieceSetCount = 4;  // their file names' letters: pieceSetLetters (game/PieceGeometry.h)
const int pieceSetStride = 232;  // distance between the sets' file indexes
const int dataFileCount = 928;

// The four descriptor lists of one page, in the order loose, hole, placed, lifted. All
// four have the page's piece count of entries followed by an end entry (index -1).
struct PageLayout {
    const SpriteSpec* lists[pieceSetCount];
};

// The layout of page 1 to 30, or null for another number.
const PageLayout* GetPageLayout(int page);
// The pieces of a layout: the entries of each of its lists before the end entry.
int LayoutPieceCount(const PageLayout& layout);

// "\Data2\b001.dat" for file index 0 ... "\Data2\o232.dat" for 927; null outside.
const char* DataFileName(int fileIndex);

// "\save2\page01.sav" ... "\save2\page30.sav"; null for another page number.
const char* SaveSlotName(int page);

// The data-file and save-slot name tables and the page layouts, built once from the
// page table; the functions above read them. The one instance is made on first use
// (app/Globals.cpp makes it in its place among the global objects).
struct CatalogueTables {
    CatalogueTables();
    std::vector<std::string> fileNames;
    std::vector<std::string> saveNames;
    // Per page and set: the entries followed by the end entry.
    std::vector<SpriteSpec> lists[pageCount][pieceSetCount];
    PageLayout layouts[pageCount];
};
const CatalogueTables& catalogueTables();
