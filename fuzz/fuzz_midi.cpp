// The MIDI file reader (LoadMidiFile), and the sequencer playing whatever it accepts:
// the sequencer reads track data without bounds checks, trusting the reader's checks.
// Its timer is fired by hand and its clock moved on by hand. Fast: each period by more
// song time than any file can hold (2^56 microseconds x division, beyond the 2^31 ticks
// times the slowest tempo), so every event of every track is played in one period. At
// the song's own pace: each callback when its timer is due, so the sequencer sleeps
// through the silences on its alarms, for a bounded number of callbacks.
#include "../tests/music/MidiFixtures.h"
#include "FuzzSupport.h"
#include "music/CMidiSequencer.h"
#include "music/MidiFile.h"

namespace {

// One device that takes every message and keeps only a count, so however many messages
// a song sends, the port allocates nothing.
class CountingPort : public CMidiOutPort {
public:
    unsigned DeviceCount() override { return 1; }
    bool DeviceName(int, char* name, unsigned size) override {
        lstrcpynA(name, "Counting synth", static_cast<int>(size));
        return true;
    }
    HMIDIOUT Open(int) override {
        ++openDevices;
        return reinterpret_cast<HMIDIOUT>(1);
    }
    void Reset(HMIDIOUT) override {}
    void Send(HMIDIOUT, DWORD) override { ++sent; }
    void Close(HMIDIOUT) override { --openDevices; }

    int openDevices = 0;
    long sent = 0;
};

const int64_t kLongerThanAnySong = int64_t(1) << 56;  // microseconds x division
const int kPacedCallbacks = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TargetScope scope;
    const std::string& path = InputAsFile(data, size);

    MidiSong song = {};
    const char* refused = LoadMidiFile(path.c_str(), song);
    if (refused) {
        FUZZ_CHECK(song.tracks == nullptr);
        return 0;
    }
    FUZZ_CHECK(song.format == 0 || song.format == 1);
    FUZZ_CHECK(song.division >= 0 && song.trackCount >= 0);
    FreeTracks(song);

    CountingPort port;
    CManualMidiTimer timer;  // FireNow: one callback whatever the clock says
    {
        CMidiSequencer sequencer(port, timer);
        sequencer.Open(nullptr);
        sequencer.PlayFile(path.c_str());
        // The song to its end and into its restart, which reads the file again.
        const int64_t division = sequencer.song.division > 0 ? sequencer.song.division : 1;
        for (int period = 0; period < 8; ++period) {
            if (!timer.FireNow()) break;
            timer.now += kLongerThanAnySong / division;
        }
        sequencer.Close();
    }
    FUZZ_CHECK(port.openDevices == 0);

    CManualMidiTimer paced;
    {
        CMidiSequencer sequencer(port, paced);
        sequencer.Open(nullptr);
        sequencer.PlayFile(path.c_str());
        for (int call = 0; call < kPacedCallbacks && paced.FireWhenDue(); ++call) {
            // The timer's own record of every start and kill would grow with the calls
            // and count as the reader's largest block; it is not needed here.
            if (call % 256 == 0) {
                paced.startedPeriods.clear();
                paced.kills.clear();
            }
        }
        sequencer.Close();
    }
    FUZZ_CHECK(port.openDevices == 0);
    // Every timer a callback replaced was killed before the next one started.
    FUZZ_CHECK(paced.overlaps == 0);
    FUZZ_CHECK(timer.overlaps == 0);
    return 0;
}
