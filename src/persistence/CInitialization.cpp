/*
 * Holds the game's options in static variables and moves them to and from one binary file. The
 * first-run reset, the writer and the reader all walk the tailItems table, so its order is the
 * file's layout. SetDirectory has to come before Save or Load, because it fills in the path they
 * use; it then loads by itself. Errors while reading travel as exceptions as far as Load, which
 * answers them by saving the current values.
 */
#include "persistence/CInitialization.h"

#include <windows.h>

#include "base/Log.h"
#include "game/ids/PageCount.h"
#include "game/ids/VolumeLevel.h"
#include "base/WidePath.h"
#include "persistence/DeSerializer.h"
#include "persistence/SafeReplace.h"
#include "persistence/Serializer.h"

const char CInitialization::headerText[] = "PUZLOPTN";
int CInitialization::showDirections = 1;
int CInitialization::musicOn = 1;
int CInitialization::lastPage = 1;
int CInitialization::windowed = 0;
int CInitialization::helpingHand = 0;
int CInitialization::tapToCarry = 1;
int CInitialization::childLock = 0;
int CInitialization::musicVolume = 3;
int CInitialization::soundVolume = 3;
int CInitialization::bedtimeMinutes = 0;
std::string CInitialization::unknownTail;
bool CInitialization::unsaved = false;

// The tail starts at byte 20 with four bytes an item, so windowed, third here, sits at byte 28.
const CInitialization::TailItem CInitialization::tailItems[] = {
    {&CInitialization::musicOn, 1, 0, 1},
    {&CInitialization::lastPage, 1, 1, pageCount},
    {&CInitialization::windowed, 0, 0, 1},
    {&CInitialization::helpingHand, 0, 0, 1},
    {&CInitialization::tapToCarry, 1, 0, 1},
    {&CInitialization::childLock, 0, 0, 1},
    {&CInitialization::musicVolume, VolumeLoud, VolumeOff, VolumeLoud},
    {&CInitialization::soundVolume, VolumeLoud, VolumeOff, VolumeLoud},
    {&CInitialization::bedtimeMinutes, 0, 0, 30},
};
const int CInitialization::tailItemCount = sizeof tailItems / sizeof tailItems[0];

// The settings are static, so constructing another instance would reset the options in use.
CInitialization::CInitialization() {
    showDirections = 1;
    SetFirstRunTail();
}

CInitialization::~CInitialization() {}

std::string& CInitialization::optionsPath() {
    static std::string path;
    return path;
}

CInitialization* CInitialization::Instance() {
    static CInitialization instance;
    return &instance;
}

void CInitialization::SetFirstRunTail() {
    for (const TailItem& item : tailItems) *item.value = item.firstRun;
    unknownTail.clear();
}

void CInitialization::Serialize(Serializer& out) {
    out.PutString(headerText);
    out.PutInt(optionsVersion);
    out.PutInt(showDirections);
    for (const TailItem& item : tailItems) out.PutInt(*item.value);
    // These bytes go out raw right behind the last known item, the place ReadTail took them from.
    // A failed write becomes an exception instead of a silently short file.
    if (!unknownTail.empty()) {
        out.write(unknownTail.data(), static_cast<std::streamsize>(unknownTail.size()));
        if (out.fail()) throw TextError("file write failed");
    }
}

void CInitialization::DeSerialize(DeSerializer& in) {
    tailDamaged = false;
    // Text and version are checked before any setting changes, so a rejected file leaves the
    // current values for Load to write out.
    if (in.GetString() != headerText) {
        LogMessage("CInitialization::DeSerialize: file text is wrong");
        throw TextError("CInitialization::DeSerialize: file text is wrong");
    }
    if (in.GetInt() != optionsVersion) {
        LogMessage("CInitialization::DeSerialize: file version number is wrong");
        throw TextError("CInitialization::DeSerialize: file version number is wrong");
    }
    showDirections = in.GetInt();
    ReadTail(in);
}

void CInitialization::ReadTail(DeSerializer& in) {
    // Starting from first-run values lets the early returns below simply stop. It also empties
    // unknownTail, which would otherwise grow with each load.
    SetFirstRunTail();
    int number = 0;
    for (const TailItem& item : tailItems) {
        ++number;
        unsigned char bytes[4];
        // Read raw so that gcount can tell a clean end (0 bytes) from an item cut short (1 to 3
        // bytes).
        in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
        const std::streamsize got = in.gcount();
        // A file that ends here was written by a game that knew no more items.
        if (got == 0) return;
        if (got < static_cast<std::streamsize>(sizeof bytes)) {
            LogMessage("CInitialization::DeSerialize: item %d after the flag is cut short", number);
            tailDamaged = true;
            return;
        }
        // Lowest byte first: 2C 01 00 00 gives 44 + 256 = 300. The top byte is made unsigned
        // before its shift, which could overflow an int.
        const int value = static_cast<int>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                           (static_cast<unsigned>(bytes[3]) << 24));
        if (value >= item.lowest && value <= item.highest) {
            *item.value = value;
        } else {
            // The loop goes on, since the next item's place does not depend on this value. A
            // bedtimeMinutes of 45 exceeds 30, so it stays at 0.
            LogMessage("CInitialization::DeSerialize: item %d after the flag is out of range (%d)",
                       number, value);
            tailDamaged = true;
        }
    }
    // A newer game's items: kept as they are.
    char piece[256];
    // The last piece is usually short and puts the stream in a failed state, so the loop tests
    // gcount instead: 300 bytes arrive as 256, then 44, then 0.
    while (in.read(piece, sizeof piece), in.gcount() > 0)
        unknownTail.append(piece, static_cast<std::size_t>(in.gcount()));
}

void CInitialization::Save() {
    std::string why;
    // The Serializer is local to the lambda, so it is destroyed before ReplaceFileSafely carries
    // on with the temporary file.
    unsaved = !ReplaceFileSafely(optionsPath(), [this](const std::string& temp) {
        Serializer out(temp);
        Serialize(out);
    }, &why);
    if (unsaved) LogMessage("CInitialization::Save: %s: %s", optionsPath().c_str(), why.c_str());
}

void CInitialization::Load() {
    try {
        DeSerializer in(optionsPath());
        DeSerialize(in);
        if (!tailDamaged) return;
    } catch (...) {
        // Missing, damaged or from another version: replaced below with what we hold.
    }
    // The DeSerializer went out of scope with the try block, so it no longer exists when Save
    // replaces the file it was reading.
    Save();
}

void CInitialization::SetDirectory(const std::string& directory) {
    optionsPath() = directory + fileName;
    // The result is ignored, because finding no temporary to delete is no error.
    DeleteFileW(SystemPath(TempPathFor(optionsPath())).c_str());
    Load();
}
