#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "MidiFixtures.h"
#include "music/CMidiSequencer.h"
#include "music/CMusicPlayer.h"
#include "music/RecordingMidiOutPort.h"

using namespace midi;

namespace {

const char* const kTune[] = {"Brixola2.mid", "Other.mid"};
const HWND kWindow = reinterpret_cast<HWND>(0x4242);

std::string CurrentDirectory() {
    char directory[MAX_PATH];
    GetCurrentDirectoryA(sizeof directory, directory);
    return directory;
}

// The player on a sequencer with a recording port and a hand-fired timer, and the
// tune in the current directory.
struct PlayerTest : ::testing::Test {
    CRecordingMidiOutPort port;
    CManualMidiTimer timer;
    CMidiSequencer sequencer{port, timer};
    CMusicPlayer player{sequencer};

    PlayerTest() {
        port.devices = {"Test Synth"};
        port.clock = [this] { return static_cast<double>(timer.fired); };
        WriteFile("Brixola2.mid", Song(0, 96, {Cat({NoteOn(0, 0x3C), NoteOn(96, 0x3E), NoteOn(96, 0x40),
                                                    EndOfTrack(96)})}));
    }
    ~PlayerTest() override { std::remove("Brixola2.mid"); }

    // Notes sent by the song (program changes of the device opening left out).
    std::vector<DWORD> Notes() const {
        std::vector<DWORD> notes;
        for (const auto& m : port.sent)
            if ((m.message & 0xF0) == 0x90) notes.push_back(m.message);
        return notes;
    }
};

TEST_F(PlayerTest, PlayBuildsThePathFromTheCurrentDirectoryAndTheFirstName) {
    player.active = 1;
    player.Play(kTune, kWindow);
    EXPECT_EQ(CurrentDirectory() + "\\Brixola2.mid", player.playlist[0].path);
    EXPECT_EQ(kTune[0], player.playlist[0].name);
    EXPECT_EQ(kWindow, sequencer.owner);
    EXPECT_EQ(player.playlist[0].path, sequencer.fileName);
    EXPECT_EQ(1, sequencer.timerRunning);
}

TEST_F(PlayerTest, WhileInactivePlayOnlyOpensTheDevice) {
    player.Play(kTune, kWindow);
    EXPECT_NE(nullptr, sequencer.device);
    EXPECT_EQ(0, sequencer.timerRunning);
    EXPECT_TRUE(Notes().empty());
}

TEST_F(PlayerTest, ActivationBeforeTheStartOnlyRemembersTheState) {
    player.OnActivate(1, kWindow);
    EXPECT_EQ(1, player.active);
    EXPECT_TRUE(port.opened.empty());
    EXPECT_EQ(0, sequencer.timerRunning);
}

TEST_F(PlayerTest, DeactivationStopsAndActivationStartsFromTheBeginning) {
    player.OnActivate(1, kWindow);
    player.Play(kTune, kWindow);
    player.enabled = 1;
    timer.Fire(600);  // the first two notes
    const std::vector<DWORD> firstTwo = {Short(0x90, 0x3C, 0x40), Short(0x90, 0x3E, 0x40)};
    EXPECT_EQ(firstTwo, Notes());

    player.OnActivate(0, kWindow);
    EXPECT_EQ(0, player.active);
    EXPECT_EQ(0, sequencer.timerRunning);
    EXPECT_EQ(nullptr, sequencer.device);
    EXPECT_EQ(nullptr, sequencer.song.tracks);
    EXPECT_EQ(0, port.openDevices);
    EXPECT_FALSE(timer.Fire());

    port.sent.clear();
    player.OnActivate(1, kWindow);
    EXPECT_EQ((std::vector<int>{0, 0}), port.opened);  // the device was chosen and opened again
    timer.Fire(600);
    EXPECT_EQ(firstTwo, Notes());  // from the start again, not from the third note
    EXPECT_EQ(timer.periodsBegun.size(), timer.periodsEnded.size() + 1);
    player.Stop();
    EXPECT_EQ(timer.periodsBegun.size(), timer.periodsEnded.size());
    EXPECT_EQ(0, port.openDevices);
}

// The game as it runs: started while active, then the player's switch.
struct SwitchTest : PlayerTest {
    const std::vector<DWORD> firstTwo = {Short(0x90, 0x3C, 0x40), Short(0x90, 0x3E, 0x40)};

    void StartActive() {
        player.OnActivate(1, kWindow);
        player.Play(kTune, kWindow);
        player.enabled = 1;
    }
    void ExpectSilentAndClosed() {
        EXPECT_EQ(0, sequencer.timerRunning);
        EXPECT_EQ(nullptr, sequencer.device);
        EXPECT_EQ(0, port.openDevices);
        EXPECT_EQ(timer.periodsBegun.size(), timer.periodsEnded.size());
        EXPECT_FALSE(timer.Fire());
    }
};

TEST_F(SwitchTest, OffStopsAsADeactivationDoesAndOnStartsFromTheBeginning) {
    StartActive();
    timer.Fire(600);
    ASSERT_EQ(firstTwo, Notes());
    const int resetsBefore = port.resets;

    player.SetMusicOn(0, kWindow);
    ExpectSilentAndClosed();
    EXPECT_LT(resetsBefore, port.resets);  // the sounding notes were silenced
    EXPECT_EQ(1, player.active);           // the game is still the active one

    port.sent.clear();
    player.SetMusicOn(1, kWindow);
    EXPECT_EQ(1, sequencer.timerRunning);
    timer.Fire(600);
    EXPECT_EQ(firstTwo, Notes());  // from the first note again
}

TEST_F(SwitchTest, WhileOffActivationAndPlayStartNothing) {
    StartActive();
    player.SetMusicOn(0, kWindow);
    const std::vector<int> openedBefore = port.opened;
    player.OnActivate(0, kWindow);
    player.OnActivate(1, kWindow);
    player.Play(kTune, kWindow);
    player.OnActivate(1, kWindow);
    EXPECT_EQ(openedBefore, port.opened);
    ExpectSilentAndClosed();
    EXPECT_TRUE(Notes().empty());
}

TEST_F(SwitchTest, OnWhileInactiveWaitsForTheNextActivation) {
    StartActive();
    player.SetMusicOn(0, kWindow);
    player.OnActivate(0, kWindow);
    port.sent.clear();
    player.SetMusicOn(1, kWindow);
    ExpectSilentAndClosed();
    player.OnActivate(1, kWindow);
    timer.Fire(600);
    EXPECT_EQ(firstTwo, Notes());
}

TEST_F(SwitchTest, OffBeforeTheStartKeepsTheDeviceClosedUntilOn) {
    player.SetMusicOn(0, kWindow);  // the switch as the options file left it
    player.OnActivate(1, kWindow);
    player.Play(kTune, kWindow);
    player.enabled = 1;
    EXPECT_TRUE(port.opened.empty());
    ExpectSilentAndClosed();
    EXPECT_EQ(CurrentDirectory() + "\\Brixola2.mid", player.playlist[0].path);

    player.SetMusicOn(1, kWindow);
    EXPECT_EQ(std::vector<int>{0}, port.opened);
    timer.Fire(600);
    EXPECT_EQ(firstTwo, Notes());
}

// Another tune (bedtime's lullaby) through the same player: it starts from its
// beginning at once, follows the activation as the game's own does, keeps to the
// player's switch, and the game's tune comes back the same way.
struct OtherTuneTest : SwitchTest {
    const std::vector<DWORD> lullaby = {Short(0x90, 0x30, 0x40), Short(0x90, 0x32, 0x40)};
    OtherTuneTest() {
        WriteFile("Other.mid", Song(0, 96, {Cat({NoteOn(0, 0x30), NoteOn(96, 0x32), EndOfTrack(96)})}));
    }
    ~OtherTuneTest() override { std::remove("Other.mid"); }
};

TEST_F(OtherTuneTest, AnotherTunePlaysAtOnceAndAfterEveryActivation) {
    StartActive();
    timer.Fire(300);
    port.sent.clear();
    player.PlayTune(kTune[1], kWindow);
    EXPECT_EQ(kTune[1], player.Tune());
    EXPECT_EQ(CurrentDirectory() + "\\Other.mid", sequencer.fileName);
    timer.Fire(600);
    EXPECT_EQ(lullaby, Notes());

    player.OnActivate(0, kWindow);
    port.sent.clear();
    player.OnActivate(1, kWindow);
    timer.Fire(600);
    EXPECT_EQ(lullaby, Notes());

    port.sent.clear();
    player.PlayTune(gameTune, kWindow);
    timer.Fire(600);
    EXPECT_EQ(firstTwo, Notes());
}

TEST_F(OtherTuneTest, SwitchedOffOrNotYetStartedAnotherTuneWaitsItsTurn) {
    player.OnActivate(1, kWindow);
    player.PlayTune(kTune[1], kWindow);  // before the main window started the music
    EXPECT_TRUE(port.opened.empty());
    player.Play(kTune, kWindow);  // the start plays the game's own
    player.enabled = 1;
    player.SetMusicOn(0, kWindow);
    player.PlayTune(kTune[1], kWindow);
    ExpectSilentAndClosed();
    port.sent.clear();
    player.SetMusicOn(1, kWindow);
    timer.Fire(600);
    EXPECT_EQ(lullaby, Notes());
}

TEST_F(PlayerTest, MissingOrDamagedTuneIsSilence) {
    const Bytes damaged[] = {{}, Song(0, 96, {Bytes{0x00, 0x90, 0x3C}}), Bytes{'M', 'T', 'h', 'd', 0, 0}};
    player.enabled = 1;
    std::remove("Brixola2.mid");
    player.OnActivate(1, kWindow);
    EXPECT_EQ(0, sequencer.timerRunning);
    for (const Bytes& file : damaged) {
        WriteFile("Brixola2.mid", file);
        player.OnActivate(0, kWindow);
        player.OnActivate(1, kWindow);
        EXPECT_EQ(0, sequencer.timerRunning);
        EXPECT_FALSE(timer.Fire());
    }
    EXPECT_TRUE(Notes().empty());
    // Once the tune is sound again, the next activation plays it.
    WriteFile("Brixola2.mid", Song(0, 96, {Cat({NoteOn(0, 0x3C), EndOfTrack(96)})}));
    player.OnActivate(0, kWindow);
    player.OnActivate(1, kWindow);
    EXPECT_TRUE(timer.Fire());
    EXPECT_EQ(std::vector<DWORD>{Short(0x90, 0x3C, 0x40)}, Notes());
}

}  // namespace
