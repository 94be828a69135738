#include "game/PageRestore.h"

#include <algorithm>
#include <cstdint>

#include "game/Catalogue.h"
#include "game/PageTable.h"
#include "game/PieceGeometry.h"
#include "game/ScreenLayout.h"

namespace {

// Which sprite of the page an id names: set * count + piece, or -1 for none.
int SlotOf(const PageLayout& layout, int count, int id) {
    for (int set = 0; set < pieceSetCount; ++set) {
        const int base = layout.lists[set][0].index;
        // id comes from the file: compared before subtracting, so nothing can overflow.
        if (id >= base && id - base < count) return set * count + (id - base);
    }
    return -1;
}

// The length of [from, from + length) within [0, limit); 64 bits, as from is the file's.
int64_t Overlap(int64_t from, int64_t length, int64_t limit) {
    return std::max<int64_t>(0, std::min(from + length, limit) - std::max<int64_t>(from, 0));
}

SaveRecord FromSpec(const SpriteSpec& spec) {
    SaveRecord record;
    record.id = spec.index;
    record.x = spec.x;
    record.y = spec.y;
    record.z = spec.z;
    record.visible = spec.visible ? 1 : 0;
    return record;
}

}  // namespace

int PageSpriteCount(const PageLayout& layout) { return pieceSetCount * LayoutPieceCount(layout); }

bool LooseWithinReach(int piece, int x, int y) {
    if (piece < 0 || piece >= piecesOnPages) return false;
    const PiecePlace& p = piecePlaces[piece];
    const PieceSize size = LooseImageSize(p.width, p.height);
    const int64_t inside = Overlap(x, size.width, boardBackground.width) * Overlap(y, size.height, buttonBarTop);
    return 2 * inside >= int64_t(size.width) * size.height;
}

RestoredPage RestorePage(const std::vector<SaveRecord>& records, const PageLayout& layout) {
    RestoredPage page;
    const int count = LayoutPieceCount(layout);
    const int slots = pieceSetCount * count;
    // Where each sprite of the page is in page.sprites; -1 while no record supplied it.
    std::vector<int> where(slots, -1);
    for (SaveRecord record : records) {
        const int slot = SlotOf(layout, count, record.id);
        if (slot < 0 || where[slot] >= 0) continue;
        record.visible = record.visible ? 1 : 0;
        where[slot] = static_cast<int>(page.sprites.size());
        page.sprites.push_back(record);
    }

    // What the records did not supply, as the fresh page has it and in its order.
    for (int s = 0; s < slots; ++s) {
        if (where[s] >= 0) continue;
        where[s] = static_cast<int>(page.sprites.size());
        page.sprites.push_back(FromSpec(layout.lists[s / count][s % count]));
    }

    for (int k = 0; k < count; ++k) {
        const SpriteSpec* spec[pieceSetCount];
        SaveRecord* sprite[pieceSetCount];
        for (int set = 0; set < pieceSetCount; ++set) {
            spec[set] = &layout.lists[set][k];
            sprite[set] = &page.sprites[where[set * count + k]];
        }
        SaveRecord& loose = *sprite[PieceSetLoose];
        SaveRecord& hole = *sprite[PieceSetHole];
        SaveRecord& placed = *sprite[PieceSetPlaced];
        SaveRecord& lifted = *sprite[PieceSetLifted];

        if (!LooseWithinReach(spec[PieceSetLoose]->index, loose.x, loose.y)) {
            loose.x = spec[PieceSetLoose]->x;
            loose.y = spec[PieceSetLoose]->y;
        }
        for (int set : {PieceSetHole, PieceSetPlaced}) {
            sprite[set]->x = spec[set]->x;
            sprite[set]->y = spec[set]->y;
        }
        lifted.x = loose.x + (spec[PieceSetLifted]->x - spec[PieceSetLoose]->x);
        lifted.y = loose.y + (spec[PieceSetLifted]->y - spec[PieceSetLoose]->y);

        const bool isPlaced = !loose.visible && !hole.visible && placed.visible && !lifted.visible;
        const bool isLoose = loose.visible && hole.visible && !placed.visible && !lifted.visible;
        if (isPlaced) {
            ++page.placedCount;
        } else if (!isLoose) {
            loose.visible = hole.visible = 1;
            placed.visible = lifted.visible = 0;
        }
    }
    return page;
}
