#include "persistence/PuzzleFileOps.h"

#include "base/Commands.h"
#include "base/Log.h"
#include "persistence/CSerializable.h"
#include "persistence/DeSerializer.h"
#include "persistence/SafeReplace.h"
#include "persistence/Serializer.h"

const char PuzzleFileOps::headerText[] = "BRIXOLA2";

PuzzleFileOps::PuzzleFileOps(CSaveSlots& pages) : CFile(true), pages(pages) {}

PuzzleFileOps::~PuzzleFileOps() {}

void PuzzleFileOps::WriteSaveFile() {
    const char* name = pages.CurrentSaveSlot();
    if (!name) return;
    std::string path;
    MakePath(path, name);
    WriteSprites(path);
}

bool PuzzleFileOps::OpenSaveFileRead() {
    const char* name = pages.CurrentSaveSlot();
    if (!name) return false;
    LogMessage("PuzzleFileOps::OpenSaveFileRead: %s", name);
    std::string path;
    MakePath(path, name);
    return ReadSprites(path);
}

void PuzzleFileOps::WriteSprites(const std::string& path) {
    if (!document) return;
    // An empty scene is a page that was never built (the window closed from the title
    // screen): saving it would wipe the player's stored page.
    if (!document->HasSprites()) return;
    const bool withUnmade = path == unmadePath;
    ReplaceFileSafely(path, [&](const std::string& temp) {
        Serializer out(temp);
        out.PutString(headerText);
        out.PutInt(fileVersion);
        out.PutInt(document->PlacedCount());
        if (withUnmade)
            for (const SaveRecord& record : unmade) record.Write(out);
        // Only the pieces: the ids of the board's buttons (its commands, ID_QUIT on) and
        // of its page label are larger, and so are negative ids taken as unsigned.
        document->ForEachSprite([&](int id, CSerializable& record) {
            if (static_cast<unsigned>(id) < ID_QUIT) record.Serialize(out);
        });
    });
}

bool PuzzleFileOps::ReadRecords(const std::string& path, int longest,
                                std::vector<SaveRecord>& records) {
    records.clear();
    try {
        DeSerializer in(path);
        if (in.GetString(sizeof headerText - 1) != headerText) return false;
        if (in.GetInt() != fileVersion) return false;
        in.GetInt();  // the placed count: the scene counts its placed pieces itself
        while (static_cast<int>(records.size()) < longest) {
            SaveRecord record;
            try {
                record.Read(in);
            } catch (TextError) {
                break;  // the end of the file, or a record cut short
            } catch (...) {
                LogMessage("DeSerialize: catch exception");
                break;
            }
            records.push_back(record);
        }
    } catch (...) {
        records.clear();
        return false;
    }
    return true;
}

bool PuzzleFileOps::ReadSprites(const std::string& path) {
    unmade.clear();
    unmadePath.clear();
    if (!document) return false;
    std::vector<SaveRecord> records;
    if (!ReadRecords(path, document->StoredSpriteLimit(), records)) return false;
    unmade = document->RestoreSprites(records);
    if (!unmade.empty()) unmadePath = path;
    return true;
}

void PuzzleFileOps::RemoveInterruptedSaves() {
    std::string folder;
    MakePath(folder, "\\save2");
    RemoveLeftoverTempFiles(folder);
}
