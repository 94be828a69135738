/*
 * Drives CBedtime through its states, Off, Playing, Sleepy and Ended, on a clock that the tests
 * move by hand, so each limit is checked to the millisecond. A test sets a play time, passes the
 * clock on, and then asks Poll() or OnParentGesture() which action falls due. Passing the clock
 * alone reports nothing: the call that follows has to compare the times. The last two tests stand
 * apart: one holds CSystemTickClock against the real tick count, and so really sleeps, and one
 * checks how TestBedtimeSeconds() reads its text.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <windows.h>

#include "game/CBedtime.h"
#include "game/SystemTickClock.h"

namespace {

class FakeClock : public CTickClock {
public:
    uint32_t Now() override { return now; }
    void Pass(uint32_t milliseconds) { now += milliseconds; }
    uint32_t now = 5000;
};

const uint32_t kMinute = 60 * 1000;

// clock is declared before bedtime because members are built in that order and bedtime goes on
// reading the clock it is given.
struct BedtimeTest : ::testing::Test {
    FakeClock clock;
    CBedtime bedtime{clock};

    // Polls once a second (as the idle step would, more often) for `milliseconds`;
    // returns the first action other than none and leaves the clock where it came.
    BedtimeAction RunFor(uint32_t milliseconds) {
        // Time passes in whole seconds, so other lengths are rounded up: 1500 passes 2000 ms in
        // two polls, and 0 does not poll at all.
        for (uint32_t t = 0; t < milliseconds; t += 1000) {
            clock.Pass(1000);
            if (BedtimeAction a = bedtime.Poll()) return a;
        }
        return BedtimeNone;
    }
};

}  // namespace

TEST_F(BedtimeTest, OffByDefaultAndForEveryValueButTheThreeChoices) {
    EXPECT_EQ(CBedtime::Off, bedtime.state());
    EXPECT_EQ(BedtimeNone, RunFor(120 * kMinute));
    // Forty minutes is longer than the longest choice, so a value wrongly taken as 10, 20 or 30
    // would show up as a sleep.
    for (int minutes : {0, -10, 5, 15, 31, 60, 1000000}) {
        bedtime.SetMinutes(minutes);
        EXPECT_EQ(CBedtime::Off, bedtime.state()) << minutes;
        EXPECT_EQ(BedtimeNone, RunFor(40 * kMinute)) << minutes;
    }
    EXPECT_EQ(BedtimeNone, bedtime.OnParentGesture());
    EXPECT_EQ(0, bedtime.SleepyOpacity());
}

TEST_F(BedtimeTest, EachChoiceGetsSleepyExactlyWhenItsPlayIsOver) {
    for (int minutes : {10, 20, 30}) {
        SCOPED_TRACE(minutes);
        FakeClock own;
        CBedtime each(own);
        each.SetMinutes(minutes);
        EXPECT_EQ(CBedtime::Playing, each.state());
        // One millisecond short of the limit: for 10 minutes that is 599,999 of 600,000 ms, which
        // leaves PlayLeft() at 1.
        own.Pass(minutes * kMinute - 1);
        EXPECT_EQ(BedtimeNone, each.Poll());
        EXPECT_EQ(1u, each.PlayLeft());
        own.Pass(1);
        EXPECT_EQ(BedtimeSleep, each.Poll());
        EXPECT_EQ(CBedtime::Sleepy, each.state());
        EXPECT_EQ(BedtimeNone, each.Poll());  // told once
    }
}

TEST_F(BedtimeTest, TheSleepyPictureFadesInThenTheGameEndsAfterTenSeconds) {
    bedtime.SetMinutes(10);
    clock.Pass(10 * kMinute);
    ASSERT_EQ(BedtimeSleep, bedtime.Poll());
    EXPECT_EQ(0, bedtime.SleepyOpacity());
    // Half the fade gives half of 255, cut down to 127.
    clock.Pass(CBedtime::kFadeMs / 2);
    EXPECT_EQ(127, bedtime.SleepyOpacity());
    clock.Pass(CBedtime::kFadeMs / 2);
    EXPECT_EQ(255, bedtime.SleepyOpacity());
    // kSleepyMs runs from the poll that reported the sleep, not from the end of the fade, so the
    // fade already passed is taken off here.
    clock.Pass(CBedtime::kSleepyMs - CBedtime::kFadeMs - 1);
    EXPECT_EQ(BedtimeNone, bedtime.Poll());
    clock.Pass(1);
    EXPECT_EQ(BedtimeQuit, bedtime.Poll());
    EXPECT_EQ(CBedtime::Ended, bedtime.state());
    EXPECT_EQ(255, bedtime.SleepyOpacity());
    // Nothing after the end: no second quit, no waking, no new bedtime.
    EXPECT_EQ(BedtimeNone, RunFor(40 * kMinute));
    EXPECT_EQ(BedtimeNone, bedtime.OnParentGesture());
    bedtime.SetMinutes(10);
    EXPECT_EQ(CBedtime::Ended, bedtime.state());
}

TEST_F(BedtimeTest, AParentsGestureWhileSleepyGivesTenMoreMinutes) {
    bedtime.SetMinutes(20);
    clock.Pass(20 * kMinute);
    ASSERT_EQ(BedtimeSleep, bedtime.Poll());
    clock.Pass(9999);
    EXPECT_EQ(BedtimeWake, bedtime.OnParentGesture());
    EXPECT_EQ(CBedtime::Playing, bedtime.state());
    EXPECT_EQ(0, bedtime.SleepyOpacity());
    // The extension is ten minutes whatever the first choice was, here 20.
    EXPECT_EQ(10 * kMinute, bedtime.PlayLeft());
    EXPECT_EQ(BedtimeNone, bedtime.OnParentGesture());  // only while sleepy
    clock.Pass(10 * kMinute - 1);
    EXPECT_EQ(BedtimeNone, bedtime.Poll());
    clock.Pass(1);
    EXPECT_EQ(BedtimeSleep, bedtime.Poll());
}

TEST_F(BedtimeTest, AGestureAfterTheTenSecondsComesTooLateEvenBeforeThePoll) {
    bedtime.SetMinutes(10);
    clock.Pass(10 * kMinute);
    ASSERT_EQ(BedtimeSleep, bedtime.Poll());
    clock.Pass(CBedtime::kSleepyMs);
    // The gesture compares the time itself and refuses, leaving it to the next Poll() to end the
    // game.
    EXPECT_EQ(BedtimeNone, bedtime.OnParentGesture());
    EXPECT_EQ(BedtimeQuit, bedtime.Poll());
}

TEST_F(BedtimeTest, OnlyActivePlayCounts) {
    bedtime.SetMinutes(10);
    clock.Pass(4 * kMinute);
    bedtime.SetActive(false);
    EXPECT_EQ(BedtimeNone, RunFor(60 * kMinute));  // away from the game an hour
    bedtime.SetActive(true);
    // Four of the ten minutes were used before the pause, so six are left however long it lasted.
    EXPECT_EQ(6 * kMinute, bedtime.PlayLeft());
    bedtime.SetActive(true);  // a second activation changes nothing
    clock.Pass(6 * kMinute - 1000);
    EXPECT_EQ(BedtimeNone, bedtime.Poll());
    EXPECT_EQ(BedtimeSleep, RunFor(2000));
    // The sleepy ten seconds run on while the game is in the background.
    bedtime.SetActive(false);
    clock.Pass(CBedtime::kSleepyMs);
    EXPECT_EQ(BedtimeQuit, bedtime.Poll());
}

TEST_F(BedtimeTest, ANewChoiceCountsFromWhenItWasMade) {
    bedtime.SetMinutes(30);
    clock.Pass(25 * kMinute);
    bedtime.SetMinutes(10);
    EXPECT_EQ(10 * kMinute, bedtime.PlayLeft());
    EXPECT_EQ(BedtimeNone, RunFor(9 * kMinute));
    bedtime.SetMinutes(0);
    EXPECT_EQ(BedtimeNone, RunFor(60 * kMinute));
    // A short play time, as a test sets it.
    bedtime.SetPlayTime(1500);
    clock.Pass(1499);
    EXPECT_EQ(BedtimeNone, bedtime.Poll());
    clock.Pass(1);
    EXPECT_EQ(BedtimeSleep, bedtime.Poll());
}

TEST_F(BedtimeTest, TheTickCountWrappingRoundChangesNothing) {
    // The count starts three minutes below its top value. Five minutes later it reads 119,999, yet
    // the unsigned difference is still 300,000 ms.
    clock.now = 0xFFFFFFFFu - 3 * kMinute;
    bedtime.SetMinutes(10);
    clock.Pass(5 * kMinute);  // past the wrap
    bedtime.SetActive(false);
    clock.Pass(kMinute);
    bedtime.SetActive(true);
    EXPECT_EQ(5 * kMinute, bedtime.PlayLeft());
    clock.Pass(5 * kMinute);
    EXPECT_EQ(BedtimeSleep, bedtime.Poll());
    // The sleepy seconds across the wrap too.
    FakeClock late;
    // Play ends 3000 ms below the top value, so the wrap falls inside the sleepy time.
    late.now = 0xFFFFFFFFu - kMinute - 3000;
    CBedtime sleepy(late);
    sleepy.SetMinutes(0);
    sleepy.SetPlayTime(kMinute);
    late.Pass(kMinute);
    ASSERT_EQ(BedtimeSleep, sleepy.Poll());
    late.Pass(CBedtime::kSleepyMs / 2);  // now past the wrap
    EXPECT_EQ(BedtimeNone, sleepy.Poll());
    EXPECT_EQ(255, sleepy.SleepyOpacity());
    late.Pass(CBedtime::kSleepyMs / 2);
    EXPECT_EQ(BedtimeQuit, sleepy.Poll());
}

TEST(SystemTickClockTest, FollowsTheSystemsTickCount) {
    CSystemTickClock& clock = CSystemTickClock::Instance();
    const uint32_t before = GetTickCount();
    const uint32_t read = clock.Now();
    Sleep(200);
    const uint32_t later = clock.Now();
    // The differences are unsigned, so a reading that ran backwards would wrap to a huge number
    // and fail as well.
    EXPECT_LE(read - before, 20u);
    EXPECT_GE(later - read, 100u);  // the tick count moves in steps of up to 16 ms
    EXPECT_LE(later - read, 2000u);
}

TEST(TestBedtimeSecondsTest, WholeSecondsUpToAnHourAndNothingElse) {
    const struct {
        const char* text;
        uint32_t seconds;
    } cases[] = {{nullptr, 0}, {"", 0},    {"0", 0},      {"1", 1},     {"45", 45},
                 {"3600", 3600}, {"3601", 0}, {"-5", 0},  {"5s", 0},    {" 5", 0},
                 {"1.5", 0},   {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "none");
        // Zero is the answer for refused text as well as for a plain 0. The long row of nines
        // shows that a number too large for 32 bits must not wrap into the range.
        EXPECT_EQ(c.seconds, TestBedtimeSeconds(c.text));
    }
}
