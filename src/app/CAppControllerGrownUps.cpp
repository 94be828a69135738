// The controller's side of the grown-ups' picture: opening it, and carrying out each
// choice made on it at once.
#include "anim/CAnimView.h"
#include "app/CAppController.h"
#include "app/Globals.h"
#include "app/GrownUpsDialog.h"
#include "base/Log.h"
#include "game/CSoundEffects.h"
#include "music/CMusicPlayer.h"
#include "music/VolumeMidiOutPort.h"
#include "persistence/CInitialization.h"

void CAppController::OpenGrownUps(HWND window) {
    if (mode == ModeEnteringBoard) return;
    LogMessage("CAppController::OpenGrownUps");
    // A piece in the hand goes back, and the board behind the picture shows the page alone,
    // without the picture book.
    CloseBook(window, 0);
    view.CancelDrag(window);
    view.EndCelebration(window);
    INT_PTR end = RunGrownUpsDialog(window, *this);
    while (const GrownUpsButton* screen = GrownUpsButtonById(static_cast<int>(end))) {
        ChooseGrownUps(window, *screen);
        end = RunGrownUpsDialog(window, *this);
    }
    SetFocus(window);
    // The fresh start asks its own yes-or-no picture, now that this one has gone.
    if (end == GrownUpsEndFreshStart) StartAfresh(window);
}

void CAppController::ChooseGrownUps(HWND window, const GrownUpsButton& button) {
    GrownUpsSettings chosen = CurrentGrownUpsSettings();
    if (!GrownUpsChoose(chosen, button)) return;
    CInitialization* options = CInitialization::Instance();
    LogMessage("CAppController::ChooseGrownUps: row %d, value %d", button.row, button.value);
    switch (button.row) {
    case GrownUpsMusic:
        options->musicVolume = chosen.musicVolume;
        musicPort->SetVolume(chosen.musicVolume);
        if (options->musicOn != chosen.musicOn) {
            options->musicOn = chosen.musicOn;
            musicPlayer.SetMusicOn(chosen.musicOn, window);
        }
        break;
    case GrownUpsSounds:
        options->soundVolume = chosen.soundVolume;
        sounds->SetVolume(chosen.soundVolume);
        // A taste of the new loudness (nothing when off).
        sounds->Play(window, SoundPickup);
        break;
    case GrownUpsScreen:
        // Alt+Enter's switch, which keeps the choice itself.
        SwitchScreenChoice(window);
        return;
    case GrownUpsLock:
        options->childLock = chosen.childLock;
        lock.Set(window, chosen.childLock != 0);
        break;
    case GrownUpsHelp:
        options->helpingHand = chosen.helpingHand;
        view.helpingHand = chosen.helpingHand != 0;
        break;
    case GrownUpsBedtime:
        options->bedtimeMinutes = chosen.bedtimeMinutes;
        // The new choice counts from now.
        ApplyBedtime(window);
        break;
    default:
        return;
    }
    SaveOptions();
}
