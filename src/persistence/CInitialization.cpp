#include "persistence/CInitialization.h"

#include <windows.h>

#include "app/Log.h"
#include "persistence/DeSerializer.h"
#include "persistence/SafeReplace.h"
#include "persistence/Serializer.h"

const char CInitialization::headerText[] = "PUZLOPTN";
const char CInitialization::fileName[] = "\\options2.dta";
int CInitialization::showDirections = 1;
std::string CInitialization::optionsPath;

CInitialization::CInitialization() { showDirections = 1; }

CInitialization::~CInitialization() {}

CInitialization* CInitialization::Instance() {
    static CInitialization instance;
    return &instance;
}

void CInitialization::Serialize(Serializer& out) {
    out.PutString(headerText);
    out.PutInt(optionsVersion);
    out.PutInt(showDirections);
}

void CInitialization::DeSerialize(DeSerializer& in) {
    if (in.GetString() != headerText) {
        LogMessage("CInitialization::DeSerialize: file text is wrong");
        throw TextError("CInitialization::DeSerialize: file text is wrong");
    }
    if (in.GetInt() != optionsVersion) {
        LogMessage("CInitialization::DeSerialize: file version number is wrong");
        throw TextError("CInitialization::DeSerialize: file version number is wrong");
    }
    showDirections = in.GetInt();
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
        return;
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
