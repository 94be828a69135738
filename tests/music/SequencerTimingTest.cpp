// The sequencer's timing against the exact tempo-map reference: every channel message
// goes out in the period ceil(t) of its true time t, in the reference's order, over
// whole songs and across loop restarts, whichever track carries the tempo changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "MidiFixtures.h"
#include "SequencerFixture.h"
#include "TempoMapReference.h"
#include "music/CMidiSequencer.h"
#include "music/RecordingMidiOutPort.h"

using namespace midi;

namespace {

const char* const kSong = "timing.mid";

// A track written from events at absolute ticks, given in tick order.
class TrackMaker {
public:
    TrackMaker& Note(uint32_t tick, unsigned key, unsigned channel = 0) {
        const uint32_t delta = DeltaTo(tick);
        bytes = Cat({bytes, on ? NoteOn(delta, key & 0x7F, 0x40, channel) : NoteOff(delta, key & 0x7F, channel)});
        on = !on;
        return *this;
    }
    TrackMaker& SetTempo(uint32_t tick, uint32_t microseconds) {
        bytes = Cat({bytes, Tempo(DeltaTo(tick), microseconds)});
        return *this;
    }
    // End of Track at `tick`, or with the last event if that comes later.
    Bytes End(uint32_t tick) {
        bytes = Cat({bytes, EndOfTrack(DeltaTo(std::max(tick, last)))});
        return bytes;
    }

private:
    uint32_t DeltaTo(uint32_t tick) {
        const uint32_t delta = tick - last;
        last = tick;
        return delta;
    }
    Bytes bytes;
    uint32_t last = 0;
    bool on = true;
};

// Notes every `step` ticks from `first` to `until` (exclusive), keys cycling.
Bytes Notes(uint32_t first, uint32_t step, uint32_t until, unsigned channel, uint32_t end) {
    TrackMaker track;
    for (uint32_t tick = first; tick < until; tick += step) track.Note(tick, 0x30 + (tick / step) % 40, channel);
    return track.End(end);
}

// A small deterministic source of pseudo-random numbers for the long songs.
struct Lcg {
    uint32_t state;
    uint32_t Next(uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    }
};

struct TimingCase {
    const char* name;
    Bytes file;
};

std::vector<TimingCase> TimingCases() {
    std::vector<TimingCase> cases;
    {
        // At 0.192 ticks a period, tick 1 falls at 5.21 periods: inside period 6.
        TrackMaker tempo;
        tempo.SetTempo(1, 300000).SetTempo(50, 700000).SetTempo(77, 410000);
        cases.push_back({"tempo changes inside a period in track 0",
                         Song(1, 96, {tempo.End(0), Notes(0, 1, 121, 0, 121), Notes(0, 3, 121, 1, 121)})});
        TrackMaker other;
        other.SetTempo(1, 300000).SetTempo(50, 700000).SetTempo(77, 410000);
        cases.push_back({"tempo changes inside a period in the last track",
                         Song(1, 96, {Notes(0, 1, 121, 0, 121), Notes(0, 3, 121, 1, 121), other.End(0)})});
    }
    {
        // Division 960: at 60000 and 90000 us a quarter note, 16 and 10.7 ticks a period,
        // so one period holds many of the changes on consecutive ticks.
        TrackMaker tempo;
        for (uint32_t tick = 10; tick < 60; ++tick) tempo.SetTempo(tick, tick % 2 ? 60000 : 90000);
        tempo.SetTempo(60, 500000);
        cases.push_back({"several tempo changes in one period",
                         Song(1, 960, {tempo.End(60), Notes(0, 1, 200, 0, 200), Notes(1, 3, 200, 1, 200)})});
    }
    {
        TrackMaker slower, faster;
        for (uint32_t i = 0; i < 200; ++i) {
            slower.SetTempo(i * 12 + 5, 300000 + 2500 * i);
            faster.SetTempo(i * 12 + 5, 800000 - 2500 * i);
        }
        cases.push_back({"a song slowing down steadily",
                         Song(1, 96, {slower.End(2400), Notes(0, 5, 2400, 0, 2400), Notes(2, 7, 2400, 1, 2400)})});
        cases.push_back({"a song speeding up steadily",
                         Song(1, 96, {faster.End(2400), Notes(0, 5, 2400, 0, 2400), Notes(2, 7, 2400, 1, 2400)})});
    }
    {
        // The tempo track sits between two note tracks, its changes on their notes' ticks.
        TrackMaker tempo;
        tempo.SetTempo(48, 250000).SetTempo(96, 900000).SetTempo(144, 333333).SetTempo(192, 500000);
        cases.push_back({"tempo changes on the ticks of notes in other tracks",
                         Song(1, 96, {Notes(0, 48, 240, 0, 240), tempo.End(240), Notes(0, 48, 240, 1, 240)})});
    }
    {
        // 1,200 tempo changes at irregular ticks, shared by the first and the last track,
        // with notes at steps that fall at every position within a period.
        Lcg random{12345};
        TrackMaker first, last;
        uint32_t tick = 0;
        for (int i = 0; i < 1200; ++i) {
            tick += 1 + random.Next(12);
            (i % 3 ? first : last).SetTempo(tick, 150000 + random.Next(1000000));
        }
        const uint32_t end = tick + 7;
        cases.push_back({"a song of 1,200 tempo changes",
                         Song(1, 480, {first.End(end), Notes(0, 7, end, 0, end), Notes(3, 11, end, 1, end),
                                         Notes(5, 13, end, 2, end), last.End(end)})});
    }
    return cases;
}

using Timeline = std::vector<std::pair<int64_t, DWORD>>;

// The reference's times of `file`, written to kSong and loaded as the sequencer loads it
// (none if it cannot be loaded).
TempoMapTimes ReferenceTimes(const Bytes& file) {
    WriteFile(kSong, file);
    TempoMapTimes times;
    if (const char* error = LoadTempoMapTimes(kSong, times)) ADD_FAILURE() << error;
    return times;
}

// What the reference says `passes` plays of the song send, as (period, message) with
// periods numbered as the timer fires them (the first callback is period 1). Each play
// restarts in the period of its last End of Track, and the new play's tick 0 is due in
// the period after it. `lastPeriod` is the period of the last restart.
Timeline Expected(const TempoMapTimes& times, int passes, int64_t& lastPeriod) {
    Timeline expected;
    if (times.division == 0) return expected;  // not loaded (reported), and no periods to count in
    int64_t start = 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (const TimedMessage& m : times.messages) expected.push_back({start + times.PeriodOf(m.time, 1), m.message});
        lastPeriod = start + times.PeriodOf(times.end, 1);
        start = lastPeriod + 1;
    }
    return expected;
}

struct SequencerTimingTest : SequencerFixture {
    SequencerTimingTest() : SequencerFixture(kSong) {}

    Timeline Play(const Bytes& file, int64_t periods) {
        Start(file);
        timer.fired = 0;
        for (int64_t i = 0; i < periods; ++i) timer.Fire();
        const Timeline sent = Sent<int64_t>();
        sequencer.Close();
        return sent;
    }
};

// Where two timelines first part, for a readable failure.
std::string FirstDifference(const Timeline& expected, const Timeline& sent) {
    size_t wrong = 0;
    for (size_t i = 0; i < std::min(expected.size(), sent.size()); ++i) wrong += expected[i] != sent[i];
    for (size_t i = 0; i < std::max(expected.size(), sent.size()); ++i) {
        if (i < expected.size() && i < sent.size() && expected[i] == sent[i]) continue;
        char text[200];
        std::snprintf(text, sizeof text, "message %u of %u (%u in the wrong period or order): expected period %lld msg %06lx, sent period %lld msg %06lx",
                      unsigned(i), unsigned(expected.size()), unsigned(wrong),
                      i < expected.size() ? (long long)expected[i].first : -1LL,
                      i < expected.size() ? (unsigned long)expected[i].second : 0UL,
                      i < sent.size() ? (long long)sent[i].first : -1LL, i < sent.size() ? (unsigned long)sent[i].second : 0UL);
        return text;
    }
    return "";
}

// Leaves the song and the periods of its first play in mido/ for check_with_mido.py,
// which times the same file with an outside reader.
void LeaveForOutsideCheck(size_t index, const Bytes& file, const Timeline& sent, int64_t firstPassEnd) {
    CreateDirectoryA("mido", nullptr);
    const std::string stem = "mido/case" + std::to_string(index);
    WriteFile(stem + ".mid", file);
    FILE* out = std::fopen((stem + ".sent").c_str(), "w");
    if (!out) return;
    for (const auto& m : sent)
        if (m.first <= firstPassEnd) std::fprintf(out, "%lld %06lx\n", static_cast<long long>(m.first - 1), static_cast<unsigned long>(m.second));
    std::fclose(out);
}

TEST_F(SequencerTimingTest, EveryMessageGoesOutInThePeriodOfItsTrueTimeOverLoops) {
    const std::vector<TimingCase> cases = TimingCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        const TimingCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const TempoMapTimes times = ReferenceTimes(c.file);
        int64_t firstPassEnd = 0, lastPeriod = 0;
        Expected(times, 1, firstPassEnd);
        const Timeline expected = Expected(times, 3, lastPeriod);
        ASSERT_FALSE(expected.empty());
        const Timeline sent = Play(c.file, lastPeriod);
        EXPECT_TRUE(expected == sent) << FirstDifference(expected, sent);
        LeaveForOutsideCheck(i, c.file, sent, firstPassEnd);
    }
}

TEST_F(SequencerTimingTest, LateAndEarlyCallbacksSendWhatIsDueByTheirOwnTime) {
    // Callbacks at irregular times, as the system delivers them: late ones, two at once,
    // early ones. Each must send exactly the messages due by its own time since the
    // song's first callback: a late one catches up in one step, and nothing is early.
    const Bytes file = TimingCases()[3].file;  // slowing down: 200 tempo changes
    WriteFile(kSong, file);
    TempoMapTimes times;
    ASSERT_EQ(nullptr, LoadTempoMapTimes(kSong, times));

    Start(file);
    timer.fired = 0;
    const size_t songsBefore = timer.periodsBegun.size();
    Lcg random{777};
    std::vector<int64_t> songTimes;  // of each callback, in us: the first one is song time 0
    int64_t start = -1;
    while (timer.periodsBegun.size() == songsBefore && songTimes.size() < 200000) {
        const uint32_t kind = random.Next(10);
        timer.now += kind == 0 ? 0 : kind == 1 ? 2000 + random.Next(4000) : 700 + random.Next(600);
        if (start < 0) start = timer.now;
        songTimes.push_back(timer.now - start);
        timer.FireNow();
    }
    ASSERT_GT(timer.periodsBegun.size(), songsBefore) << "the song never ended";
    Timeline expected;
    for (const TimedMessage& m : times.messages) {
        size_t k = 0;
        while (songTimes[k] * times.division < m.time) ++k;
        expected.push_back({static_cast<int64_t>(k) + 1, m.message});
    }
    const Timeline sent = Sent<int64_t>();
    EXPECT_TRUE(expected == sent) << FirstDifference(expected, sent);
    sequencer.Close();
}

TEST_F(SequencerTimingTest, ThroughSilencesTheTimerSleepsAndEveryMessageStillComesOnThePeriodicTimer) {
    // Notes half a second apart, pairs 10 periods apart, a burst a tick apart, a tempo
    // change in a silence and a silence of over 12 s (longer than one alarm may be).
    TrackMaker sparse, pairs, burst, tempo;
    for (uint32_t tick = 0; tick < 96 * 12; tick += 96) sparse.Note(tick, 0x40);
    sparse.Note(96 * 12 + 2400, 0x41);
    for (uint32_t tick = 2; tick < 96 * 12; tick += 192) pairs.Note(tick, 0x50, 1).Note(tick + 2, 0x51, 1);
    for (uint32_t tick = 300; tick < 310; ++tick) burst.Note(tick, 0x52, 2);
    tempo.SetTempo(150, 800000).SetTempo(700, 400000);
    const Bytes file = Song(1, 96, {sparse.End(96 * 12 + 2400), pairs.End(0), burst.End(0), tempo.End(0)});
    int64_t lastPeriod = 0;
    const Timeline expected = Expected(ReferenceTimes(file), 2, lastPeriod);

    std::vector<UINT> sentBy;  // the period of the timer whose callback sent each message
    port.clock = [this, &sentBy] {
        sentBy.push_back(timer.callingPeriod);
        return static_cast<double>(timer.fired);
    };
    const Timeline sent = Play(file, lastPeriod);
    EXPECT_TRUE(expected == sent) << FirstDifference(expected, sent);
    ASSERT_LE(sent.size(), sentBy.size());
    sentBy.erase(sentBy.begin(), sentBy.end() - sent.size());  // opening the device sent the rest
    EXPECT_EQ(std::vector<UINT>(sent.size(), 1u), sentBy);
    EXPECT_EQ(0, timer.overlaps);
    EXPECT_EQ(timer.periodsBegun.size(), timer.periodsEnded.size());
    // A few callbacks for each period that sends something, and none for the rest.
    std::vector<int64_t> busy;
    for (const auto& m : expected)
        if (busy.empty() || busy.back() != m.first) busy.push_back(m.first);
    EXPECT_LE(timer.calls, 8 * static_cast<int>(busy.size()) + 2 * 13);
    EXPECT_LT(timer.calls * 20, lastPeriod);
    EXPECT_GT(*std::max_element(timer.startedPeriods.begin(), timer.startedPeriods.end()), 900u);
}

TEST(TempoMapReference, TimesFollowEveryChangeAtItsTick) {
    // Division 4: a tick lasts tempo / 4 us. Tempo 400000 from tick 2 in track 1, 200000
    // from tick 6 in track 0; track 0's note at tick 4 is timed by track 1's change.
    const Bytes track0 = Cat({NoteOn(0, 1), NoteOn(4, 2), Tempo(2, 200000), NoteOn(0, 3), NoteOn(2, 4), EndOfTrack(1)});
    const Bytes track1 = Cat({Tempo(2, 400000), NoteOn(0, 5), EndOfTrack(10)});
    const TempoMapTimes times = ComputeTempoMapTimes(4, {track0.data(), track1.data()});
    // In units of us x 4: 2 ticks x 500000, then 4 x 400000, then 200000 a tick.
    const std::vector<std::pair<int64_t, unsigned>> expected = {
        {0, 1}, {1000000, 5}, {1800000, 2}, {2600000, 3}, {3000000, 4}};
    ASSERT_EQ(expected.size(), times.messages.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, times.messages[i].time) << i;
        EXPECT_EQ(Short(0x90, expected[i].second, 0x40), times.messages[i].message) << i;
    }
    EXPECT_EQ(2u, times.tempoChanges);
    EXPECT_EQ(2600000 + 6 * 200000, times.end);  // track 1 ends last, at tick 12
    // A 1 ms period is 4000 units: tick 2 is due at exactly 250 ms.
    EXPECT_EQ(250, times.PeriodOf(1000000, 1));
    EXPECT_EQ(251, times.PeriodOf(1000001, 1));
    EXPECT_EQ(0, times.PeriodOf(0, 1));
    EXPECT_EQ(1, times.PeriodOf(8000, 2));
}

}  // namespace
