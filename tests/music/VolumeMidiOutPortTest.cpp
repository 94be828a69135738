#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "MidiFixtures.h"
#include "game/ids/VolumeLevel.h"
#include "music/CMidiSequencer.h"
#include "music/RecordingMidiOutPort.h"
#include "music/VolumeMidiOutPort.h"

using namespace midi;

namespace {

const char kSong[] = "volume.mid";

Bytes Controller(unsigned delta, unsigned channel, unsigned controller, unsigned value) {
    return Cat({VarLen(delta), {static_cast<unsigned char>(0xB0 | channel), static_cast<unsigned char>(controller),
                                static_cast<unsigned char>(value)}});
}

// The tune sets channel 0's volume to 80 and plays three notes on it, 96 ticks apart
// at 96 ticks a quarter note of half a second.
Bytes TestSong() {
    return Song(0, 96, {Cat({Controller(0, 0, 7, 80), NoteOn(0, 0x3C, 100), NoteOff(96, 0x3C), NoteOn(0, 0x3E, 90),
                             NoteOff(96, 0x3E), NoteOn(0, 0x40, 70), NoteOff(96, 0x40), EndOfTrack(0)})});
}

// The sequencer playing through the volume port onto a recording port: what the
// recording port keeps is what a synthesizer would hear.
struct VolumePortTest : ::testing::Test {
    CRecordingMidiOutPort device;
    CVolumeMidiOutPort port{device};
    CManualMidiTimer timer;
    CMidiSequencer sequencer{port, timer};

    VolumePortTest() {
        device.devices = {"Test Synth"};
        WriteFile(kSong, TestSong());
    }
    ~VolumePortTest() override {
        sequencer.Close();
        std::remove(kSong);
    }

    void Start() {
        sequencer.Open(nullptr);
        sequencer.PlayFile(kSong);
    }

    std::vector<DWORD> Sent(size_t from = 0) const {
        std::vector<DWORD> messages;
        for (size_t i = from; i < device.sent.size(); ++i) messages.push_back(device.sent[i].message);
        return messages;
    }
    // The channel-volume messages among those sent from `from`.
    std::vector<DWORD> ChannelVolumes(size_t from = 0) const {
        std::vector<DWORD> volumes;
        for (DWORD m : Sent(from))
            if ((m & 0xF0) == 0xB0 && ((m >> 8) & 0x7F) == 7) volumes.push_back(m);
        return volumes;
    }
    std::vector<DWORD> NotesOn(size_t from = 0) const {
        std::vector<DWORD> notes;
        for (DWORD m : Sent(from))
            if ((m & 0xF0) == 0x90 && (m >> 16) != 0) notes.push_back(m);
        return notes;
    }
    // The 16 channels' volume messages, channel 0 with `first`, the rest with `others`.
    static std::vector<DWORD> AllChannels(unsigned first, unsigned others) {
        std::vector<DWORD> volumes{Short(0xB0, 7, first)};
        for (unsigned c = 1; c < 16; ++c) volumes.push_back(Short(0xB0 | c, 7, others));
        return volumes;
    }
};

}  // namespace

TEST_F(VolumePortTest, LoudSendsExactlyWhatTheBarePortGets) {
    CRecordingMidiOutPort bare;
    bare.devices = {"Test Synth"};
    CManualMidiTimer bareTimer;
    {
        CMidiSequencer direct(bare, bareTimer);
        direct.Open(nullptr);
        direct.PlayFile(kSong);
        bareTimer.Fire(1200);
    }
    EXPECT_EQ(VolumeLoud, port.Volume());
    Start();
    timer.Fire(1200);
    sequencer.Close();
    std::vector<DWORD> expected;
    for (const auto& m : bare.sent) expected.push_back(m.message);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected, Sent());
    EXPECT_EQ(bare.resets, device.resets);
    EXPECT_EQ(1, device.closes);
}

TEST_F(VolumePortTest, QuietAndMediumScaleEveryChannelVolumeAndKeepTheNotes) {
    struct Case {
        int level;
        unsigned ofDefault, ofTune;  // the channel volume sent for 100 and for the tune's 80
    } cases[] = {{VolumeQuiet, 50, 40}, {VolumeMedium, 71, 57}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CRecordingMidiOutPort synth;
        synth.devices = {"Test Synth"};
        CVolumeMidiOutPort scaled(synth);
        CManualMidiTimer clock;
        CMidiSequencer player(scaled, clock);
        scaled.SetVolume(c.level);
        EXPECT_TRUE(synth.sent.empty());  // no device yet: nothing to tell
        player.Open(nullptr);
        player.PlayFile(kSong);
        clock.Fire(1200);
        std::vector<DWORD> volumes;
        for (const auto& m : synth.sent)
            if ((m.message & 0xF0) == 0xB0 && ((m.message >> 8) & 0x7F) == 7) volumes.push_back(m.message);
        // Opened, then the reset before each play sends them again; then the tune's own.
        ASSERT_GE(volumes.size(), 17u);
        EXPECT_EQ(AllChannels(c.ofDefault, c.ofDefault), std::vector<DWORD>(volumes.begin(), volumes.begin() + 16));
        EXPECT_NE(volumes.end(), std::find(volumes.begin(), volumes.end(), Short(0xB0, 7, c.ofTune)));
        for (DWORD v : volumes) EXPECT_NE(Short(0xB0, 7, 80), v);  // the tune's value never goes out as it is
        std::vector<DWORD> notes;
        for (const auto& m : synth.sent)
            if ((m.message & 0xF0) == 0x90) notes.push_back(m.message);
        EXPECT_EQ((std::vector<DWORD>{Short(0x90, 0x3C, 100), Short(0x90, 0x3E, 90), Short(0x90, 0x40, 70)}),
                  std::vector<DWORD>(notes.begin(), notes.begin() + 3));
        player.Close();
    }
}

TEST_F(VolumePortTest, OffHoldsBackEveryNoteAndSilencesTheChannels) {
    port.SetVolume(VolumeOff);
    Start();
    timer.Fire(1600);  // the whole song, 1.5 s
    EXPECT_TRUE(NotesOn().empty());
    for (DWORD v : ChannelVolumes()) EXPECT_EQ(0u, v >> 16);
    EXPECT_FALSE(ChannelVolumes().empty());
    // Note-offs still go, so a note begun before the switch ends.
    int offs = 0;
    for (DWORD m : Sent()) offs += (m & 0xF0) == 0x80;
    EXPECT_EQ(3, offs);
}

TEST_F(VolumePortTest, ChangingTheStepWhilePlayingTellsTheDeviceAtOnce) {
    Start();
    timer.Fire(100);  // past the tune's volume and the first note
    ASSERT_EQ(1u, NotesOn().size());
    size_t mark = device.sent.size();
    port.SetVolume(VolumeQuiet);
    EXPECT_EQ(AllChannels(40, 50), Sent(mark));
    timer.Fire(500);
    EXPECT_EQ(std::vector<DWORD>{Short(0x90, 0x3E, 90)}, NotesOn(mark));
    mark = device.sent.size();
    port.SetVolume(VolumeQuiet);  // no change, nothing sent
    EXPECT_TRUE(Sent(mark).empty());
    port.SetVolume(VolumeLoud);  // the tune's own volumes back
    EXPECT_EQ(AllChannels(80, 100), Sent(mark));
    mark = device.sent.size();
    port.SetVolume(9);  // not a step: Loud, already
    EXPECT_EQ(VolumeLoud, port.Volume());
    EXPECT_TRUE(Sent(mark).empty());
}

TEST_F(VolumePortTest, AResetOfAllControllersBringsTheScaledDefaultBack) {
    port.SetVolume(VolumeMedium);
    HMIDIOUT handle = port.Open(0);
    port.Send(handle, Short(0xB3, 7, 127));
    port.Send(handle, Short(0xB3, 121, 0));
    const std::vector<DWORD> expected{Short(0xB3, 7, 90), Short(0xB3, 121, 0), Short(0xB3, 7, 71)};
    EXPECT_EQ(expected, Sent(16));
    const size_t mark = device.sent.size();
    port.Reset(handle);
    EXPECT_EQ(AllChannels(71, 71), Sent(mark));
    port.Close(handle);
    port.SetVolume(VolumeQuiet);  // closed: nothing to tell
    EXPECT_EQ(mark + 16, device.sent.size());
}

TEST(ChannelVolumeTest, ScalesByTheRootOfTheGain) {
    struct Case {
        unsigned value;
        int level;
        unsigned sent;
    } cases[] = {{127, VolumeLoud, 127}, {127, VolumeMedium, 90}, {127, VolumeQuiet, 64}, {127, VolumeOff, 0},
                 {100, VolumeMedium, 71}, {0, VolumeQuiet, 0}, {127, -3, 127}, {64, 12, 64}};
    for (const Case& c : cases)
        EXPECT_EQ(c.sent, CVolumeMidiOutPort::ScaledChannelVolume(c.value, c.level)) << c.value << " " << c.level;
}
