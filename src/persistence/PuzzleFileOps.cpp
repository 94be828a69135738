#include "persistence/PuzzleFileOps.h"

#include "anim/CAnimDocBase.h"
#include "anim/CAnimView.h"
#include "app/Log.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "persistence/DeSerializer.h"
#include "persistence/SafeReplace.h"
#include "persistence/Serializer.h"
#include "sprites/CSprite.h"

const char PuzzleFileOps::headerText[] = "BRIXOLA2";

PuzzleFileOps::PuzzleFileOps(CPageSelector& pages) : CFile(true), pages(pages) {}

PuzzleFileOps::~PuzzleFileOps() {}

PuzzleFileOps* PuzzleFileOps::Instance() {
    static PuzzleFileOps instance(*CPageSelector::Instance());
    return &instance;
}

int PuzzleFileOps::PlacedCount() const {
    return document && document->view ? document->view->placedCount : 0;
}

void PuzzleFileOps::SetPlacedCount(int count) {
    if (document && document->view) document->view->placedCount = count;
}

void PuzzleFileOps::WriteSaveFile() {
    const char* name = SaveSlotName(pages.page);
    if (!name) return;
    std::string path;
    MakePath(path, name);
    WriteSprites(path);
}

bool PuzzleFileOps::OpenSaveFileRead() {
    const char* name = SaveSlotName(pages.page);
    if (!name) return false;
    LogMessage("PuzzleFileOps::OpenSaveFileRead: %s", name);
    std::string path;
    MakePath(path, name);
    return ReadSprites(path);
}

void PuzzleFileOps::WriteSprites(const std::string& path) {
    if (!document) return;
    CSpriteList& sprites = document->sprites;
    // An empty list is a page that was never built (the window closed from the title
    // screen): saving it would wipe the player's stored page.
    if (!sprites.First()) return;
    ReplaceFileSafely(path, [&](const std::string& temp) {
        Serializer out(temp);
        out.PutString(headerText);
        out.PutInt(fileVersion);
        out.PutInt(PlacedCount());
        for (CSprite* sprite = sprites.First(); sprite; sprite = sprites.Next())
            if (static_cast<unsigned>(sprite->GetId()) < storedIdLimit) sprite->Serialize(out);
    });
}

bool PuzzleFileOps::ReadSprites(const std::string& path) {
    if (!document) return false;
    CSprite record;  // only the target of each record's DeSerialize
    try {
        DeSerializer in(path);
        if (in.GetString() != headerText) return false;
        if (in.GetInt() != fileVersion) return false;
        SetPlacedCount(in.GetInt());
        for (;;) {
            try {
                record.DeSerialize(in);
            } catch (TextError) {
                break;  // the end of the file, or a record cut short
            } catch (...) {
                LogMessage("DeSerialize: catch exception");
                break;
            }
            const int id = record.GetId();
            const char* file = DataFileName(id);
            if (!file) continue;
            CSprite* sprite = document->CreateSprite(file, id, POINT{record.GetX(), record.GetY()});
            // z and mirrored stay as made: the order of creation restores the stacking.
            if (sprite) sprite->SetVisible(record.IsVisible());
        }
    } catch (...) {
        return false;
    }
    return true;
}

void PuzzleFileOps::RemoveInterruptedSaves() {
    std::string folder;
    MakePath(folder, "\\save2");
    RemoveLeftoverTempFiles(folder);
}
