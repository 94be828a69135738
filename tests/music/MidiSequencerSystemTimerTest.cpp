#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>

#include "MidiFixtures.h"
#include "music/CMidiSequencer.h"
#include "music/MidiOutPort.h"
#include "music/RecordingMidiOutPort.h"

using namespace midi;

// The sequencer on the system's own multimedia timer: its callbacks run on the timer
// thread while this thread starts, restarts and stops the song.

namespace {

// Marks each send as a callback in progress, and makes it slow, so a stop that returned
// while a callback still ran would be seen.
struct SlowPort : CRecordingMidiOutPort {
    std::atomic<int> inSend{0};
    std::atomic<int> sends{0};
    void Send(HMIDIOUT device, DWORD message) override {
        inSend = 1;
        Sleep(1);
        ++sends;
        inSend = 0;
        (void)device;
        (void)message;
    }
};

const char* const kLoop = "system-timer.mid";

TEST(MidiSequencerSystemTimer, SongEndingAtOnceRestartsItselfAndStops) {
    WriteFile(kLoop, Song(1, 96, {Cat({NoteOn(0, 0x3C), EndOfTrack()}), EndOfTrack()}));
    SlowPort port;
    port.devices = {"Synth"};
    CMidiSequencer sequencer(port, CWinMidiTimer::Instance());
    sequencer.Open(nullptr);
    const int opening = port.sends;
    sequencer.PlayFile(kLoop);
    Sleep(300);
    sequencer.Close();
    EXPECT_EQ(0, port.inSend.load());
    const int sent = port.sends - opening;
    EXPECT_GE(sent, 5);  // a restart every period, each waiting 10 ms after its reset
    Sleep(50);
    EXPECT_EQ(sent, port.sends - opening);
    std::remove(kLoop);
}

TEST(MidiSequencerSystemTimer, StartsAndStopsWhileCallbacksRun) {
    // Division 960 at 1 ms: about two notes a period.
    Bytes events;
    for (int i = 0; i < 400; ++i) events = Cat({events, NoteOn(1, 0x30 + i % 32)});
    WriteFile(kLoop, Song(0, 960, {Cat({events, EndOfTrack()})}));
    SlowPort port;
    port.devices = {"Synth"};
    CMidiSequencer sequencer(port, CWinMidiTimer::Instance());
    for (int round = 0; round < 15; ++round) {
        sequencer.Open(nullptr);
        sequencer.PlayFile(kLoop);
        Sleep(round % 7);
        sequencer.PlayFile(nullptr);
        Sleep(round % 5);
        if (round % 2) sequencer.StopTimer();
        sequencer.Close();
        EXPECT_EQ(0, port.inSend.load());
        EXPECT_EQ(0, sequencer.timerRunning);
    }
    const int sent = port.sends;
    Sleep(30);
    EXPECT_EQ(sent, port.sends);
    EXPECT_GT(sent, 16 * 15);  // the songs did play between the starts and stops
    std::remove(kLoop);
}

TEST(MidiSequencerSystemTimer, StopsWhileTheTimerSleepsThroughSilences) {
    // Notes 31 ms apart: between them the periodic timer gives way to an alarm, so the
    // stops below fall on alarms, on periodic timers and on the switches between them.
    Bytes events;
    for (int i = 0; i < 100; ++i) events = Cat({events, NoteOn(i ? 6 : 0, 0x30 + i % 32)});
    WriteFile(kLoop, Song(0, 96, {Cat({events, EndOfTrack()})}));
    SlowPort port;
    port.devices = {"Synth"};
    CMidiSequencer sequencer(port, CWinMidiTimer::Instance());
    for (int round = 0; round < 12; ++round) {
        sequencer.Open(nullptr);
        const int opening = port.sends;
        sequencer.PlayFile(kLoop);
        Sleep(40 + round * 13 % 50);
        const int played = port.sends - opening;
        sequencer.Close();
        EXPECT_EQ(0, port.inSend.load());
        EXPECT_EQ(0, sequencer.timerRunning);
        EXPECT_GE(played, 1);  // tick 0 at least, whatever the timer did
    }
    const int sent = port.sends;
    Sleep(60);
    EXPECT_EQ(sent, port.sends);
    std::remove(kLoop);
}

TEST(MidiSequencerSystemTimer, WindowsPortPlaysOrFailsSoftly) {
    WriteFile(kLoop, Song(0, 96, {Cat({NoteOn(0, 0x3C), NoteOff(10, 0x3C), EndOfTrack()})}));
    CMidiSequencer sequencer(CWinMidiOutPort::Instance(), CWinMidiTimer::Instance());
    sequencer.Open(nullptr);
    EXPECT_EQ(sequencer.device == nullptr, sequencer.deviceId == -2);
    sequencer.PlayFile(kLoop);
    EXPECT_EQ(1, sequencer.timerRunning);
    Sleep(150);  // plays through and loops at least once
    sequencer.Close();
    EXPECT_EQ(nullptr, sequencer.device);
    EXPECT_EQ(0, sequencer.timerRunning);
    std::remove(kLoop);
}

}  // namespace
