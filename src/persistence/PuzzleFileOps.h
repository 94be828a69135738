#pragma once

#include <string>
#include <vector>

#include "persistence/CFile.h"
#include "persistence/CPageScene.h"
#include "persistence/CPageStore.h"
#include "persistence/CSaveSlots.h"
#include "persistence/SaveRecord.h"

// The page save files "\save2\page01.sav" ... "\save2\page30.sav": the text "BRIXOLA2",
// the version 512 and the page's count of placed pieces, then one 24-byte save record
// (id, x, y, z, visible, mirrored) per piece sprite, from the back of the sprite list to
// the front, until the file ends. Reading recreates the sprites in the same order, so the
// stacking of the page comes back with it.
class PuzzleFileOps : public CFile, public CPageStore {
public:
    // pages: the page selector, which says whose save file is read and written.
    explicit PuzzleFileOps(CSaveSlots& pages);
    ~PuzzleFileOps() override;

    // The process-wide instance, made on first use. Defined in app/Globals.cpp, where
    // the store is tied to the game's page selector.
    static PuzzleFileOps* Instance();

    // The scene whose sprites are saved and recreated, with its placed count.
    void Attach(CPageScene* scene) { document = scene; }

    // The current page's file, through WriteSprites and ReadSprites.
    void WriteSaveFile() override;
    bool OpenSaveFileRead() override;

    // Never reports failure. The file is replaced whole or not at all, so a save that
    // fails part-way leaves the page as it was last saved. Records of this file whose
    // sprite could not be made when it was read are written back as read, at the back.
    void WriteSprites(const std::string& path);
    // False when the file is not a page save: the page is then built fresh. Otherwise
    // the scene recreates the page whole from the records (CPageScene::RestoreSprites).
    bool ReadSprites(const std::string& path);
    // The header of the page save at path, then at most `longest` records, stopping at
    // one cut short; the placed count is not taken. False when the file is missing, its
    // header text or version is wrong, or it ends within its header. Reading a damaged
    // file is never more work than reading a valid one.
    static bool ReadRecords(const std::string& path, int longest, std::vector<SaveRecord>& records);

    // Takes away the temporaries of saves a crash interrupted; before the first save.
    void RemoveInterruptedSaves();

    static const char headerText[];
    static const int fileVersion = 512;

    CSaveSlots& pages;

private:
    CPageScene* document = nullptr;
    // The records of the file last read whose sprite could not be made (an image that
    // did not load this run), so the piece is not lost when the page is saved again.
    std::string unmadePath;
    std::vector<SaveRecord> unmade;
};
