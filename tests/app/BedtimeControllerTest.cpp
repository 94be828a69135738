#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/CAppController.h"
#include "app/Globals.h"
#include "app/OwnedDialog.h"
#include "game/CBedtime.h"
#include "game/GrownUpsLayout.h"
#include "game/ScreenImages.h"
#include "game/ScreenLayout.h"
#include "widgets/ButtonGroup.h"
#include "music/CMusicPlayer.h"
#include "persistence/CInitialization.h"
#include "support/DialogAnswerer.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "widgets/DialogTemplate.h"

namespace {

const uint32_t kMinute = 60 * 1000;

// The fake clock moves on only when the test says so; while the sleepy picture shows,
// `stepWhileShown` lets it run on by itself, a step on every tick of a thread timer
// (dispatched by the picture's own modal loop).
struct FakeClock : CTickClock {
    uint32_t Now() override { return now; }
    std::atomic<uint32_t> now{1000};
};

FakeClock* runningClock = nullptr;
uint32_t runningStep = 0;

void CALLBACK StepClock(HWND, UINT, UINT_PTR, DWORD) {
    if (runningClock) runningClock->now += runningStep;
}

// Counts the page saves the document asks for; stores nothing.
struct CountingStore : CPageStore {
    void WriteSaveFile() override { ++writes; }
    bool OpenSaveFileRead() override { return false; }
    int writes = 0;
};

struct BedtimeFixture : ::testing::Test {
    void SetUp() override {
        FillDialogLayouts();
        previousStore = document.saveOps;
        document.saveOps = &store;
        // The options file of the test's folder, as at the start of a run.
        controller.OnCreate(window, nullptr);
        CInitialization::bedtimeMinutes = 10;
        std::remove("options2.dta");
        controller.mode = CAppController::ModeBoard;
        musicPlayer.PlayTune(gameTune, window);
    }
    void TearDown() override {
        if (stepTimer) KillTimer(nullptr, stepTimer);
        runningClock = nullptr;
        document.saveOps = previousStore;
        CInitialization::bedtimeMinutes = 0;
        musicPlayer.PlayTune(gameTune, nullptr);
        std::remove("options2.dta");
        if (IsWindow(window)) DestroyWindow(window);
    }

    // The bedtime timer's tick, as the window procedure hands it on.
    void Tick() { controller.OnTimer(window, CAppController::kBedtimeTimerId); }
    void Pass(uint32_t ms) { clock.now += ms; }
    // From now on, while a dialog runs, the clock moves `step` ms every 20 ms.
    void RunClock(uint32_t step) {
        runningClock = &clock;
        runningStep = step;
        stepTimer = SetTimer(nullptr, 0, 20, StepClock);
    }

    FakeClock clock;
    CAppController controller{clock};
    HWND window = MakeHiddenWindow(1024, 768);
    CountingStore store;
    CPageStore* previousStore = nullptr;
    DialogAnswerer answerer;
    UINT_PTR stepTimer = 0;
};

// The sleepy picture as it shows: the saves so far, the tune, the hand, and the dialog.
struct WhileSleepy {
    int writes = -1;
    std::string tune;
    bool carrying = true;
    HWND dialog = nullptr;
};

void Watch(BedtimeFixture& f, WhileSleepy& seen) {
    DialogAnswerer::whileShown = [&f, &seen] {
        seen.writes = f.store.writes;
        seen.tune = musicPlayer.Tune();
        seen.carrying = view.carry.IsCarrying() || view.dragging;
        seen.dialog = OwnedDialogOf(f.window);
    };
}

}  // namespace

TEST_F(BedtimeFixture, TheChosenPlaySavesThePageThenTheSleepyPictureEndsTheRunAsQuitDoes) {
    controller.ApplyBedtime(window);
    Pass(10 * kMinute - 1);
    Tick();
    EXPECT_TRUE(DialogAnswerer::seen.empty());
    EXPECT_EQ(0, store.writes);

    // A piece is in the hand when the time is up.
    view.dragging = 1;
    view.carry.Press(10, 10);
    view.carry.Release(10, 10, true);
    WhileSleepy seen;
    Watch(*this, seen);
    // The answerer's click (IDOK) must not end it: only the clock does, 10 s on.
    RunClock(250);
    Pass(1);
    const uint32_t sleepyFrom = clock.now;
    Tick();

    ASSERT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_EQ(360, DialogAnswerer::seen[0].cx);
    EXPECT_EQ(360, DialogAnswerer::seen[0].cy);
    EXPECT_EQ(1, seen.writes) << "the page was not saved before the sleepy picture";
    EXPECT_STREQ(lullabyTune, seen.tune.c_str());
    EXPECT_FALSE(seen.carrying);
    EXPECT_NE(nullptr, seen.dialog);
    EXPECT_GE(clock.now - sleepyFrom, CBedtime::kSleepyMs);
    // Then the way out of Quit: the page and the options written, the window gone.
    EXPECT_EQ(2, store.writes);
    EXPECT_TRUE(FileExists("options2.dta"));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(CBedtime::Ended, controller.bedtime.state());
}

TEST_F(BedtimeFixture, OnTheTitleNoPageIsSavedAndTheRunStillEnds) {
    controller.mode = CAppController::ModeTitle;
    controller.ApplyBedtime(window);
    RunClock(500);
    Pass(10 * kMinute);
    Tick();
    EXPECT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_EQ(0, store.writes);
    EXPECT_FALSE(IsWindow(window));
}

// Ctrl and Shift held in the thread's key state, as they are while a grown-up types.
void HoldCtrlShift(bool held) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_SHIFT] = held ? 0x80 : 0;
    SetKeyboardState(keys);
}

void Type(HWND dialog, const char* word) {
    for (const char* c = word; *c; ++c) SendMessageA(dialog, WM_KEYDOWN, static_cast<WPARAM>(*c), 0);
}

TEST_F(BedtimeFixture, TheParentsWordDuringTheSleepyPictureGivesTenMoreMinutesOfPlay) {
    controller.ApplyBedtime(window);
    Pass(10 * kMinute);
    const uint32_t sleepyFrom = clock.now;
    int stillSleepyAfterWrongWords = -1;
    DialogAnswerer::whileShown = [&] {
        HWND dialog = OwnedDialogOf(window);
        // Without both modifiers the letters are no gesture; nor is Escape.
        Type(dialog, "PARENT");
        SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        HoldCtrlShift(true);
        Type(dialog, "PARENX");
        stillSleepyAfterWrongWords = controller.bedtime.state() == CBedtime::Sleepy ? 1 : 0;
        Type(dialog, "PARENT");
        HoldCtrlShift(false);
    };
    RunClock(100);
    Tick();
    EXPECT_EQ(1, stillSleepyAfterWrongWords);
    ASSERT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_LT(clock.now - sleepyFrom, CBedtime::kSleepyMs);
    // Play goes on with the game's own tune, and bedtime comes again ten minutes on.
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(CBedtime::Playing, controller.bedtime.state());
    EXPECT_STREQ(gameTune, musicPlayer.Tune());
    EXPECT_EQ(1, store.writes);
    KillTimer(nullptr, stepTimer);
    stepTimer = 0;

    DialogAnswerer::whileShown = nullptr;
    Pass(controller.bedtime.PlayLeft() - 1);
    Tick();
    EXPECT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_GE(controller.bedtime.PlayLeft(), 1u);
    RunClock(500);
    Pass(1);
    Tick();
    EXPECT_EQ(2u, DialogAnswerer::seen.size());
    EXPECT_FALSE(IsWindow(window));
}

// The picture book lies over the page: bedtime closes it, and the page is saved and
// shown under the sleepy picture.
TEST_F(BedtimeFixture, TheBookClosesBeforeThePageIsSavedUnderTheSleepyPicture) {
    boardButtonGroup.CreateButtons(window, boardButtonDefs());
    controller.ApplyBedtime(window);
    controller.OpenBook(window);
    ASSERT_TRUE(controller.IsBookOpen());
    store.writes = 0;
    int bookOpenUnderIt = -1, writesUnderIt = -1;
    DialogAnswerer::whileShown = [&] {
        bookOpenUnderIt = controller.IsBookOpen() ? 1 : 0;
        writesUnderIt = store.writes;
        HoldCtrlShift(true);
        Type(OwnedDialogOf(window), "PARENT");
        HoldCtrlShift(false);
    };
    Pass(10 * kMinute);
    Tick();
    EXPECT_EQ(0, bookOpenUnderIt);
    EXPECT_EQ(1, writesUnderIt);
    EXPECT_TRUE(IsWindow(window));
    for (int i = 0; i < boardButtonCount; ++i) {
        DestroyWindow(boardButtonDefs()[i].hwnd);
        boardButtonDefs()[i].hwnd = nullptr;
    }
}

TEST_F(BedtimeFixture, OnlyActivePlayCountsAndAnotherPictureHoldsBedtimeBack) {
    controller.ApplyBedtime(window);
    Pass(4 * kMinute);
    controller.OnActivateApp(window, 0);
    Pass(60 * kMinute);
    Tick();
    controller.OnActivateApp(window, 1);
    Pass(6 * kMinute - 1);
    Tick();
    EXPECT_TRUE(DialogAnswerer::seen.empty());
    EXPECT_EQ(1u, controller.bedtime.PlayLeft());

    // The About picture (or any other) has the window: the sleepy one waits for it.
    Pass(5 * kMinute);
    EnableWindow(window, FALSE);
    Tick();
    EXPECT_TRUE(DialogAnswerer::seen.empty());
    EnableWindow(window, TRUE);
    RunClock(500);
    Tick();
    EXPECT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(BedtimeFixture, TheChoiceAppliedAgainStartsTheClockAfreshAndOffStopsIt) {
    controller.ApplyBedtime(window);
    Pass(9 * kMinute);
    CInitialization::bedtimeMinutes = 20;
    controller.ApplyBedtime(window);
    EXPECT_EQ(20 * kMinute, controller.bedtime.PlayLeft());
    CInitialization::bedtimeMinutes = 0;
    controller.ApplyBedtime(window);
    Pass(120 * kMinute);
    Tick();
    EXPECT_EQ(CBedtime::Off, controller.bedtime.state());
    EXPECT_TRUE(DialogAnswerer::seen.empty());
}

// A choice in the grown-ups' picture starts its clock from then on.
TEST_F(BedtimeFixture, TheGrownUpsChoiceStartsTheClockFromNow) {
    controller.ApplyBedtime(window);
    Pass(9 * kMinute);
    for (int minutes : {20, 0, 30}) {
        SCOPED_TRACE(minutes);
        for (const GrownUpsButton& b : grownUpsButtons)
            if (b.row == GrownUpsBedtime && b.value == minutes) controller.ChooseGrownUps(window, b);
        EXPECT_EQ(minutes, CInitialization::bedtimeMinutes);
        EXPECT_EQ(static_cast<uint32_t>(minutes) * kMinute, controller.bedtime.PlayLeft());
        Pass(kMinute);
    }
}

// The end-to-end tests' short bedtime replaces the minutes chosen, never the choice off.
TEST_F(BedtimeFixture, TheTestSettingStandsInForTheMinutesChosenOnly) {
    controller.testBedtimeSeconds = 3;
    const struct {
        int minutes;
        uint32_t left;
    } cases[] = {{0, 0}, {10, 3000}, {30, 3000}, {15, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        CInitialization::bedtimeMinutes = c.minutes;
        controller.ApplyBedtime(window);
        EXPECT_EQ(c.left, controller.bedtime.PlayLeft());
    }
}

TEST_F(BedtimeFixture, CreateReadsTheTestSettingFromTheEnvironment) {
    const struct {
        const char* text;
        uint32_t seconds;
    } cases[] = {{nullptr, 0}, {"7", 7}, {"7s", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "unset");
        SetEnvironmentVariableA(testBedtimeVariable, c.text);
        CAppController fresh{clock};
        HWND other = MakeHiddenWindow(64, 64);
        fresh.OnCreate(other, nullptr);
        EXPECT_EQ(c.seconds, fresh.testBedtimeSeconds);
        DestroyWindow(other);
    }
    SetEnvironmentVariableA(testBedtimeVariable, nullptr);
}
