// The grown-ups' picture in the game: opened by the grown-ups' word and by the About
// picture's gear, and every choice made on it acting at once through its seam and kept in
// the options file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "anim/CAnimView.h"
#include "app/AboutDialog.h"
#include "app/CGearHold.h"
#include "app/CHoldTimer.h"
#include "app/CAppController.h"
#include "app/Globals.h"
#include "app/GrownUpsDialog.h"
#include "game/ids/VolumeLevel.h"
#include "game/CSoundEffects.h"
#include "game/GrownUpsLayout.h"
#include "music/CMusicPlayer.h"
#include "music/RecordingMidiOutPort.h"
#include "music/VolumeMidiOutPort.h"
#include "persistence/CInitialization.h"
#include "support/ContentFiles.h"
#include "support/DialogAnswerer.h"
#include "support/MeasuringOutput.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "widgets/DialogTemplate.h"
#include "widgets/PictureDialog.h"

namespace {

// Sets the keys this thread sees held, as GetKeyState reports them.
void HoldKeys(std::initializer_list<int> keys) {
    BYTE state[256] = {};
    for (int key : keys) state[key] = 0x80;
    SetKeyboardState(state);
}

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) != "#32770") return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The dialog on the screen now.
HWND ShownDialog() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

const GrownUpsButton& Button(int row, int value) {
    for (const GrownUpsButton& b : grownUpsButtons)
        if (b.row == row && b.value == value) return b;
    ADD_FAILURE() << "no button for row " << row << " value " << value;
    return grownUpsButtons[0];
}

// Lets the thread's messages run for `ms`, as a modal loop would.
void Pump(DWORD ms) {
    const DWORD until = GetTickCount() + ms;
    while (static_cast<int>(until - GetTickCount()) > 0) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

struct GrownUpsFixture : ::testing::Test {
    void SetUp() override {
        std::remove("options2.dta");
        FillDialogLayouts();
        currentScreen = previousScreen = nullptr;
        CInitialization::showDirections = 0;
        midi.devices = {"Recording synth"};
        device = volumePort.Open(0);
        controller.musicPort = &volumePort;
        previousSounds = CSoundEffects::Instance()->SetOutput(&sounds);
        controller.OnCreate(window.hwnd, nullptr);
    }
    void TearDown() override {
        HoldKeys({});
        controller.lock.Set(window.hwnd, false);
        CSoundEffects::Instance()->SetOutput(previousSounds);
        CSoundEffects::Instance()->SetVolume(VolumeLoud);
        // The process-wide settings back to a first run's for the tests after these.
        CInitialization fresh;
        view.helpingHand = false;
        musicPlayer.SetMusicOn(1, window.hwnd);
        currentScreen = previousScreen = nullptr;
        std::remove("options2.dta");
    }
    // Tail item `n` (1 for the first) of the options file; -1 when the file has none.
    int StoredItem(int n) {
        const Bytes bytes = ReadFileBytes("options2.dta");
        const size_t at = 20 + 4 * size_t(n - 1);
        return bytes.size() < at + 4 ? -1 : static_cast<int>(Le32(bytes, at));
    }
    // The channel volumes sent since `from`, in channel order.
    std::vector<unsigned> ChannelVolumes(size_t from) {
        std::vector<unsigned> volumes;
        for (size_t i = from; i < midi.sent.size(); ++i) {
            const DWORD m = midi.sent[i].message;
            if ((m & 0xF0) == 0xB0 && ((m >> 8) & 0xFF) == 7) volumes.push_back((m >> 16) & 0xFF);
        }
        return volumes;
    }
    void Choose(int row, int value) { controller.ChooseGrownUps(window.hwnd, Button(row, value)); }

    CRecordingMidiOutPort midi;
    CVolumeMidiOutPort volumePort{midi};
    HMIDIOUT device = nullptr;
    MeasuringOutput sounds;
    CSoundOutput* previousSounds = nullptr;
    CAppController controller;
    TestWindow window;
};

}  // namespace

TEST_F(GrownUpsFixture, TheMusicVolumeReachesTheMidiPortAndIsKept) {
    ASSERT_NE(nullptr, device);
    const size_t before = midi.sent.size();
    Choose(GrownUpsMusic, VolumeQuiet);
    EXPECT_EQ(VolumeQuiet, volumePort.Volume());
    EXPECT_EQ(std::vector<unsigned>(16, CVolumeMidiOutPort::ScaledChannelVolume(100, VolumeQuiet)),
              ChannelVolumes(before));
    EXPECT_EQ(VolumeQuiet, StoredItem(7));
    EXPECT_EQ(1, StoredItem(1));
    // Loud again gives the tune its own volumes back.
    const size_t quiet = midi.sent.size();
    Choose(GrownUpsMusic, VolumeLoud);
    EXPECT_EQ(std::vector<unsigned>(16, 100u), ChannelVolumes(quiet));
    EXPECT_EQ(VolumeLoud, StoredItem(7));
}

TEST_F(GrownUpsFixture, MusicOffIsTheMusicSwitchAndAVolumeTurnsItOnAgain) {
    Choose(GrownUpsMusic, VolumeMedium);
    Choose(GrownUpsMusic, VolumeOff);
    EXPECT_EQ(0, musicPlayer.musicOn);
    EXPECT_EQ(0, StoredItem(1));
    EXPECT_EQ(VolumeMedium, StoredItem(7));  // kept for the M key to bring back
    Choose(GrownUpsMusic, VolumeQuiet);
    EXPECT_EQ(1, musicPlayer.musicOn);
    EXPECT_EQ(1, StoredItem(1));
    EXPECT_EQ(VolumeQuiet, StoredItem(7));
}

TEST_F(GrownUpsFixture, TheSoundVolumeScalesWhatTheSoundSeamPlaysAndIsKept) {
    const std::vector<std::string> none;
    Choose(GrownUpsSounds, VolumeQuiet);
    EXPECT_EQ(VolumeQuiet, controller.sounds->volume);
    EXPECT_EQ(VolumeQuiet, StoredItem(8));
    // The taste of the new loudness: the pick-up sound at a quarter of its amplitude.
    ASSERT_EQ(1u, sounds.waves.size());
    const int full = Peak(Samples(sounds.files["PickupWAVE"]));
    ASSERT_GT(full, 1000);
    EXPECT_NEAR(full / 4, Peak(Samples(sounds.waves[0])), 1);
    EXPECT_EQ(none, sounds.resources);
    // Off plays nothing at all.
    Choose(GrownUpsSounds, VolumeOff);
    EXPECT_EQ(1u, sounds.waves.size());
    EXPECT_EQ(none, sounds.resources);
    EXPECT_EQ(VolumeOff, StoredItem(8));
    // Loud plays the sound as it was made.
    Choose(GrownUpsSounds, VolumeLoud);
    EXPECT_EQ(std::vector<std::string>{"PickupWAVE"}, sounds.resources);
    EXPECT_EQ(VolumeLoud, StoredItem(8));
}

TEST_F(GrownUpsFixture, TheLockTheHelpingHandTheScreenAndBedtimeActAndAreKept) {
    Choose(GrownUpsLock, 1);
    EXPECT_TRUE(controller.lock.IsOn());
    EXPECT_EQ(1, StoredItem(6));
    Choose(GrownUpsLock, 0);
    EXPECT_FALSE(controller.lock.IsOn());
    EXPECT_EQ(0, StoredItem(6));

    Choose(GrownUpsHelp, 1);
    EXPECT_TRUE(view.helpingHand);
    EXPECT_EQ(1, StoredItem(4));

    Choose(GrownUpsScreen, 1);
    EXPECT_EQ(1, StoredItem(3));
    Choose(GrownUpsScreen, 1);  // already a window: no switch back
    EXPECT_EQ(1, StoredItem(3));
    Choose(GrownUpsScreen, 0);
    EXPECT_EQ(0, StoredItem(3));

    for (int minutes : {20, 10, 30, 0}) {
        Choose(GrownUpsBedtime, minutes);
        EXPECT_EQ(minutes, StoredItem(9));
    }
}

TEST_F(GrownUpsFixture, TheVolumesKeptAreAppliedAtStart) {
    Choose(GrownUpsMusic, VolumeMedium);
    Choose(GrownUpsSounds, VolumeQuiet);
    // A new run: the seams at loud, as a process starts, until the options are read.
    CInitialization fresh;
    volumePort.SetVolume(VolumeLoud);
    controller.sounds->SetVolume(VolumeLoud);
    CAppController next;
    next.musicPort = &volumePort;
    TestWindow nextWindow;
    next.OnCreate(nextWindow.hwnd, nullptr);
    EXPECT_EQ(VolumeMedium, volumePort.Volume());
    EXPECT_EQ(VolumeQuiet, next.sounds->volume);
}

TEST_F(GrownUpsFixture, TheDialogsButtonsActAtOnceAndOkOrEscapeCloseIt) {
    DialogAnswerer answerer;
    DialogAnswerer::whileShown = [] {
        HWND dialog = ShownDialog();
        SendMessageA(GetDlgItem(dialog, Button(GrownUpsSounds, VolumeMedium).id), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(dialog, Button(GrownUpsBedtime, 20).id), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(IDOK, RunGrownUpsDialog(window.hwnd, controller));
    ASSERT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_EQ(grownUpsWidth, DialogAnswerer::seen[0].cx);
    EXPECT_EQ(grownUpsHeight, DialogAnswerer::seen[0].cy);
    EXPECT_EQ(VolumeMedium, StoredItem(8));
    EXPECT_EQ(20, StoredItem(9));
    EXPECT_EQ(VolumeMedium, controller.sounds->volume);

    DialogAnswerer::whileShown = [] { PostMessageA(ShownDialog(), WM_KEYDOWN, VK_ESCAPE, 0); };
    EXPECT_EQ(IDCANCEL, RunGrownUpsDialog(window.hwnd, controller));

    // The fresh start closes the picture first, to ask its own question.
    DialogAnswerer::whileShown = [] {
        SendMessageA(GetDlgItem(ShownDialog(), Button(GrownUpsFresh, 1).id), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(GrownUpsEndFreshStart, RunGrownUpsDialog(window.hwnd, controller));
    EXPECT_EQ(20, StoredItem(9));
}

// The screen switches with the picture closed, and the picture comes back over it.
TEST_F(GrownUpsFixture, AScreenSwitchClosesThePictureForTheSwitchAndOpensItAgain) {
    DialogAnswerer answerer;
    int shown = 0;
    DialogAnswerer::whileShown = [&] {
        // The chosen one first, which changes nothing and leaves the picture open.
        if (++shown > 1) return;
        HWND dialog = ShownDialog();
        SendMessageA(GetDlgItem(dialog, Button(GrownUpsScreen, 0).id), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(dialog, Button(GrownUpsScreen, 1).id), BM_CLICK, 0, 0);
    };
    controller.OpenGrownUps(window.hwnd);
    EXPECT_EQ(2u, DialogAnswerer::seen.size());
    EXPECT_EQ(1, StoredItem(3));
    EXPECT_EQ(1, CInitialization::windowed);
}

// The fresh start's question comes after the grown-ups' picture has gone, not over it.
TEST_F(GrownUpsFixture, TheFreshStartButtonAsksItsQuestionOnceThePictureHasClosed) {
    DialogAnswerer answerer;
    DialogAnswerer::answer = IDCANCEL;  // the question answered no
    std::vector<bool> grownUpsOpenWhileShown;
    DialogAnswerer::whileShown = [&] {
        HWND dialog = ShownDialog();
        HWND fresh = GetDlgItem(dialog, Button(GrownUpsFresh, 1).id);
        grownUpsOpenWhileShown.push_back(fresh != nullptr);
        if (fresh) SendMessageA(fresh, BM_CLICK, 0, 0);
    };
    controller.OpenGrownUps(window.hwnd);
    ASSERT_EQ(2u, DialogAnswerer::seen.size());
    EXPECT_EQ(grownUpsWidth, DialogAnswerer::seen[0].cx);
    EXPECT_EQ(360, DialogAnswerer::seen[1].cx);  // the yes-or-no picture
    EXPECT_EQ((std::vector<bool>{true, false}), grownUpsOpenWhileShown);
}

TEST_F(GrownUpsFixture, TheGrownUpsWordOpensThePictureOnTheTitleAndTheBoard) {
    DialogAnswerer answerer;
    HoldKeys({VK_CONTROL, VK_SHIFT});
    for (int mode : {CAppController::ModeTitle, CAppController::ModeBoard, CAppController::ModeEnteringBoard}) {
        SCOPED_TRACE(mode);
        controller.mode = mode;
        DialogAnswerer::seen.clear();
        for (unsigned key : {'P', 'A', 'R', 'E', 'N', 'T'}) controller.OnKeyDown(window.hwnd, key);
        // Not while the board is being entered: the directions come over its first paint.
        const size_t expected = mode == CAppController::ModeEnteringBoard ? 0 : 1;
        ASSERT_EQ(expected, DialogAnswerer::seen.size());
        if (expected) {
            EXPECT_EQ(grownUpsWidth, DialogAnswerer::seen[0].cx);
        }
    }
    // Half the word, or the word without Shift, opens nothing.
    controller.mode = CAppController::ModeBoard;
    DialogAnswerer::seen.clear();
    for (unsigned key : {'P', 'A', 'R', 'E', 'N'}) controller.OnKeyDown(window.hwnd, key);
    HoldKeys({VK_CONTROL});
    controller.OnKeyDown(window.hwnd, 'T');
    EXPECT_TRUE(DialogAnswerer::seen.empty());
    EXPECT_TRUE(IsWindow(window.hwnd));
}

TEST(GearHoldTest, CompletesOnceTwoSecondsAfterAPressOnTheGearThatStaysThere) {
    const GrownUpsBox& g = aboutGear;
    const int x = g.x + g.width / 2, y = g.y + g.height / 2;
    const DWORD hold = CHoldTimer::kHoldMs;
    const struct {
        const char* what;
        int width, height;    // the About picture as shown
        int pressX, pressY;   // in the picture's own pixels
        DWORD releaseAt;      // 0: never let go
        int moveX, moveY;     // where the pointer goes at 500 ms (-1: it stays)
        bool completes;
    } cases[] = {
        {"held on the gear", 360, 360, x, y, 0, -1, -1, true},
        {"held on the gear of a picture shown twice as large", 720, 720, x, y, 0, -1, -1, true},
        {"moved about on the gear", 360, 360, x, y, 0, g.x + 2, g.y + 2, true},
        {"let go after one second", 360, 360, x, y, 1000, -1, -1, false},
        {"let go just before the time", 360, 360, x, y, hold - 50, -1, -1, false},
        {"slid off the gear", 360, 360, x, y, 0, g.x - 10, y, false},
        {"pressed beside the gear", 360, 360, g.x - 10, y, 0, -1, -1, false},
        {"pressed on the OK button", 360, 360, 180, 320, 0, -1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto shown = [&](int v, int size) { return v * size / aboutPictureSize; };
        CGearHold gear;
        const DWORD start = 0xFFFFF000u;  // the clock wraps during the hold
        EXPECT_EQ(g.Contains(c.pressX, c.pressY),
                  gear.Press(shown(c.pressX, c.width), shown(c.pressY, c.height), c.width, c.height, start));
        int completions = 0;
        for (DWORD t = 50; t <= hold + 1000; t += 50) {
            if (t == 500 && c.moveX >= 0)
                gear.Move(shown(c.moveX, c.width), shown(c.moveY, c.height), c.width, c.height);
            if (c.releaseAt && t == c.releaseAt) gear.Release();
            const bool done = gear.Tick(start + t);
            if (done) {
                EXPECT_GE(t, hold);
            }
            completions += done;
        }
        EXPECT_EQ(c.completes ? 1 : 0, completions);
        EXPECT_FALSE(gear.IsHeld());
    }
}

// Pressed on a real About dialog: a short click on the gear, or a hold beside it, leave
// the dialog to its OK button. (The hold itself completing is seen end to end: another
// program taking the activation rightly cancels a hold, and unit tests run beside others.)
TEST_F(GrownUpsFixture, AboutIsNotEndedByAShortClickOnItsGearNorAHoldBesideIt) {
    const GrownUpsBox& gear = aboutGear;
    const LPARAM onGear = MAKELPARAM(gear.x + gear.width / 2, gear.y + gear.height / 2);
    const LPARAM offGear = MAKELPARAM(gear.x - 20, gear.y + gear.height / 2);
    DialogAnswerer answerer;
    const struct {
        const char* what;
        LPARAM press;
        DWORD held;  // ms before the button goes up (0: it stays down)
    } cases[] = {
        {"a short click on the gear", onGear, 300},
        {"held beside the gear", offGear, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogAnswerer::whileShown = [&] {
            HWND dialog = ShownDialog();
            SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, c.press);
            if (c.held) {
                Pump(c.held);
                SendMessageA(dialog, WM_LBUTTONUP, 0, c.press);
            }
            Pump(CHoldTimer::kHoldMs + 400);
        };
        EXPECT_EQ(IDOK, RunPictureDialog(window.hwnd, DialogLayoutOk, AboutDialogProc, aboutPicture));
    }
}
