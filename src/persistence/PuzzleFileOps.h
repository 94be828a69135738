#pragma once

#include <string>

#include "persistence/CFile.h"
#include "persistence/CPageScene.h"
#include "persistence/CPageStore.h"
#include "persistence/CSaveSlots.h"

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
    // fails part-way leaves the page as it was last saved.
    void WriteSprites(const std::string& path);
    // False when the file is missing or its header or version is wrong: the page is then
    // built fresh. A record cut short ends the reading; records with an id outside the
    // data files, or whose sprite cannot be made, are skipped.
    bool ReadSprites(const std::string& path);

    // Takes away the temporaries of saves a crash interrupted; before the first save.
    void RemoveInterruptedSaves();

    static const char headerText[];
    static const int fileVersion = 512;

    CSaveSlots& pages;

private:
    CPageScene* document = nullptr;
};
