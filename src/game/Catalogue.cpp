/*
 * Builds every file name, save name and page layout in one constructor, and answers lookups from
 * that single constant instance. Page numbers count from 1 and are checked before they become
 * indexes from 0. The pointers handed out lead into the instance and stay valid as long as it
 * does.
 */
#include "game/Catalogue.h"

#include <cstdio>
#include <string>
#include <vector>

#include "game/PageTable.h"
#include "game/PieceGeometry.h"

// sizeof also counts the closing zero of the string, hence the - 1.
static_assert(sizeof pieceSetLetters - 1 == pieceSetCount, "one letter for each set");

// The layouts point into this object's own lists, so a copy would still point into the original.
CatalogueTables::CatalogueTables() {
    char name[32];
    for (int set = 0; set < pieceSetCount; ++set)
        for (int n = 0; n < pieceSetStride; ++n) {
            // Numbers in names count from 1: file index 233 is set 1 with n = 1, so its name ends
            // in 002.
            std::snprintf(name, sizeof name, "\\Data2\\%c%03d.dat", pieceSetLetters[set], n + 1);
            fileNames.push_back(name);
        }
    for (int page = 1; page <= pageCount; ++page) {
        std::snprintf(name, sizeof name, "\\save2\\page%02d.sav", page);
        saveNames.push_back(name);
    }
    for (int page = 1; page <= pageCount; ++page) {
        const int first = PageFirstPiece(page);
        for (int j = 0; j < PagePieceCount(page); ++j) {
            const PiecePlace& p = piecePlaces[first + j];
            // The piece number gives all four file indexes: piece 5 has 5, 237, 469 and 701.
            const int n = first + j;
            lists[page - 1][PieceSetLoose].push_back({1, 1, 0, 0, p.looseX, p.looseY, 10, 1, n});
            lists[page - 1][PieceSetHole].push_back(
                {1, 1, 0, 0, p.holeX, p.holeY, 10, 1, n + pieceSetStride});
            lists[page - 1][PieceSetPlaced].push_back(
                {1, 1, 0, 0, p.holeX, p.holeY, 10, 0, n + 2 * pieceSetStride});
            lists[page - 1][PieceSetLifted].push_back(
                {1, 1, 0, 0, p.looseX + looseOutlineX, p.looseY + looseOutlineY, 10, 0, n + 3 * pieceSetStride});
        }
        for (int set = 0; set < pieceSetCount; ++set) {
            lists[page - 1][set].push_back({0, 0, 0, 0, 0, 0, 0, 0, -1});
            // Taken only after the end entry is in, since push_back may move the list's storage.
            layouts[page - 1].lists[set] = lists[page - 1][set].data();
        }
    }
}

const CatalogueTables& catalogueTables() {
    static const CatalogueTables tables;
    return tables;
}

const PageLayout* GetPageLayout(int page) {
    if (page < 1 || page > pageCount) return nullptr;
    return &catalogueTables().layouts[page - 1];
}

int LayoutPieceCount(const PageLayout& layout) {
    int count = 0;
    while (layout.lists[PieceSetLoose][count].index != -1) ++count;
    return count;
}

const char* DataFileName(int fileIndex) {
    if (fileIndex < 0 || fileIndex >= dataFileCount) return nullptr;
    return catalogueTables().fileNames[fileIndex].c_str();
}

const char* SaveSlotName(int page) {
    if (page < 1 || page > pageCount) return nullptr;
    return catalogueTables().saveNames[page - 1].c_str();
}
