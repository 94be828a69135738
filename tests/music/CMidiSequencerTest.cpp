/*
 * Plays small hand-built songs through CMidiSequencer with a timer fired by hand and a port that
 * records what it is sent, then compares the record with a timeline of callback numbers and
 * messages. A typical playing test starts a song, zeroes timer.fired so that numbering begins with
 * the song, and fires a chosen number of callbacks. At the default tempo and division 96 a quarter
 * note lasts 500 periods of 1 ms; the first callback stands at song time 0, so an event at tick 96
 * goes out in period 501. The last test checks the choice of device through the log instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "MidiFixtures.h"
#include "SequencerFixture.h"
#include "base/Log.h"
#include "music/CMidiSequencer.h"
#include "music/RecordingMidiOutPort.h"
#include "support/LogFile.h"

using namespace midi;

namespace {

const char* const kSong = "sequencer.mid";

struct SequencerTest : SequencerFixture {
    SequencerTest() : SequencerFixture(kSong) {}
};

using Timeline = std::vector<std::pair<int, DWORD>>;

TEST_F(SequencerTest, QuarterNoteAtDivision96LastsItsPeriods) {
    const Bytes noteOn = NoteOn(0, 0x3C), noteOff = NoteOff(96, 0x3C);
    // The period of the note-off, and of the note-on of the second time round (the song
    // ends with the note-off and starts again from its file).
    struct Case {
        const char* name;
        Bytes file;
        int offPeriod;
    };
    // The tempo is in microseconds per quarter note, so 1000000 stretches the 96 ticks to 1000 ms
    // and the note-off moves to period 1001; 250000 gives 251. In the length 4 case the bytes 0F
    // 42 40 make 1000000, and the extra 3C has to be skipped or it would be read as the next delta
    // time.
    const Case cases[] = {
        {"no tempo event", Song(0, 96, {Cat({noteOn, noteOff, EndOfTrack()})}), 501},
        {"tempo doubled", Song(0, 96, {Cat({Tempo(0, 1000000), noteOn, noteOff, EndOfTrack()})}), 1001},
        {"tempo doubled by another track", Song(1, 96, {Cat({Tempo(0, 1000000), EndOfTrack()}),
                                                       Cat({noteOn, noteOff, EndOfTrack()})}), 1001},
        {"tempo halved", Song(0, 96, {Cat({Tempo(0, 250000), noteOn, noteOff, EndOfTrack()})}), 251},
        {"tempo of 0 is ignored", Song(0, 96, {Cat({Tempo(0, 0), noteOn, noteOff, EndOfTrack()})}), 501},
        {"tempo with length 2 is ignored and skipped",
         Song(0, 96, {Cat({{0x00, 0xFF, 0x51, 0x02, 0x0F, 0x42}, noteOn, noteOff, EndOfTrack()})}), 501},
        {"tempo with length 4 takes three bytes and skips four",
         Song(0, 96, {Cat({{0x00, 0xFF, 0x51, 0x04, 0x0F, 0x42, 0x40, 0x3C}, noteOn, noteOff, EndOfTrack()})}), 1001},
        {"tempo with length 0", Song(0, 96, {Cat({{0x00, 0xFF, 0x51, 0x00}, noteOn, noteOff, EndOfTrack()})}), 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.file);
        // Restarts the numbering for this case, since all cases share one timer.
        timer.fired = 0;
        // Firing past the loop shows that the restarted song sends its note-on once and nothing
        // else in the periods after it.
        timer.Fire(c.offPeriod + 5);
        // The song ends in the same period as its note-off, and the first callback of the new
        // round is again time 0, so the repeated note-on comes exactly one period later.
        const Timeline expected = {
            {1, Short(0x90, 0x3C, 0x40)}, {c.offPeriod, Short(0x80, 0x3C)}, {c.offPeriod + 1, Short(0x90, 0x3C, 0x40)}};
        EXPECT_EQ(expected, Sent());
        // The next case reuses this sequencer, so it must begin with the timer stopped and the
        // song dropped.
        sequencer.Close();
    }
}

TEST_F(SequencerTest, LatenessCarriesOverInsteadOfAddingUp) {
    // 0.192 ticks a period: a note every tick is due every 5.208 periods, so each is
    // sent up to a period late, but the lateness never adds up: note k goes out in
    // period 1 + ceil(k / 0.192) = 1 + ceil(125 k / 24).
    Bytes events = NoteOn(0, 0);
    // Note numbers stay at or below 100, within the 0 to 127 that a data byte can hold.
    for (int k = 1; k <= 100; ++k) events = Cat({events, NoteOn(1, k)});
    // The end lies 1000 ticks after the last note, so the song cannot loop within the 530
    // callbacks fired here.
    Start(Song(0, 96, {Cat({events, EndOfTrack(1000)})}));
    timer.fired = 0;
    // 519 periods make 99.648 ticks, just short of the last note at tick 100, which the ten
    // further callbacks then reach.
    timer.Fire(520);
    // The first callback is song time 0, so 520 callbacks have played 519 periods (the
    // periodic timer runs here: the last note is due in period 522).
    EXPECT_NEAR(519 * 0.192, sequencer.currentTick, 1e-9);
    timer.Fire(10);
    Timeline expected;
    // Adding 23 before the integer division by 24 rounds up. For k = 1 this is 148 / 24 = 6, so
    // period 7; for k = 24 the division is exact, 3000 / 24 = 125, and the note falls in period
    // 126; for k = 100 it is period 522.
    for (int k = 0; k <= 100; ++k) expected.push_back({1 + (125 * k + 23) / 24, Short(0x90, k, 0x40)});
    EXPECT_EQ(expected, Sent());
}

TEST_F(SequencerTest, ZeroDeltasFallInOnePeriod) {
    Start(Song(0, 96, {Cat({NoteOn(0, 0x3C), NoteOn(0, 0x40), NoteOn(96, 0x43), NoteOn(0, 0x48),
                            {0x00, 0x4C, 0x40},  // running status
                            EndOfTrack(96)})}));
    timer.fired = 0;
    // Enough to pass tick 96 in period 501, but not the end at tick 192 in period 1001, so no note
    // of a second round gets into the record.
    timer.Fire(600);
    const Timeline expected = {{1, Short(0x90, 0x3C, 0x40)},
                               {1, Short(0x90, 0x40, 0x40)},
                               {501, Short(0x90, 0x43, 0x40)},
                               {501, Short(0x90, 0x48, 0x40)},
                               {501, Short(0x90, 0x4C, 0x40)}};
    EXPECT_EQ(expected, Sent());
}

TEST_F(SequencerTest, EveryChannelMessageIsSentAndNothingElse) {
    Start(Song(0, 96, {Cat({{0x00, 0xC5, 0x07},         // program change: one data byte
                            {0x00, 0xD5, 0x33},         // channel pressure
                            {0x00, 0xF0, 0x02, 0x7E, 0xF7},  // SysEx: not sent
                            {0x00, 0xFF, 0x01, 0x02, 'h', 'i'},
                            {0x00, 0xEF, 0x00, 0x40},   // pitch bend, channel 16
                            {0x00, 0xB9, 0x07, 0x64},
                            {0x00, 0xA0, 0x3C, 0x10},
                            EndOfTrack(10)})}));
    timer.fired = 0;
    // The second callback would show any message sent late. The end at tick 10 is some 52 periods
    // away, so the song does not loop.
    timer.Fire(2);
    const Timeline expected = {{1, Short(0xC5, 0x07)},       {1, Short(0xD5, 0x33)},
                               {1, Short(0xEF, 0x00, 0x40)}, {1, Short(0xB9, 0x07, 0x64)},
                               {1, Short(0xA0, 0x3C, 0x10)}};
    EXPECT_EQ(expected, Sent());
}

// With every event at tick 0, one callback plays the whole song and reloads it. The restart has to
// wait for the next callback; playing on within the same one would never finish.
TEST_F(SequencerTest, SongEndingAtTickZeroRestartsEveryPeriod) {
    Start(Song(1, 96, {Cat({NoteOn(0, 0x3C), EndOfTrack()}), EndOfTrack()}));
    ASSERT_EQ(1u, timer.startedPeriods.size());
    timer.fired = 0;
    timer.Fire(5);
    const Timeline expected = {{1, Short(0x90, 0x3C, 0x40)}, {2, Short(0x90, 0x3C, 0x40)}, {3, Short(0x90, 0x3C, 0x40)},
                               {4, Short(0x90, 0x3C, 0x40)}, {5, Short(0x90, 0x3C, 0x40)}};
    EXPECT_EQ(expected, Sent());
    // One timer start from Start and one for each of the five restarts.
    EXPECT_EQ(6u, timer.startedPeriods.size());
    EXPECT_EQ(0, timer.overlaps);
    // While the music runs, exactly one begun timer period is still waiting for its matching end.
    // Close supplies it, which the last check confirms.
    EXPECT_EQ(timer.periodsBegun.size(), timer.periodsEnded.size() + 1);
    EXPECT_EQ(1, sequencer.timerRunning);
    sequencer.Close();
    EXPECT_EQ(timer.periodsBegun.size(), timer.periodsEnded.size());
}

TEST_F(SequencerTest, SongLeftOnTheDiskIsReadAgainOnEveryLoop) {
    Start(Song(0, 96, {Cat({NoteOn(0, 0x3C), EndOfTrack(96)})}));
    // Overwrites the file after it was loaded. The first round must still play 0x3C from memory,
    // and only the loop may pick up 0x50.
    WriteFile(kSong, Song(0, 96, {Cat({NoteOn(0, 0x50), EndOfTrack(96)})}));
    timer.fired = 0;
    // Period 501 reaches the end at tick 96 and reloads the file; period 502 is the first callback
    // of the new round.
    timer.Fire(502);
    const Timeline expected = {{1, Short(0x90, 0x3C, 0x40)}, {502, Short(0x90, 0x50, 0x40)}};
    EXPECT_EQ(expected, Sent());
}

TEST_F(SequencerTest, SongGoneAtTheLoopStopsTheMusicUntilTheNextStart) {
    Start(Song(0, 96, {Cat({NoteOn(0, 0x3C), EndOfTrack(96)})}));
    std::remove(kSong);
    timer.fired = 0;
    // Stops exactly at the period that reaches the end of the song, where reading the file again
    // fails.
    timer.Fire(501);
    EXPECT_EQ(0u, timer.activeId);  // the callback killed its own timer
    EXPECT_FALSE(timer.Fire());
    EXPECT_EQ(1u, port.sent.size());
    // The timer is already dead here, yet stopping must still clear timerRunning and leave every
    // begun period with its end.
    sequencer.StopTimer();
    EXPECT_EQ(0, sequencer.timerRunning);
    EXPECT_EQ(timer.periodsBegun.size(), timer.periodsEnded.size());
    EXPECT_EQ(0, timer.overlaps);

    // The file is written again, and the sequencer has to recover from the failed loop without
    // being closed first.
    Start(Song(0, 96, {Cat({NoteOn(0, 0x3C), EndOfTrack(96)})}));
    EXPECT_TRUE(timer.Fire());
    EXPECT_EQ(1u, port.sent.size());
}

TEST_F(SequencerTest, FileThatCannotBeLoadedLeavesTheSongPlaying) {
    Start(Song(0, 96, {Cat({NoteOn(0, 0x3C), NoteOn(96, 0x3E), EndOfTrack()})}));
    timer.fired = 0;
    timer.Fire(100);
    const UINT playing = timer.activeId;
    // The track starts with status 0xF4, which the loader refuses, so this file exists but fails
    // its checks, while absent.mid cannot be opened at all.
    WriteFile("damaged.mid", Song(0, 96, {Bytes{0x00, 0xF4}}));
    sequencer.PlayFile("damaged.mid");
    sequencer.PlayFile("absent.mid");
    // The same timer must still be running: a load that fails may not stop the old song first.
    EXPECT_EQ(playing, timer.activeId);
    EXPECT_EQ(kSong, sequencer.fileName);
    // 100 + 401 callbacks reach period 501, where the second note is due only if the failed loads
    // left the song's position untouched.
    timer.Fire(401);
    const Timeline expected = {{1, Short(0x90, 0x3C, 0x40)}, {501, Short(0x90, 0x3E, 0x40)}};
    EXPECT_EQ(expected, Sent());
    std::remove("damaged.mid");
}

TEST_F(SequencerTest, PlayFileStartsOverWithTheSystemsPeriod) {
    timer.minPeriod = 2;
    Start(Song(0, 96, {Cat({NoteOn(0, 0x3C), NoteOff(96, 0x3C), EndOfTrack(96)})}));
    EXPECT_EQ(2u, sequencer.period);
    EXPECT_EQ(std::vector<UINT>{2}, timer.startedPeriods);
    EXPECT_EQ(std::vector<UINT>{2}, timer.periodsBegun);
    timer.fired = 0;
    timer.Fire(300);  // 0.384 ticks a period: the note-off at 96 ticks is due in period 251
    // A null name plays the current file again from its beginning.
    sequencer.PlayFile(nullptr);
    EXPECT_EQ(0.0, sequencer.currentTick);
    EXPECT_EQ(500000u, sequencer.song.tempo);
    // Windows requires each timeBeginPeriod to be matched by a timeEndPeriod with the same value,
    // so the period ended must be the 2 that was begun.
    EXPECT_EQ(std::vector<UINT>{2}, timer.periodsEnded);
    EXPECT_EQ(1, port.resets - 1);  // one reset when the device opened, one at the stop
    timer.Fire();
    // The restart comes after 300 callbacks, so its first note goes out in callback 301.
    const Timeline expected = {{1, Short(0x90, 0x3C, 0x40)}, {251, Short(0x80, 0x3C)}, {301, Short(0x90, 0x3C, 0x40)}};
    EXPECT_EQ(expected, Sent());
    EXPECT_EQ(0, timer.overlaps);
}

TEST_F(SequencerTest, StopWhileTheTimerSleepsThroughASilence) {
    Start(Song(0, 96, {Cat({NoteOn(0, 0x3C), NoteOn(96, 0x3E), EndOfTrack(96)})}));
    timer.fired = 0;
    // After the first note nothing is due until period 501, long enough for the sequencer to
    // replace the periodic timer with a single longer alarm.
    timer.Fire(50);
    EXPECT_EQ(1, sequencer.sleeping);
    EXPECT_LT(1u, timer.startedPeriods.back());  // an alarm for shortly before period 501
    EXPECT_NE(0u, timer.activeId);
    // Stopping has to cancel the pending alarm as well; otherwise it would go off later and set
    // the stopped song playing again.
    sequencer.StopTimer();
    EXPECT_EQ(0u, timer.activeId);
    EXPECT_EQ(0, sequencer.timerRunning);
    EXPECT_FALSE(timer.Fire());
    EXPECT_EQ(timer.periodsBegun.size(), timer.periodsEnded.size());

    // Started again, it plays from the beginning on the periodic timer.
    sequencer.PlayFile(nullptr);
    EXPECT_EQ(1u, timer.startedPeriods.back());
    EXPECT_EQ(0, sequencer.sleeping);
    EXPECT_TRUE(timer.Fire());
    // The numbering counts 50 callbacks, then the Fire that found no timer, then the first
    // callback after the restart, hence 52.
    const Timeline expected = {{1, Short(0x90, 0x3C, 0x40)}, {52, Short(0x90, 0x3C, 0x40)}};
    EXPECT_EQ(expected, Sent());
    EXPECT_EQ(0, timer.overlaps);
}

TEST_F(SequencerTest, StopTimerSilencesAndIsHarmlessTwice) {
    Start(Song(0, 96, {Cat({NoteOn(0, 0x3C), EndOfTrack(960)})}));
    // Opening the device has already reset it, so the checks below compare against this count and
    // not against zero.
    const int resets = port.resets;
    const DWORD waited = timer.waited;
    sequencer.StopTimer();
    EXPECT_EQ(0, sequencer.timerRunning);
    EXPECT_EQ(0u, timer.activeId);
    EXPECT_EQ(resets + 1, port.resets);
    EXPECT_EQ(waited + 10, timer.waited);
    sequencer.StopTimer();
    // A second stop finds no timer running and must not reset the device again.
    EXPECT_EQ(resets + 1, port.resets);
    EXPECT_EQ(timer.periodsBegun.size(), timer.periodsEnded.size());
    EXPECT_NE(nullptr, sequencer.song.tracks);  // stopping keeps the song; closing drops it
    sequencer.Close();
    EXPECT_EQ(nullptr, sequencer.song.tracks);
    EXPECT_EQ(nullptr, sequencer.device);
    EXPECT_EQ(0, port.openDevices);
}

TEST_F(SequencerTest, OpeningResetsTheDeviceAndSetsEveryChannelToProgram0) {
    sequencer.Open(reinterpret_cast<HWND>(0x1234));
    EXPECT_EQ(reinterpret_cast<HWND>(0x1234), sequencer.owner);
    EXPECT_EQ(CRecordingMidiOutPort::HandleFor(0), sequencer.device);
    EXPECT_EQ(1, port.resets);
    ASSERT_EQ(16u, port.sent.size());
    // 0xC0 + channel is a program change whose data byte is 0, so equality with the whole message
    // checks both the channel and program 0.
    for (DWORD channel = 0; channel < 16; ++channel) EXPECT_EQ(0xC0 + channel, port.sent[channel].message);
    EXPECT_EQ(160u, timer.waited);
}

TEST_F(SequencerTest, OpenTwiceDoesNothing) {
    sequencer.Open(nullptr);
    // With this list a new choice would skip device 0 for its 401 and take device 1, so an
    // unchanged deviceId proves that the second Open did not choose again.
    port.devices = {"Another 401", "Another"};
    sequencer.Open(nullptr);
    EXPECT_EQ(std::vector<int>{0}, port.opened);
    EXPECT_EQ(0, sequencer.deviceId);
    EXPECT_EQ(16u, port.sent.size());
}

TEST_F(SequencerTest, WithoutADeviceTheSongIsTimedAndStoppedAllTheSame) {
    port.openSucceeds = false;
    Start(Song(0, 96, {Cat({NoteOn(0, 0x3C), EndOfTrack(96)})}));
    // -2 marks that no device is open, distinct from -1, which is the MIDI mapper.
    EXPECT_EQ(-2, sequencer.deviceId);
    EXPECT_EQ(nullptr, sequencer.device);
    EXPECT_EQ(1, sequencer.timerRunning);
    timer.Fire();
    ASSERT_EQ(1u, port.sent.size());
    // The note still goes to the port, with a null handle, so timing and looping follow the same
    // path with or without a device.
    EXPECT_EQ(nullptr, port.sent[0].device);
    sequencer.Close();
    EXPECT_EQ(0, sequencer.timerRunning);
    EXPECT_EQ(0u, timer.activeId);
    EXPECT_EQ(nullptr, sequencer.song.tracks);
    // The next open tries the devices again.
    sequencer.Open(nullptr);
    // The record also holds attempts that failed: device 0 was tried once by Start and once more
    // here.
    EXPECT_EQ((std::vector<int>{0, 0}), port.opened);
}


TEST(MidiSequencerDevice, ChoiceSkipsNamesWith401AndLogsIt) {
    struct Case {
        std::vector<std::string> devices;
        int chosen;
        std::vector<std::string> log;
    };
    // A device is passed over when its name contains the characters 401 in a row, so "40 1" and
    // "4-01" are accepted. Checking ends at the first acceptable name, which is why the second
    // list logs no "Checking device 1". If every name is refused, or there are none, the mapper is
    // used.
    const Case cases[] = {
        {{"MPU-401 UART", "GS Wavetable"},
         1,
         {"Number of MIDI Devices: 2", "", "Device ID # -1: Mapper", "Device ID # 0: MPU-401 UART",
          "Device ID # 1: GS Wavetable", "", "Checking device 0", "Checking device 1", "Using device # 1"}},
        {{"GS Wavetable", "MPU-401 UART"},
         0,
         {"Number of MIDI Devices: 2", "", "Device ID # -1: Mapper", "Device ID # 0: GS Wavetable",
          "Device ID # 1: MPU-401 UART", "", "Checking device 0", "Using device # 0"}},
        {{"MPU-401", "SB 401 Synth"},
         -1,
         {"Number of MIDI Devices: 2", "", "Device ID # -1: Mapper", "Device ID # 0: MPU-401",
          "Device ID # 1: SB 401 Synth", "", "Checking device 0", "Checking device 1",
          "Using MIDI_MAPPER device # -1"}},
        {{"40 1", "4-01"}, 0, {"Number of MIDI Devices: 2", "", "Device ID # -1: Mapper", "Device ID # 0: 40 1",
                               "Device ID # 1: 4-01", "", "Checking device 0", "Using device # 0"}},
        {{}, -1, {"Number of MIDI Devices: 0", "", "Device ID # -1: Mapper", "", "Using MIDI_MAPPER device # -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.devices.empty() ? "none" : c.devices[0]);
        // A log left by an earlier case or test would mix its lines with the ones compared below.
        std::remove("log.txt");
        logEnabled = 1;
        CRecordingMidiOutPort port;
        port.devices = c.devices;
        port.mapperName = "Mapper";
        CManualMidiTimer timer;
        {
            // The inner scope destroys the sequencer while the port and timer it uses still exist,
            // so the check after it can see that the device was closed.
            CMidiSequencer sequencer(port, timer);
            sequencer.Open(nullptr);
            EXPECT_EQ(c.chosen, sequencer.deviceId);
            EXPECT_EQ(std::vector<int>{c.chosen}, port.opened);
            EXPECT_EQ(CRecordingMidiOutPort::HandleFor(c.chosen), sequencer.device);
        }
        // Logging stays on until the sequencer is gone, so a line written during its destruction
        // would show up in the comparison.
        logEnabled = 0;
        EXPECT_EQ(c.log, LogLines());
        EXPECT_EQ(0, port.openDevices);  // the sequencer closed it when it went
    }
    std::remove("log.txt");
}

}  // namespace
