#include "game/PageTable.h"

namespace {

// Pieces per page; the pages number their pieces one after the other from 0.
const int pieceCounts[pageCount] = {8,  6,  4, 6, 4, 4,  4,  8, 12, 6, 4, 8, 10, 8, 10,
                                    10, 10, 6, 12, 10, 8, 10, 8, 6, 7, 7, 5, 7, 11, 6};

}  // namespace

int PagePieceCount(int page) {
    if (page < 1 || page > pageCount) return 0;
    return pieceCounts[page - 1];
}

int PageFirstPiece(int page) {
    int first = 0;
    for (int p = 1; p < page && p <= pageCount; ++p) first += pieceCounts[p - 1];
    return first;
}
