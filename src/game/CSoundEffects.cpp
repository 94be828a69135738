/*
 * Turns a sound kind into a resource name and sends it through PlayNamed to the current output.
 * Loud plays the resource itself; the levels between play a scaled copy kept in scaledWaves. The
 * copies fit one volume, and an asynchronous sound may still be reading one, so whatever discards
 * them stops the output first. Place sounds pass through a draw that remembers, in placeFlags and
 * placeSoundsLeft, what the current cycle has used.
 */
#include "game/CSoundEffects.h"

#include <cstring>

#include <mmsystem.h>

#include "base/Log.h"
#include "game/CRandomSource.h"
#include "game/WaveVolume.h"

namespace {

// The order must follow SoundKind, since the kind is the index: "Place01WAVE" stands at 3, which
// is SoundPlaceFirst.
const char* const kSoundNames[SoundKindCount] = {
    "ChangePageWAVE", "ClearWAVE",     "PickupWAVE",    "Place01WAVE",   "Place02WAVE",
    "Place03WAVE",    "Place04WAVE",   "Place05WAVE",   "Place06WAVE",   "Place07WAVE",
    "Place08WAVE",    "Place09WAVE",   "Place10WAVE",   "Place11WAVE",   "Place12WAVE",
    "Place13WAVE",    "Place14WAVE",   "Place15WAVE",   "Place16WAVE",   "Place17WAVE",
    "Place18WAVE",    "Place19WAVE",   "Place20WAVE",
};

// 22 - 3 + 1 = 20 sounds in a cycle.
const int kPlaceSoundCount = SoundPlaceLast - SoundPlaceFirst + 1;

// No SND_NODEFAULT: a missing resource plays the system's default sound instead.
class CSystemSoundOutput : public CSoundOutput {
public:
    int PlayResource(HINSTANCE module, const char* name, unsigned flags) override {
        return PlaySoundA(name, module, flags);
    }
};

// The output a player given none plays through; one for the process, stateless.
CSoundOutput* SystemOutput() {
    static CSystemSoundOutput output;
    return &output;
}

}  // namespace

// The size is zeroed first, so a failure at any step gives null together with 0. The bytes belong
// to the loaded module and are not to be freed.
const void* CSoundOutput::FindWave(HINSTANCE module, const char* name, unsigned* size) {
    *size = 0;
    HRSRC found = FindResourceA(module, name, "WAVE");
    HGLOBAL loaded = found ? LoadResource(module, found) : 0;
    const void* bytes = loaded ? LockResource(loaded) : 0;
    if (bytes) *size = SizeofResource(module, found);
    return bytes;
}

int CSoundOutput::PlayWave(const void* wave, unsigned flags) {
    return wave ? PlaySoundA(static_cast<const char*>(wave), 0, flags) : PlaySoundA(0, 0, 0);
}

CSoundEffects::CSoundEffects(CRandomSource* randomSource, CSoundOutput* soundOutput)
    : random(randomSource ? randomSource : CRandomSource::Instance()),
      placeSoundsLeft(kPlaceSoundCount),
      output(soundOutput ? soundOutput : SystemOutput()),
      placeFlags(0) {}

// DropScaledWaves calls the output, so an output passed in must outlive this object.
CSoundEffects::~CSoundEffects() {
    DropScaledWaves();
    delete[] placeFlags;
}

CSoundEffects* CSoundEffects::Instance() {
    static CSoundEffects sounds;
    return &sounds;
}

const char* CSoundEffects::ResourceName(int kind) {
    if (kind < 0 || kind >= SoundKindCount) return 0;
    return kSoundNames[kind];
}

// The drop comes before the switch, so the stop goes to the output that may be playing one of the
// copies.
CSoundOutput* CSoundEffects::SetOutput(CSoundOutput* soundOutput) {
    DropScaledWaves();
    CSoundOutput* previous = output;
    output = soundOutput ? soundOutput : SystemOutput();
    return previous;
}

int CSoundEffects::Play(HWND window, int kind) {
    const char* name = ResourceName(kind);
    return name ? PlayNamed(window, name) : 0;
}

const char CSoundEffects::fanfareName[] = "FanfareWAVE";

int CSoundEffects::PlayFanfare(HWND window) { return PlayNamed(window, fanfareName); }


void CSoundEffects::SetVolume(int level) {
    if (level < VolumeOff || level > VolumeLoud) level = VolumeLoud;
    // Setting the same level again returns here, which keeps the copies and lets a playing sound
    // finish.
    if (level == volume) return;
    LogMessage("CSoundEffects::SetVolume: %d", level);
    DropScaledWaves();
    volume = level;
}

// A copy may still be playing: it is stopped before its memory goes.
void CSoundEffects::DropScaledWaves() {
    if (scaledWaves.empty()) return;
    output->PlayWave(0, 0);
    scaledWaves.clear();
}

// The returned bytes stay in place while other sounds are added, because map entries do not move.
// A sound that cannot be scaled is not remembered, so its next play tries again.
const void* CSoundEffects::ScaledWave(HINSTANCE module, const char* name) {
    auto found = scaledWaves.find(name);
    if (found != scaledWaves.end()) return found->second.data();
    unsigned size = 0;
    const void* original = output->FindWave(module, name, &size);
    std::vector<uint8_t> scaled;
    if (!ScaleWave(static_cast<const uint8_t*>(original), size, VolumeGain256(volume), scaled)) return 0;
    return scaledWaves.emplace(name, std::move(scaled)).first->second.data();
}

int CSoundEffects::PlayNamed(HWND window, const char* name) {
    HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    // There is no sound device where the game is tested: the log tells what was heard.
    if (volume == VolumeOff) {
        LogMessage("CSoundEffects::Silenced: %s", name);  // not a Play line: nothing was heard
        return 0;
    }
    LogMessage("CSoundEffects::Play: %s", name);
    if (volume != VolumeLoud) {
        if (const void* wave = ScaledWave(module, name))
            return output->PlayWave(wave, SND_MEMORY | SND_ASYNC);
        // Not a wave that can be scaled (or none): the resource as it is, the system's
        // own sound standing in for a missing one, as at full volume.
        LogMessage("CSoundEffects::Play: %s not scaled", name);
    }
    return output->PlayResource(module, name, SND_RESOURCE | SND_ASYNC);
}

int CSoundEffects::PlayPlaceSound(HWND window) {
    // The kind itself is the index, so the array covers all 23 kinds although only entries 3 to 22
    // are used.
    if (!placeFlags) {
        placeFlags = new int[SoundKindCount];
        std::memset(placeFlags, 0, sizeof(int) * SoundKindCount);
    }
    int kind;
    // Draws again until the kind is unheard. This ends only because a cycle never starts a draw
    // with every flag set; the last sound of a cycle may take many draws.
    do {
        kind = random->Random(SoundPlaceFirst, SoundPlaceLast);
    } while (placeFlags[kind]);
    placeFlags[kind] = 1;
    // The count and the flags must be reset together. If the flags stayed set after the twentieth
    // sound, the next draw would loop forever. The new cycle may begin with the sound just played.
    if (--placeSoundsLeft == 0) {
        placeSoundsLeft = kPlaceSoundCount;
        std::memset(placeFlags, 0, sizeof(int) * SoundKindCount);
    }
    // The sound is already marked as used, so a placement made while the volume is off still takes
    // one from the cycle.
    return Play(window, kind);
}
