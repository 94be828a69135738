#pragma once

#include <cstdint>
#include <map>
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
//
// A page whose save could not be written is held here, as it was to be written, for the
// rest of the run: every later visit shows it and every later save tries the file again.
class PuzzleFileOps : public CFile, public CPageStore {
public:
    // pages: the page selector, which says whose save file is read and written.
    explicit PuzzleFileOps(CSaveSlots& pages);
    ~PuzzleFileOps() override;

    // The scene whose sprites are saved and recreated, with its placed count.
    void Attach(CPageScene* scene) { document = scene; }

    // The current page's file, through WriteSprites and ReadSprites.
    void WriteSaveFile() override;
    bool OpenSaveFileRead() override;

    // The file is replaced whole or not at all, so a save that fails part-way leaves the
    // file as it was last saved; the page is then held until a later save succeeds, and
    // the log says why. The scene's unmade records are written first, at the back. A
    // scene the file already holds, as this run last wrote it there, is not written
    // again while the file's size and time show that nothing else has changed it.
    void WriteSprites(const std::string& path);
    // Writes the save of the page whose slot name is `slot` ("\save2\page01.sav") as
    // `records` with `placedCount`, whole or not at all, as WriteSprites does; a page
    // whose file could not be written is held as these records. False then.
    bool WritePageRecords(const char* slot, int placedCount, const std::vector<SaveRecord>& records);
    // The page held for path if its save failed, else the file. False when the file is
    // not a page save: the page is then built fresh, and a file that is there but is not
    // a save this game knows (another version's) is first renamed to "<path>.old".
    // Otherwise the scene recreates the page whole from the records.
    bool ReadSprites(const std::string& path);

    enum ReadResult { SaveMissing, NotOurSave, SaveRead };
    // The header of the page save at path, then at most `longest` records, stopping at
    // one cut short; the placed count is not taken. SaveMissing when the file cannot be
    // opened, NotOurSave when its header text or version is not this game's or it ends
    // within its header. Reading a damaged file is never more work than a valid one.
    static ReadResult ReadRecords(const std::string& path, int longest, std::vector<SaveRecord>& records);

    // Takes away the temporaries of saves a crash interrupted; before the first save.
    void RemoveInterruptedSaves();

    // Pages held in memory because their save could not be written: 0 while every page
    // played has been saved.
    int UnsavedPageCount() const { return static_cast<int>(unsaved.size()); }
    // The records held for path because its save failed, as they were to be written; null
    // when its file is up to date.
    const std::vector<SaveRecord>* HeldRecords(const std::string& path) const {
        const auto held = unsaved.find(path);
        return held == unsaved.end() ? nullptr : &held->second;
    }

    static const char headerText[];
    static const int fileVersion = 512;
    // Appended to the path of another version's save that is kept aside.
    static const char keptAsideSuffix[];

    CSaveSlots& pages;

private:
    // After a write of path: forgets the page held for it, or on failure logs why (with
    // the operation's name) and holds `records` in its place.
    bool Settle(const char* operation, const std::string& path, bool saved, const std::string& why,
                std::vector<SaveRecord> records);
    // A file's size and last write time, as its directory entry gives them.
    struct FileStamp {
        uint64_t size = 0;
        uint64_t written = 0;
        bool Take(const std::string& path);
    };
    // What this run last wrote to a page's file, and the file's stamp just after.
    struct KnownSave {
        int placedCount;
        std::vector<SaveRecord> records;
        FileStamp stamp;
    };

    CPageScene* document = nullptr;
    // By full path: the pages whose file holds what this run last wrote there.
    std::map<std::string, KnownSave> known;
    // By full path: the records of each page whose last save failed, as written.
    std::map<std::string, std::vector<SaveRecord>> unsaved;
};
