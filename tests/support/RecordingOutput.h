#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "game/CSoundEffects.h"

// Stands in for the sound device and keeps every sound asked for.
class RecordingOutput : public CSoundOutput {
public:
    struct Call {
        HINSTANCE module;
        std::string name;
        unsigned flags;
    };
    int PlayResource(HINSTANCE module, const char* name, unsigned flags) override {
        played.push_back(name);
        calls.push_back(Call{module, name, flags});
        return 1;
    }
    std::vector<std::string> played;  // the names, in order
    std::vector<Call> calls;          // each call in full
};
