// The page save reader for every page: the records of the file (PuzzleFileOps::
// ReadRecords, no more than the page has) made whole for the page (RestorePage).
// Whatever the file holds, every sprite of the page comes out once, each piece loose or
// placed, its hole and placed picture where the page table has them, its loose piece at
// least half on the board above the buttons and its lifted sprite right over it.
#include <algorithm>
#include <cstdint>

#include "FuzzSupport.h"
#include "game/Catalogue.h"
#include "game/PageTable.h"
#include "game/PieceGeometry.h"
#include "game/ScreenLayout.h"
#include "game/PageRestore.h"
#include "persistence/PuzzleFileOps.h"

namespace {

// At least half of the loose piece's picture (its size from the page table) lies on the
// board above the button bar: its rows there times its columns there.
bool LooseOnBoard(const SaveRecord& loose) {
    const PiecePlace& p = piecePlaces[loose.id];
    const PieceSize size = LooseImageSize(p.width, p.height);
    const int64_t left = std::max<int64_t>(loose.x, 0), top = std::max<int64_t>(loose.y, 0);
    const int64_t right = std::min<int64_t>(int64_t(loose.x) + size.width, boardBackground.width);
    const int64_t bottom = std::min<int64_t>(int64_t(loose.y) + size.height, buttonBarTop);
    if (right <= left || bottom <= top) return false;
    return 2 * (right - left) * (bottom - top) >= int64_t(size.width) * size.height;
}

void CheckWhole(const RestoredPage& saved, const PageLayout& layout) {
    const int count = LayoutPieceCount(layout);
    FUZZ_CHECK(saved.sprites.size() == size_t(pieceSetCount * count));
    // Kept between calls and emptied again at the end: this runs 30 times an input.
    static std::vector<const SaveRecord*> byId(dataFileCount, nullptr);
    for (const SaveRecord& r : saved.sprites) {
        FUZZ_CHECK(r.visible == 0 || r.visible == 1);
        FUZZ_CHECK(r.id >= 0 && r.id < dataFileCount);
        FUZZ_CHECK(!byId[r.id]);  // each sprite once
        byId[r.id] = &r;
    }
    int placed = 0;
    for (int k = 0; k < count; ++k) {
        const SaveRecord* sprite[pieceSetCount];
        int state[pieceSetCount];
        for (int set = 0; set < pieceSetCount; ++set) {
            const SpriteSpec& spec = layout.lists[set][k];
            sprite[set] = byId[spec.index];
            FUZZ_CHECK(sprite[set]);  // the page's own sprite is there
            state[set] = sprite[set]->visible;
            if (set == PieceSetHole || set == PieceSetPlaced)
                FUZZ_CHECK(sprite[set]->x == spec.x && sprite[set]->y == spec.y);
        }
        const SaveRecord& looseSprite = *sprite[PieceSetLoose];
        const SaveRecord& lifted = *sprite[PieceSetLifted];
        FUZZ_CHECK(LooseOnBoard(looseSprite));
        // Where the pointer's press finds the piece is where the piece is drawn.
        const SpriteSpec& looseSpec = layout.lists[PieceSetLoose][k];
        const SpriteSpec& liftedSpec = layout.lists[PieceSetLifted][k];
        FUZZ_CHECK(int64_t(lifted.x) - looseSprite.x == liftedSpec.x - looseSpec.x);
        FUZZ_CHECK(int64_t(lifted.y) - looseSprite.y == liftedSpec.y - looseSpec.y);
        const bool loose = state[0] && state[1] && !state[2] && !state[3];
        const bool inPlace = !state[0] && !state[1] && state[2] && !state[3];
        FUZZ_CHECK(loose || inPlace);
        placed += inPlace;
    }
    FUZZ_CHECK(saved.placedCount == placed);
    for (const SaveRecord& r : saved.sprites) byId[r.id] = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TargetScope scope;
    const std::string& path = InputAsFile(data, size);
    for (int page = 1; page <= pageCount; ++page) {
        const PageLayout& layout = *GetPageLayout(page);
        std::vector<SaveRecord> records;
        if (PuzzleFileOps::ReadRecords(path, PageSpriteCount(layout), records) == PuzzleFileOps::SaveRead) {
            FUZZ_CHECK(int(records.size()) <= PageSpriteCount(layout));
            CheckWhole(RestorePage(records, layout), layout);
        } else {
            FUZZ_CHECK(records.empty());
        }
    }
    return 0;
}
