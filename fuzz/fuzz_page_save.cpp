// The page save reader for every page: the records of the file (PuzzleFileOps::
// ReadRecords, no more than the page has) made whole for the page (RestorePage).
// Whatever the file holds, every sprite of the page comes out once and each piece
// loose or placed.
#include <set>

#include "FuzzSupport.h"
#include "game/Catalogue.h"
#include "game/PageTable.h"
#include "game/ScreenLayout.h"
#include "game/PageRestore.h"
#include "persistence/PuzzleFileOps.h"

namespace {

void CheckWhole(const RestoredPage& saved, const PageLayout& layout) {
    const int count = LayoutPieceCount(layout);
    FUZZ_CHECK(saved.sprites.size() == size_t(pieceSetCount * count));
    std::set<int> ids;
    std::vector<int> shown(dataFileCount, -1);
    for (const SaveRecord& r : saved.sprites) {
        FUZZ_CHECK(ids.insert(r.id).second);
        FUZZ_CHECK(r.visible == 0 || r.visible == 1);
        FUZZ_CHECK(r.x >= 0 && r.x < boardBackground.width && r.y >= 0 && r.y < boardBackground.height);
        FUZZ_CHECK(r.id >= 0 && r.id < dataFileCount);
        shown[r.id] = r.visible;
    }
    int placed = 0;
    for (int k = 0; k < count; ++k) {
        int state[pieceSetCount];
        for (int set = 0; set < pieceSetCount; ++set) {
            state[set] = shown[layout.lists[set][k].index];
            FUZZ_CHECK(state[set] >= 0);  // the page's own sprite is there
        }
        const bool loose = state[0] && state[1] && !state[2] && !state[3];
        const bool inPlace = !state[0] && !state[1] && state[2] && !state[3];
        FUZZ_CHECK(loose || inPlace);
        placed += inPlace;
    }
    FUZZ_CHECK(saved.placedCount == placed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TargetScope scope;
    const std::string& path = InputAsFile(data, size);
    for (int page = 1; page <= pageCount; ++page) {
        const PageLayout& layout = *GetPageLayout(page);
        std::vector<SaveRecord> records;
        if (PuzzleFileOps::ReadRecords(path, PageSpriteCount(layout), records)) {
            FUZZ_CHECK(int(records.size()) <= PageSpriteCount(layout));
            CheckWhole(RestorePage(records, layout), layout);
        } else {
            FUZZ_CHECK(records.empty());
        }
    }
    return 0;
}
