#pragma once

// What the grown-ups' picture shows chosen and what a press on one of its buttons
// changes, worked out on the settings alone. Platform-free.

#include "game/GrownUpsLayout.h"

// The settings the picture shows, as the options file keeps them.
struct GrownUpsSettings {
    int musicOn;        // the M key's switch
    int musicVolume;    // a VolumeLevel
    int soundVolume;    // a VolumeLevel
    int windowed;
    int childLock;
    int helpingHand;
    int bedtimeMinutes;
};

// The value row `row` shows as chosen. The music shows off while its switch is off,
// whatever its volume; a bedtime that is not one of the buttons' shows as never, as the
// game takes it. The fresh start shows nothing (-1).
int GrownUpsShownValue(const GrownUpsSettings& settings, int row);
bool GrownUpsIsChosen(const GrownUpsSettings& settings, const GrownUpsButton& button);

// Applies a press on `button` to `settings`; true when a setting changed. Music off
// turns the music's switch off and keeps the volume it had, for the M key to bring back;
// a music volume turns the switch on. The fresh start changes no setting.
bool GrownUpsChoose(GrownUpsSettings& settings, const GrownUpsButton& button);
