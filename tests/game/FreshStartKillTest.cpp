#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/ids/PageCount.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "game/FreshStart.h"
#include "persistence/Paths.h"
#include "persistence/PuzzleFileOps.h"
#include "persistence/SafeReplace.h"
#include "support/KillHarness.h"
#include "support/TestFiles.h"

// A fresh start killed at random moments, again and again, between rounds that play
// every page again: afterwards every page's save is, whole, either the page as it was
// played or the page new, and reads as a save of this game.

namespace {

// Page p with its first piece placed, as a player leaves it.
std::vector<SaveRecord> PlayedRecords(int page) {
    std::vector<SaveRecord> records = FreshPageRecords(page);
    const PageLayout* layout = GetPageLayout(page);
    for (SaveRecord& record : records) {
        if (record.id == layout->lists[PieceSetLoose][0].index || record.id == layout->lists[PieceSetHole][0].index)
            record.visible = 0;
        if (record.id == layout->lists[PieceSetPlaced][0].index) record.visible = 1;
    }
    return records;
}

bool PlayEveryPage(PuzzleFileOps& store) {
    bool all = true;
    for (int page = 1; page <= pageCount; ++page)
        all &= store.WritePageRecords(SaveSlotName(page), 1, PlayedRecords(page));
    return all;
}

PageWriter Through(PuzzleFileOps& store) {
    return [&store](const char* slot, int placed, const std::vector<SaveRecord>& records) {
        return store.WritePageRecords(slot, placed, records);
    };
}

std::string SavePath(const std::string& folder, int page) { return folder + SaveSlotName(page); }

// The writer: plays every page, starts afresh, and again, until it is killed.
TEST(FreshStartKillWriter, StartsAfreshUntilKilled) {
    const char* folder = KillTestFolder();
    if (!folder) GTEST_SKIP() << "only run as the writer of FreshStartKillTest";
    currentDirectory() = folder;
    PuzzleFileOps store(*CPageSelector::Instance());
    SignalWriterReady();
    for (;;) {
        StartEveryPageAfresh(Through(store));
        PlayEveryPage(store);
    }
}

TEST(FreshStartKillTest, EveryPageIsAsItWasOrNewAfterKillsAtRandomMoments) {
    ScratchFolder folder("fresh_kill_test");
    CreateDirectoryA((folder / "save2").c_str(), nullptr);
    // Both states of every page, as the game writes them, to compare with.
    ScratchFolder reference("fresh_kill_reference");
    CreateDirectoryA((reference / "save2").c_str(), nullptr);
    const std::string before = currentDirectory();
    PuzzleFileOps store(*CPageSelector::Instance());
    currentDirectory() = reference.Path();
    std::vector<Bytes> played, fresh;
    ASSERT_TRUE(PlayEveryPage(store));
    for (int page = 1; page <= pageCount; ++page) played.push_back(ReadFileBytes(SavePath(reference.Path(), page)));
    ASSERT_EQ(pageCount, StartEveryPageAfresh(Through(store)));
    for (int page = 1; page <= pageCount; ++page) fresh.push_back(ReadFileBytes(SavePath(reference.Path(), page)));
    currentDirectory() = folder.Path();
    ASSERT_TRUE(PlayEveryPage(store));
    currentDirectory() = before;

    int mixed = 0, newPages = 0;
    const int kills =
        KillAtRandomMoments("FreshStartKillWriter.*", folder.Path(), 20261221, 120, 40, 60, [&](int kill) {
            int seenNew = 0;
            for (int page = 1; page <= pageCount; ++page) {
                const std::string path = SavePath(folder.Path(), page);
                const Bytes now = ReadFileBytes(path);
                if (now != played[page - 1] && now != fresh[page - 1]) {
                    ADD_FAILURE() << "page " << page << " is neither played nor new after kill " << kill << " ("
                                  << now.size() << " bytes)";
                    return false;
                }
                seenNew += now == fresh[page - 1];
                // The next run reads it as a save of its own.
                std::vector<SaveRecord> records;
                if (PuzzleFileOps::ReadRecords(path, 4 * 12, records) != PuzzleFileOps::SaveRead) {
                    ADD_FAILURE() << "page " << page << " does not read after kill " << kill;
                    return false;
                }
            }
            mixed += seenNew > 0 && seenNew < pageCount;
            newPages += seenNew;
            // What a kill left half-done is tidied away by the next start.
            RemoveLeftoverTempFiles(folder / "save2");
            return true;
        });
    EXPECT_GE(kills, 10);
    EXPECT_GT(newPages, 0) << "no kill came after a page was written new";
    EXPECT_GT(mixed, 0) << "no kill came in the middle of a round";
    std::printf("%d kills, %d with some pages new and some played, %d pages new in all\n", kills, mixed, newPages);
}

}  // namespace
