#pragma once

// The four loudness steps a parent can choose for the music and for the sounds. Loud
// is the level everything was made at; the others scale the waves' amplitude, each step
// about 6 dB below the one above it, which the ear hears as clearly quieter.
enum VolumeLevel {
    VolumeOff = 0,
    VolumeQuiet = 1,
    VolumeMedium = 2,
    VolumeLoud = 3
};

// The amplitude factor of a level in 1/256ths (256 at Loud); levels outside the four
// count as Loud, so a damaged setting never silences the game.
inline int VolumeGain256(int level) {
    switch (level) {
    case VolumeOff: return 0;
    case VolumeQuiet: return 64;
    case VolumeMedium: return 128;
    default: return 256;
    }
}
