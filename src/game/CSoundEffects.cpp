#include "game/CSoundEffects.h"

#include <cstring>

#include <mmsystem.h>

#include "base/Log.h"
#include "game/CRandomSource.h"

namespace {

const char* const kSoundNames[SoundKindCount] = {
    "ChangePageWAVE", "ClearWAVE",     "PickupWAVE",    "Place01WAVE",   "Place02WAVE",
    "Place03WAVE",    "Place04WAVE",   "Place05WAVE",   "Place06WAVE",   "Place07WAVE",
    "Place08WAVE",    "Place09WAVE",   "Place10WAVE",   "Place11WAVE",   "Place12WAVE",
    "Place13WAVE",    "Place14WAVE",   "Place15WAVE",   "Place16WAVE",   "Place17WAVE",
    "Place18WAVE",    "Place19WAVE",   "Place20WAVE",
};

const int kPlaceSoundCount = SoundPlaceLast - SoundPlaceFirst + 1;

// No SND_NODEFAULT: a missing resource plays the system's default sound instead.
class CSystemSoundOutput : public CSoundOutput {
public:
    int PlayResource(HINSTANCE module, const char* name, unsigned flags) override {
        return PlaySoundA(name, module, flags);
    }
};

CSystemSoundOutput systemOutput;

}  // namespace

CSoundEffects::CSoundEffects(CRandomSource* randomSource, CSoundOutput* soundOutput)
    : random(randomSource ? randomSource : CRandomSource::Instance()),
      placeSoundsLeft(kPlaceSoundCount),
      output(soundOutput ? soundOutput : &systemOutput),
      placeFlags(0) {}

CSoundEffects::~CSoundEffects() { delete[] placeFlags; }

CSoundEffects* CSoundEffects::Instance() {
    static CSoundEffects sounds;
    return &sounds;
}

const char* CSoundEffects::ResourceName(int kind) {
    if (kind < 0 || kind >= SoundKindCount) return 0;
    return kSoundNames[kind];
}

CSoundOutput* CSoundEffects::SetOutput(CSoundOutput* soundOutput) {
    CSoundOutput* previous = output;
    output = soundOutput ? soundOutput : &systemOutput;
    return previous;
}

int CSoundEffects::Play(HWND window, int kind) {
    const char* name = ResourceName(kind);
    return name ? PlayNamed(window, name) : 0;
}

const char CSoundEffects::fanfareName[] = "FanfareWAVE";

int CSoundEffects::PlayFanfare(HWND window) { return PlayNamed(window, fanfareName); }

int CSoundEffects::PlayNamed(HWND window, const char* name) {
    HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    // There is no sound device where the game is tested: the log tells what was heard.
    LogMessage("CSoundEffects::Play: %s", name);
    return output->PlayResource(module, name, SND_RESOURCE | SND_ASYNC);
}

int CSoundEffects::PlayPlaceSound(HWND window) {
    if (!placeFlags) {
        placeFlags = new int[SoundKindCount];
        std::memset(placeFlags, 0, sizeof(int) * SoundKindCount);
    }
    int kind;
    do {
        kind = random->Random(SoundPlaceFirst, SoundPlaceLast);
    } while (placeFlags[kind]);
    placeFlags[kind] = 1;
    if (--placeSoundsLeft == 0) {
        placeSoundsLeft = kPlaceSoundCount;
        std::memset(placeFlags, 0, sizeof(int) * SoundKindCount);
    }
    return Play(window, kind);
}
