#include "persistence/PuzzleFileOps.h"

#include <utility>

#include "game/ids/Commands.h"
#include "base/Log.h"
#include "base/WidePath.h"
#include "persistence/CSerializable.h"
#include "persistence/DeSerializer.h"
#include "persistence/SafeReplace.h"
#include "persistence/Serializer.h"

const char PuzzleFileOps::headerText[] = "BRIXOLA2";
const char PuzzleFileOps::keptAsideSuffix[] = ".old";

namespace {

// Only the pieces: the ids of the board's buttons (its commands, ID_QUIT on) and of its
// page label are larger, and so are negative ids taken as unsigned.
bool IsStored(const SaveRecord& record) { return static_cast<unsigned>(record.id) < ID_QUIT; }

void WriteHeader(Serializer& out, int placedCount) {
    out.PutString(PuzzleFileOps::headerText);
    out.PutInt(PuzzleFileOps::fileVersion);
    out.PutInt(placedCount);
}

bool SameRecords(const std::vector<SaveRecord>& a, const std::vector<SaveRecord>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z ||
            a[i].visible != b[i].visible || a[i].mirrored != b[i].mirrored)
            return false;
    return true;
}

}  // namespace

bool PuzzleFileOps::FileStamp::Take(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(SystemPath(path).c_str(), GetFileExInfoStandard, &data)) return false;
    size = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    written = (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    return true;
}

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
    std::vector<SaveRecord> records = document->UnmadeRecords();
    document->ForEachSprite([&](CSerializable&, const SaveRecord& record) {
        if (IsStored(record)) records.push_back(record);
    });
    const int placed = document->PlacedCount();
    // Nothing changed since this run last wrote the file, and nothing else has touched
    // it: it already holds these bytes, flushed to the disk. A page turn after the drop
    // that saved the page need not wait on the disk again.
    const auto last = known.find(path);
    if (last != known.end()) {
        FileStamp now;
        if (last->second.placedCount == placed && SameRecords(last->second.records, records) &&
            now.Take(path) && now.size == last->second.stamp.size && now.written == last->second.stamp.written)
            return;
    }
    std::string why;
    const bool saved = ReplaceFileSafely(path, [&](const std::string& temp) {
        Serializer out(temp);
        WriteHeader(out, placed);
        for (const SaveRecord& record : document->UnmadeRecords()) record.Write(out);
        document->ForEachSprite([&](CSerializable& sprite, const SaveRecord& record) {
            if (IsStored(record)) sprite.Serialize(out);
        });
    }, &why);
    if (!saved) {
        Settle("WriteSprites", path, saved, why, std::move(records));
        return;
    }
    Settle("WriteSprites", path, saved, why, {});
    KnownSave written{placed, std::move(records), {}};
    if (written.stamp.Take(path)) known.emplace(path, std::move(written));
}

bool PuzzleFileOps::WritePageRecords(const char* slot, int placedCount, const std::vector<SaveRecord>& records) {
    if (!slot) return false;
    std::string path;
    MakePath(path, slot);
    std::string why;
    const bool saved = ReplaceFileSafely(path, [&](const std::string& temp) {
        Serializer out(temp);
        WriteHeader(out, placedCount);
        for (const SaveRecord& record : records)
            if (IsStored(record)) record.Write(out);
    }, &why);
    return Settle("WritePageRecords", path, saved, why, records);
}

bool PuzzleFileOps::Settle(const char* operation, const std::string& path, bool saved, const std::string& why,
                           std::vector<SaveRecord> records) {
    // Whatever the file holds now, it is no longer known to be what was written before.
    known.erase(path);
    if (saved) {
        unsaved.erase(path);
        return true;
    }
    LogMessage("PuzzleFileOps::%s: %s: %s", operation, path.c_str(), why.c_str());
    unsaved[path] = std::move(records);
    return false;
}

PuzzleFileOps::ReadResult PuzzleFileOps::ReadRecords(const std::string& path, int longest,
                                                     std::vector<SaveRecord>& records) {
    records.clear();
    try {
        DeSerializer in(path);
        try {
            if (in.GetString(sizeof headerText - 1) != headerText) return NotOurSave;
            if (in.GetInt() != fileVersion) return NotOurSave;
            in.GetInt();  // the placed count: the scene counts its placed pieces itself
        } catch (...) {
            return NotOurSave;
        }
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
        return SaveMissing;
    }
    return SaveRead;
}

bool PuzzleFileOps::ReadSprites(const std::string& path) {
    if (!document) return false;
    if (const std::vector<SaveRecord>* held = HeldRecords(path)) {
        document->RestoreSprites(*held);
        return true;
    }
    std::vector<SaveRecord> records;
    switch (ReadRecords(path, document->StoredSpriteLimit(), records)) {
    case SaveRead:
        document->RestoreSprites(records);
        return true;
    case NotOurSave:
        // Perhaps a newer game's: kept aside, never overwritten by this one.
        if (!RenameReplacing(path, path + keptAsideSuffix))
            LogMessage("PuzzleFileOps::ReadSprites: %s could not be kept aside", path.c_str());
        return false;
    default:
        return false;
    }
}

void PuzzleFileOps::RemoveInterruptedSaves() {
    std::string folder;
    MakePath(folder, "\\save2");
    RemoveLeftoverTempFiles(folder);
}
