#include "persistence/CInitialization.h"

#include <windows.h>

#include "base/Log.h"
#include "base/PageCount.h"
#include "persistence/DeSerializer.h"
#include "persistence/SafeReplace.h"
#include "persistence/Serializer.h"

const char CInitialization::headerText[] = "PUZLOPTN";
int CInitialization::showDirections = 1;
int CInitialization::musicOn = 1;
int CInitialization::lastPage = 1;

CInitialization::CInitialization() {
    showDirections = 1;
    musicOn = 1;
    lastPage = 1;
}

CInitialization::~CInitialization() {}

CInitialization* CInitialization::Instance() {
    static CInitialization instance;
    return &instance;
}

void CInitialization::Serialize(Serializer& out) {
    out.PutString(headerText);
    out.PutInt(optionsVersion);
    out.PutInt(showDirections);
    out.PutInt(musicOn);
    out.PutInt(lastPage);
}

void CInitialization::DeSerialize(DeSerializer& in) {
    tailDamaged = false;
    if (in.GetString() != headerText) {
        LogMessage("CInitialization::DeSerialize: file text is wrong");
        throw TextError("CInitialization::DeSerialize: file text is wrong");
    }
    if (in.GetInt() != optionsVersion) {
        LogMessage("CInitialization::DeSerialize: file version number is wrong");
        throw TextError("CInitialization::DeSerialize: file version number is wrong");
    }
    showDirections = in.GetInt();
    // A file that ends here was written before the two values existed.
    musicOn = 1;
    lastPage = 1;
    if (in.peek() == std::char_traits<char>::eof()) return;
    int music = 1, page = 1;
    if (ReadTail(in, music, page)) {
        musicOn = music;
        lastPage = page;
    } else {
        LogMessage("CInitialization::DeSerialize: values after the flag are damaged");
        tailDamaged = true;
    }
}

bool CInitialization::ReadTail(DeSerializer& in, int& music, int& page) {
    try {
        music = in.GetInt();
        page = in.GetInt();
    } catch (...) {
        return false;  // cut short
    }
    const bool inRange = (music == 0 || music == 1) && page >= 1 && page <= pageCount;
    return inRange && in.peek() == std::char_traits<char>::eof();
}

void CInitialization::Save() {
    ReplaceFileSafely(optionsPath, [this](const std::string& temp) {
        Serializer out(temp);
        Serialize(out);
    });
}

void CInitialization::Load() {
    try {
        DeSerializer in(optionsPath);
        DeSerialize(in);
        if (!tailDamaged) return;
    } catch (...) {
        // Missing, damaged or from another version: replaced below with what we hold.
    }
    Save();
}

void CInitialization::SetDirectory(const std::string& directory) {
    optionsPath = directory + fileName;
    DeleteFileA(TempPathFor(optionsPath).c_str());
    Load();
}
