#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/ids/VolumeLevel.h"

class CRandomSource;

// The game's sound kinds, indexes into the table of WAVE resource names.
enum SoundKind {
    SoundChangePage = 0,
    SoundClear = 1,
    SoundPickup = 2,
    SoundPlaceFirst = 3,   // "Place01WAVE"
    SoundPlaceLast = 22,   // "Place20WAVE"
    SoundKindCount = 23
};

// Where a sound leaves the program. The default plays the named WAVE resource of the
// module asynchronously; tests install a recording one.
class CSoundOutput {
public:
    virtual ~CSoundOutput() {}
    virtual int PlayResource(HINSTANCE module, const char* name, unsigned flags) = 0;
    // The bytes of the module's WAVE resource `name` and their count; null when there
    // is none. The default reads the real resource.
    virtual const void* FindWave(HINSTANCE module, const char* name, unsigned* size);
    // Plays a .wav file image from memory that stays put while it plays (flags as for
    // PlayResource, with SND_MEMORY); null stops the sound playing. The default plays it.
    virtual int PlayWave(const void* wave, unsigned flags);
};

// Plays the four kinds of event sound. A placement draws one of twenty place sounds so
// that all twenty are heard once before any of them repeats, over the whole run.
class CSoundEffects {
public:
    explicit CSoundEffects(CRandomSource* random = 0, CSoundOutput* output = 0);
    virtual ~CSoundEffects();

    // The process-wide player, created on first use.
    static CSoundEffects* Instance();

    // The resource name of a sound kind, or null outside the table.
    static const char* ResourceName(int kind);

    // Plays the sound from the resources of the module owning the window; returns the
    // multimedia call's result. A newer sound replaces one still playing.
    int Play(HWND window, int kind);
    // Draws a place sound not yet heard in the current cycle and plays it.
    int PlayPlaceSound(HWND window);
    // The fanfare of a finished page (fanfareName), played like the others.
    int PlayFanfare(HWND window);
    static const char fanfareName[];

    // The loudness of every sound from now on, a VolumeLevel. Loud, the default, plays
    // the resources as they are; Off plays nothing; the two between play a copy of the
    // sound with its samples scaled down. Other values count as Loud.
    void SetVolume(int level);
    int volume = VolumeLoud;

    // Replaces the sound output (null restores the real one); returns the previous one.
    CSoundOutput* SetOutput(CSoundOutput* output);

    CRandomSource* random;
    // Place sounds still to be heard in the current cycle of twenty.
    int placeSoundsLeft;

private:
    int PlayNamed(HWND window, const char* name);
    // The sound `name` scaled to `volume`, made on first use; null when it cannot be.
    const void* ScaledWave(HINSTANCE module, const char* name);
    void DropScaledWaves();

    CSoundOutput* output;
    // Played-in-this-cycle flags by sound kind; made on the first placement.
    int* placeFlags;
    // Scaled copies by resource name, at `volume`; kept since a sound plays from its
    // copy after Play has returned.
    std::map<std::string, std::vector<uint8_t>> scaledWaves;
};
