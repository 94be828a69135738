#include "game/PageRestore.h"

#include "game/Catalogue.h"
#include "game/ScreenLayout.h"

namespace {

// The sprite's top-left corner lies on the board picture.
bool OnBoard(const SaveRecord& record) {
    return record.x >= 0 && record.x < boardBackground.width && record.y >= 0 &&
           record.y < boardBackground.height;
}

// Which sprite of the page an id names: set * count + piece, or -1 for none.
int SlotOf(const PageLayout& layout, int count, int id) {
    for (int set = 0; set < pieceSetCount; ++set) {
        const int base = layout.lists[set][0].index;
        // id comes from the file: compared before subtracting, so nothing can overflow.
        if (id >= base && id - base < count) return set * count + (id - base);
    }
    return -1;
}

}  // namespace

int PageSpriteCount(const PageLayout& layout) { return pieceSetCount * LayoutPieceCount(layout); }

RestoredPage RestorePage(const std::vector<SaveRecord>& records, const PageLayout& layout) {
    RestoredPage page;
    const int count = LayoutPieceCount(layout);
    const int slots = pieceSetCount * count;
    // Where each sprite of the page is in page.sprites; -1 while no record supplied it.
    std::vector<int> where(slots, -1);
    for (SaveRecord record : records) {
        const int slot = SlotOf(layout, count, record.id);
        if (slot < 0 || where[slot] >= 0 || !OnBoard(record)) continue;
        record.visible = record.visible ? 1 : 0;
        where[slot] = static_cast<int>(page.sprites.size());
        page.sprites.push_back(record);
    }

    // What the records did not supply, as the fresh page has it and in its order.
    for (int s = 0; s < slots; ++s) {
        if (where[s] >= 0) continue;
        const SpriteSpec& spec = layout.lists[s / count][s % count];
        SaveRecord record;
        record.id = spec.index;
        record.x = spec.x;
        record.y = spec.y;
        record.z = spec.z;
        record.visible = spec.visible ? 1 : 0;
        where[s] = static_cast<int>(page.sprites.size());
        page.sprites.push_back(record);
    }

    for (int k = 0; k < count; ++k) {
        SaveRecord& loose = page.sprites[where[PieceSetLoose * count + k]];
        SaveRecord& hole = page.sprites[where[PieceSetHole * count + k]];
        SaveRecord& placed = page.sprites[where[PieceSetPlaced * count + k]];
        SaveRecord& lifted = page.sprites[where[PieceSetLifted * count + k]];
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
