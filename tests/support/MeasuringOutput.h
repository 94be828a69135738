#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/CSoundEffects.h"
#include "support/ContentFiles.h"
#include "support/TestFiles.h"

// The sound seam as the device would see it: the generated .wav files stand in for
// the exe's WAVE resources, and every wave played from memory is copied as it was
// handed over, so what a child would hear can be measured sample by sample.
class MeasuringOutput : public CSoundOutput {
public:
    int PlayResource(HINSTANCE, const char* name, unsigned flags) override {
        resources.push_back(name);
        resourceFlags.push_back(flags);
        return 1;
    }
    const void* FindWave(HINSTANCE, const char* name, unsigned* size) override {
        Bytes& file = files[name];
        if (file.empty()) file = ReadFileBytes(ContentPath(std::string("res/") + name + ".wav"));
        *size = static_cast<unsigned>(file.size());
        return file.empty() ? nullptr : file.data();
    }
    int PlayWave(const void* wave, unsigned flags) override {
        if (!wave) {
            ++stops;
            return 1;
        }
        const unsigned char* bytes = static_cast<const unsigned char*>(wave);
        waves.push_back(Bytes(bytes, bytes + 8 + Le32(Bytes(bytes, bytes + 8), 4)));
        waveFlags.push_back(flags);
        return 1;
    }

    std::map<std::string, Bytes> files;
    std::vector<std::string> resources;
    std::vector<unsigned> resourceFlags;
    std::vector<Bytes> waves;
    std::vector<unsigned> waveFlags;
    int stops = 0;
};

// The 16-bit samples of the data chunk of a canonical 44-byte-header file.
inline std::vector<int> Samples(const Bytes& wav) {
    std::vector<int> samples;
    for (size_t at = 44; at + 1 < wav.size(); at += 2)
        samples.push_back(static_cast<int16_t>(wav[at] | wav[at + 1] << 8));
    return samples;
}

inline int Peak(const std::vector<int>& samples) {
    int peak = 0;
    for (int s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}
