/*
 * Translates between stored settings and the buttons of each row. Showing a value tidies it
 * without changing the settings; only a press writes to them.
 */
#include "game/GrownUpsChoices.h"

#include "game/ids/VolumeLevel.h"

namespace {

// A stored volume of 9 lies outside 0 to 3 and so shows as loud.
int OneOf(int value, int low, int high, int otherwise) { return value >= low && value <= high ? value : otherwise; }

}  // namespace

int GrownUpsShownValue(const GrownUpsSettings& s, int row) {
    switch (row) {
    case GrownUpsMusic:
        return s.musicOn ? OneOf(s.musicVolume, VolumeOff, VolumeLoud, VolumeLoud) : VolumeOff;
    case GrownUpsSounds:
        return OneOf(s.soundVolume, VolumeOff, VolumeLoud, VolumeLoud);
    case GrownUpsScreen:
        return s.windowed ? 1 : 0;
    case GrownUpsLock:
        return s.childLock ? 1 : 0;
    case GrownUpsHelp:
        return s.helpingHand ? 1 : 0;
    case GrownUpsBedtime:
        return s.bedtimeMinutes == 10 || s.bedtimeMinutes == 20 || s.bedtimeMinutes == 30 ? s.bedtimeMinutes : 0;
    default:
        // No button has the value -1, so a row without a setting never matches one.
        return -1;
    }
}

bool GrownUpsIsChosen(const GrownUpsSettings& settings, const GrownUpsButton& button) {
    return button.row != GrownUpsFresh && GrownUpsShownValue(settings, button.row) == button.value;
}

// The result compares stored values, not shown ones: with 15 bedtime minutes the row already shows
// never, yet pressing never stores 0 and returns true.
bool GrownUpsChoose(GrownUpsSettings& s, const GrownUpsButton& button) {
    const GrownUpsSettings before = s;
    const int v = button.value;
    switch (button.row) {
    case GrownUpsMusic:
        if (v == VolumeOff) {
            s.musicOn = 0;
        } else {
            // Both fields are set, so pressing the volume that was kept while the music was off
            // still counts as a change, through musicOn.
            s.musicOn = 1;
            s.musicVolume = v;
        }
        break;
    case GrownUpsSounds: s.soundVolume = v; break;
    case GrownUpsScreen: s.windowed = v; break;
    case GrownUpsLock: s.childLock = v; break;
    case GrownUpsHelp: s.helpingHand = v; break;
    case GrownUpsBedtime: s.bedtimeMinutes = v; break;
    default: return false;
    }
    return s.musicOn != before.musicOn || s.musicVolume != before.musicVolume ||
           s.soundVolume != before.soundVolume || s.windowed != before.windowed ||
           s.childLock != before.childLock || s.helpingHand != before.helpingHand ||
           s.bedtimeMinutes != before.bedtimeMinutes;
}
