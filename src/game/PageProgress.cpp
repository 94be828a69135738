/*
 * Turns a page's save records into a flag for each piece and a state for the page. Both readers
 * end in ProgressFromRecords, which has RestorePage mend the records before it counts, so raw
 * visibility from a file is not used directly. Records held by the store take precedence over the
 * file.
 */
#include "game/PageProgress.h"

#include "game/Catalogue.h"
#include "game/PageRestore.h"
#include "persistence/Paths.h"
#include "persistence/PuzzleFileOps.h"

PageProgress ProgressFromRecords(int page, const std::vector<SaveRecord>& records) {
    PageProgress progress;
    const PageLayout* layout = GetPageLayout(page);
    if (!layout) return progress;
    const int pieces = LayoutPieceCount(*layout);
    progress.placed.assign(pieces, 0);
    // placed is sized before this return, so a page without records still has one zero per piece;
    // an unknown page leaves it empty.
    if (records.empty()) return progress;
    const int firstPlaced = layout->lists[PieceSetPlaced][0].index;
    const RestoredPage restored = RestorePage(records, *layout);
    int placed = 0;
    for (const SaveRecord& sprite : restored.sprites) {
        // Sprites of the other sets give a difference outside the page's range: with 4 pieces,
        // only 0 to 3 count.
        const int piece = sprite.id - firstPlaced;
        if (piece >= 0 && piece < pieces && sprite.visible) {
            progress.placed[piece] = 1;
            ++placed;
        }
    }
    // RestorePage yields each sprite once, so placed equals pieces only when no piece is loose.
    progress.state = placed == 0 ? PageProgress::Untouched
                     : placed == pieces ? PageProgress::Finished
                                        : PageProgress::Begun;
    return progress;
}

PageProgress ReadPageProgress(int page, const std::string& path) {
    std::vector<SaveRecord> records;
    const PageLayout* layout = GetPageLayout(page);
    // A page's save holds no more records than its sprites; reading stops there.
    if (layout && !PuzzleFileOps::ReadRecords(path, PageSpriteCount(*layout), records)) records.clear();
    return ProgressFromRecords(page, records);
}

std::vector<PageProgress> ReadAllPageProgress(const PuzzleFileOps* store) {
    std::vector<PageProgress> pages;
    for (int page = 1; page <= pageCount; ++page) {
        std::string path;
        MakePath(path, SaveSlotName(page));
        const std::vector<SaveRecord>* held = store ? store->HeldRecords(path) : nullptr;
        pages.push_back(held ? ProgressFromRecords(page, *held) : ReadPageProgress(page, path));
    }
    return pages;
}
