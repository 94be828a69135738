// The generated tune, read by the game's own MIDI loader (which checks the header, the
// track chunks and every event of every track up to End of Track), then looked at as music:
// how long it runs before any passage comes back, what plays it, how loud and where the
// drums rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "music/MidiFile.h"
#include "support/ContentFiles.h"

namespace {

struct Played {
    int tick, end, channel, key, velocity;
};

// A program change or a controller change.
struct Setting {
    int tick, kind, channel, number, value;  // kind 0xC0 or 0xB0; value unused for programs
};

struct TrackInfo {
    int endTick = -1;
    std::string name;
    std::vector<Played> notes;
    std::vector<Setting> settings;
    std::vector<std::pair<int, uint32_t>> tempos;  // tick, microseconds per quarter
    std::vector<std::pair<int, int>> meters;       // tick, beats per bar (in quarters)
    int unmatchedOffs = 0;
    int stillSounding = 0;  // notes not yet ended at End of Track
    std::set<int> programChannels;
};

struct Song {
    int format = -1, trackCount = 0, division = 0;
    std::vector<TrackInfo> tracks;
    std::string problem;
};

uint32_t Be(const unsigned char* at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | at[i];
    return v;
}

// Every event of one track the loader has checked, up to its End of Track.
void ReadTrack(const MidiTrack& track, TrackInfo& info) {
    const unsigned char* pos = track.data;
    long ticks = 0;
    int running = 0;
    std::map<std::pair<int, int>, std::vector<Played>> open;  // sounding notes by channel and key
    for (;;) {
        ticks += ReadQuantity(pos);
        const int b = *pos++;
        if (b == 0xFF) {
            const int type = *pos++;
            const uint32_t n = ReadQuantity(pos);
            if (type == 0x2F) break;
            if (type == 0x51 && n == 3) info.tempos.push_back({int(ticks), Be(pos, 3)});
            if (type == 0x58 && n == 4) info.meters.push_back({int(ticks), pos[0] * 4 / (1 << pos[1])});
            if (type == 0x03) info.name.assign(pos, pos + n);
            pos += n;
        } else if (b == 0xF0 || b == 0xF7) {
            pos += ReadQuantity(pos);
        } else {
            if (b >= 0x80) running = b;
            const int first = b >= 0x80 ? *pos++ : b;
            const int kind = running & 0xF0, channel = running & 0x0F;
            const int second = kind != 0xC0 && kind != 0xD0 ? *pos++ : 0;
            if (kind == 0xC0) info.programChannels.insert(channel);
            if (kind == 0xC0 || kind == 0xB0) info.settings.push_back({int(ticks), kind, channel, first, second});
            if (kind == 0x90 && second > 0) {
                open[{channel, first}].push_back({int(ticks), -1, channel, first, second});
            } else if (kind == 0x80 || (kind == 0x90 && second == 0)) {
                std::vector<Played>& sounding = open[{channel, first}];
                if (sounding.empty()) {
                    ++info.unmatchedOffs;
                } else {
                    sounding.front().end = int(ticks);
                    info.notes.push_back(sounding.front());
                    sounding.erase(sounding.begin());
                }
            }
        }
    }
    info.endTick = int(ticks);
    for (const auto& o : open) info.stillSounding += int(o.second.size());
    std::stable_sort(info.notes.begin(), info.notes.end(),
                     [](const Played& x, const Played& y) { return x.tick < y.tick; });
}

// The file as the game's loader reads it (its refusal is the problem), then every
// track's events; a note left sounding at End of Track is a problem too.
Song ReadSong(const std::string& path) {
    Song s;
    MidiSong song = {};
    if (const char* refused = LoadMidiFile(path.c_str(), song)) {
        s.problem = refused;
        return s;
    }
    s.format = song.format;
    s.trackCount = song.trackCount;
    s.division = song.division;
    for (int j = 0; j < song.trackCount; ++j) {
        TrackInfo info;
        ReadTrack(song.tracks[j], info);
        if (info.stillSounding && s.problem.empty())
            s.problem = "track " + std::to_string(j) + ": note still sounding at End of Track";
        s.tracks.push_back(info);
    }
    FreeTracks(song);
    return s;
}

Song ReadSong(const Bytes& bytes) {
    const std::string path = "tune-test.mid";
    WriteFileBytes(path, bytes);
    return ReadSong(path);
}

// ---- The song as heard -------------------------------------------------------------

const int kDrumChannel = 9;

std::vector<Played> AllNotes(const Song& song) {
    std::vector<Played> all;
    for (const TrackInfo& t : song.tracks) all.insert(all.end(), t.notes.begin(), t.notes.end());
    std::stable_sort(all.begin(), all.end(), [](const Played& a, const Played& b) { return a.tick < b.tick; });
    return all;
}

std::vector<Setting> AllSettings(const Song& song) {
    std::vector<Setting> all;
    for (const TrackInfo& t : song.tracks) all.insert(all.end(), t.settings.begin(), t.settings.end());
    std::stable_sort(all.begin(), all.end(), [](const Setting& a, const Setting& b) { return a.tick < b.tick; });
    return all;
}

// Seconds from the start to `tick`, following every tempo change (the reader's default
// of 120 beats a minute until the first).
double SecondsAt(const Song& song, int tick) {
    using Change = std::pair<int, uint32_t>;
    std::vector<Change> tempos;
    for (const TrackInfo& t : song.tracks) tempos.insert(tempos.end(), t.tempos.begin(), t.tempos.end());
    std::stable_sort(tempos.begin(), tempos.end(), [](const Change& a, const Change& b) { return a.first < b.first; });
    double seconds = 0, usPerQuarter = 500000;
    int at = 0;
    for (const auto& change : tempos) {
        if (change.first >= tick) break;
        seconds += (change.first - at) * usPerQuarter / 1e6 / song.division;
        at = change.first;
        usPerQuarter = change.second;
    }
    return seconds + (tick - at) * usPerQuarter / 1e6 / song.division;
}

int BarTicks(const Song& song) {
    int quarters = 4;
    for (const TrackInfo& t : song.tracks)
        for (const auto& meter : t.meters)
            if (meter.first == 0) quarters = meter.second;
    return quarters * song.division;
}

int BarCount(const Song& song) { return (song.tracks[0].endTick + BarTicks(song) - 1) / BarTicks(song); }

// What one bar sounds like, note for note: pitch (or drum), start within the bar and
// length. Instrument and loudness are left out, so a passage played again on another
// instrument or more softly still counts as the same passage.
using BarPrint = std::vector<std::tuple<bool, int, int, int>>;

std::vector<BarPrint> BarPrints(const Song& song, const std::vector<Played>& notes) {
    const int bar = BarTicks(song);
    std::vector<BarPrint> prints(size_t(BarCount(song)));
    for (const Played& n : notes)
        prints[size_t(n.tick / bar)].emplace_back(n.channel == kDrumChannel, n.key, n.tick % bar, n.end - n.tick);
    for (BarPrint& p : prints) std::sort(p.begin(), p.end());
    return prints;
}

// The first bar that starts a run of `window` bars heard before, or -1 when every run is
// new. Runs of silence are no passage and are skipped.
template <typename T>
int FirstRepeat(const std::vector<T>& bars, int window) {
    std::set<std::vector<T>> heard;
    for (int first = 0; first + window <= int(bars.size()); ++first) {
        const std::vector<T> run(bars.begin() + first, bars.begin() + first + window);
        if (std::all_of(run.begin(), run.end(), [](const T& b) { return b.empty(); })) continue;
        if (!heard.insert(run).second) return first;
    }
    return -1;
}

// Seconds of music before a run of `window` bars comes back (the whole tune when none does).
double SecondsBeforeRepeat(const Song& song, const std::vector<Played>& notes, int window) {
    const int repeat = FirstRepeat(BarPrints(song, notes), window);
    return SecondsAt(song, repeat < 0 ? song.tracks[0].endTick : repeat * BarTicks(song));
}

// How loud a note is: its velocity scaled by its channel's volume and expression at that
// moment (General MIDI defaults 100 and 127 until set).
std::vector<double> Loudness(const Song& song, const std::vector<Played>& notes) {
    const std::vector<Setting> settings = AllSettings(song);
    std::vector<double> loudness;
    size_t next = 0;
    int volume[16], expression[16];
    std::fill(volume, volume + 16, 100);
    std::fill(expression, expression + 16, 127);
    for (const Played& n : notes) {
        for (; next < settings.size() && settings[next].tick <= n.tick; ++next) {
            const Setting& s = settings[next];
            if (s.kind == 0xB0 && s.number == 7) volume[s.channel] = s.value;
            if (s.kind == 0xB0 && s.number == 11) expression[s.channel] = s.value;
        }
        loudness.push_back(n.velocity * volume[n.channel] / 127.0 * expression[n.channel] / 127.0);
    }
    return loudness;
}

// The program each note is played with (the last change on its channel at or before it).
std::vector<int> Programs(const Song& song, const std::vector<Played>& notes) {
    const std::vector<Setting> settings = AllSettings(song);
    std::vector<int> programs;
    size_t next = 0;
    int program[16] = {};
    for (const Played& n : notes) {
        for (; next < settings.size() && settings[next].tick <= n.tick; ++next)
            if (settings[next].kind == 0xC0) program[settings[next].channel] = settings[next].number;
        programs.push_back(program[n.channel]);
    }
    return programs;
}

const TrackInfo* TrackNamed(const Song& song, const std::string& name) {
    for (const TrackInfo& t : song.tracks)
        if (t.name == name) return &t;
    return nullptr;
}

Song GeneratedTune() { return ReadSong(ContentPath("dist/Brixola2.mid")); }

// A format 1 file of one track at 96 ticks a quarter and 120 beats a minute, holding
// `notes` (tick, length, key) on channel 1, ending on the bar line after the last note.
Bytes FileOfNotes(const std::vector<std::tuple<int, int, int>>& notes) {
    std::vector<std::pair<int, Bytes>> events;
    int last = 0;
    for (const auto& [tick, length, key] : notes) {
        events.push_back({tick, {0x90, uint8_t(key), 0x50}});
        events.push_back({tick + length, {0x80, uint8_t(key), 0}});
        last = std::max(last, tick + length);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const std::pair<int, Bytes>& a, const std::pair<int, Bytes>& b) { return a.first < b.first; });
    Bytes track;
    int now = 0;
    for (const auto& [tick, bytes] : events) {
        for (int shift = 21; shift > 0; shift -= 7)
            if ((tick - now) >> shift) track.push_back(uint8_t(0x80 | (((tick - now) >> shift) & 0x7F)));
        track.push_back(uint8_t((tick - now) & 0x7F));
        track.insert(track.end(), bytes.begin(), bytes.end());
        now = tick;
    }
    const int end = (last + 383) / 384 * 384;
    const Bytes tail = {uint8_t(0x80 | ((end - now) >> 7)), uint8_t((end - now) & 0x7F), 0xFF, 0x2F, 0};
    track.insert(track.end(), tail.begin(), tail.end());
    Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0};
    file.push_back(uint8_t(track.size() >> 8));
    file.push_back(uint8_t(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

}  // namespace

TEST(TuneFile, PassesEveryCheckOfTheLoader) {
    const Song song = GeneratedTune();
    ASSERT_EQ("", song.problem);
    EXPECT_EQ(1, song.format);
    EXPECT_GE(song.trackCount, 4);
    for (const TrackInfo& t : song.tracks) EXPECT_EQ(0, t.unmatchedOffs);
}

// Melody, harmony, bass and drums on channel 10, a tempo, program changes; three to ten
// minutes long; every track ends on the same bar line so the loop has no gap.
TEST(TuneFile, IsACompleteLoopingTune) {
    const Song song = GeneratedTune();
    ASSERT_EQ("", song.problem);
    bool tempo = false;
    std::set<int> channels, programs;
    int firstNote = 1 << 30;
    for (const TrackInfo& t : song.tracks) {
        tempo |= !t.tempos.empty();
        for (const Played& n : t.notes) {
            channels.insert(n.channel);
            firstNote = std::min(firstNote, n.tick);
        }
        programs.insert(t.programChannels.begin(), t.programChannels.end());
        EXPECT_EQ(song.tracks[0].endTick, t.endTick);
        for (const auto& meter : t.meters) EXPECT_EQ(0, meter.first) << "one meter for the whole tune";
    }
    EXPECT_TRUE(tempo);
    EXPECT_TRUE(channels.count(kDrumChannel)) << "percussion on channel 10";
    EXPECT_GE(channels.size(), 4u);
    EXPECT_GE(programs.size(), 3u);
    EXPECT_EQ(0, firstNote) << "the tune starts at once, so the loop does not pause";
    EXPECT_EQ(0, song.tracks[0].endTick % BarTicks(song));
    const double seconds = SecondsAt(song, song.tracks[0].endTick);
    EXPECT_GE(seconds, 180.0);
    EXPECT_LE(seconds, 600.0);
}

// The player reads the file again for every pass, but the synthesizer keeps each channel's
// instrument and levels: whatever the tune changes on the way must be set again at its
// start, or the second pass would begin with the closing instruments and fade.
TEST(TuneFile, EveryPassStartsWithTheSameSettings) {
    const Song song = GeneratedTune();
    ASSERT_EQ("", song.problem);
    std::map<int, std::set<std::pair<int, int>>> changed, atStart;  // channel: (kind, controller)
    for (const Setting& s : AllSettings(song)) {
        const std::pair<int, int> what = {s.kind, s.kind == 0xC0 ? -1 : s.number};
        (s.tick == 0 ? atStart : changed)[s.channel].insert(what);
    }
    std::set<int> channels;
    for (const Played& n : AllNotes(song)) channels.insert(n.channel);
    for (int channel : channels) {
        if (channel != kDrumChannel) {
            EXPECT_TRUE(atStart[channel].count({0xC0, -1})) << "program, channel " << channel;
        }
        EXPECT_TRUE(atStart[channel].count({0xB0, 7})) << "volume, channel " << channel;
        for (const auto& what : changed[channel])
            EXPECT_TRUE(atStart[channel].count(what)) << "channel " << channel << " changes " << what.first << "/"
                                                      << what.second << " without setting it at the start";
    }
    bool tempoAtStart = false;
    for (const TrackInfo& t : song.tracks)
        for (const auto& change : t.tempos) tempoAtStart |= change.first == 0;
    EXPECT_TRUE(tempoAtStart);
}

// The measure of a literal repeat, on small files: a passage of two bars heard again note
// for note is found where it comes back; moved up a tone, or changed in one note, it is not
// the same passage.
TEST(TuneFile, RepeatMeasureFindsOnlyLiteralRepeats) {
    const int q = 96, bar = 4 * q;
    auto phrase = [&](int atBar, int shift) {  // two bars: a rising line, then a long note
        std::vector<std::tuple<int, int, int>> n;
        for (int k = 0; k < 4; ++k) n.push_back({atBar * bar + k * q, q - 8, 60 + 2 * k + shift});
        n.push_back({(atBar + 1) * bar, bar - 8, 67 + shift});
        return n;
    };
    auto join = [](std::vector<std::vector<std::tuple<int, int, int>>> parts) {
        std::vector<std::tuple<int, int, int>> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    std::vector<std::tuple<int, int, int>> changedNote = phrase(2, 0);
    std::get<2>(changedNote[4]) = 69;
    const struct {
        const char* what;
        std::vector<std::tuple<int, int, int>> notes;
        int firstRepeat;
        double seconds;
    } cases[] = {
        {"played twice", join({phrase(0, 0), phrase(2, 0)}), 2, 4.0},
        {"after a bar of rest", join({phrase(0, 0), phrase(3, 0)}), 3, 6.0},
        {"moved up a tone", join({phrase(0, 0), phrase(2, 2)}), -1, 8.0},
        {"one note changed", join({phrase(0, 0), changedNote}), -1, 8.0},
    };
    for (const auto& c : cases) {
        const Song song = ReadSong(FileOfNotes(c.notes));
        ASSERT_EQ("", song.problem) << c.what;
        EXPECT_EQ(c.firstRepeat, FirstRepeat(BarPrints(song, AllNotes(song)), 2)) << c.what;
        EXPECT_DOUBLE_EQ(c.seconds, SecondsBeforeRepeat(song, AllNotes(song), 2)) << c.what;
    }
}

// Three minutes of music before any two bars come back note for note: neither all voices
// together nor the melody alone (which might return over a new accompaniment).
TEST(TuneFile, PlaysThreeMinutesBeforeAnyPassageRepeats) {
    const Song song = GeneratedTune();
    ASSERT_EQ("", song.problem);
    EXPECT_GE(SecondsBeforeRepeat(song, AllNotes(song), 2), 180.0);
    const TrackInfo* melody = TrackNamed(song, "Melody");
    ASSERT_NE(nullptr, melody);
    EXPECT_GE(SecondsBeforeRepeat(song, melody->notes, 2), 180.0);
}

// Instruments change from section to section, the melody itself passing between several;
// the loudest notes are far louder than the softest.
TEST(TuneFile, VariesInstrumentsAndDynamics) {
    const Song song = GeneratedTune();
    ASSERT_EQ("", song.problem);
    const std::vector<Played> notes = AllNotes(song);
    const std::vector<int> programs = Programs(song, notes);
    std::set<int> instruments;
    int softest = 127, loudest = 0;
    for (size_t i = 0; i < notes.size(); ++i) {
        if (notes[i].channel == kDrumChannel) continue;
        instruments.insert(programs[i]);
        softest = std::min(softest, notes[i].velocity);
        loudest = std::max(loudest, notes[i].velocity);
    }
    EXPECT_GE(instruments.size(), 8u);
    EXPECT_GE(loudest - softest, 40);
    const TrackInfo* melody = TrackNamed(song, "Melody");
    ASSERT_NE(nullptr, melody);
    std::set<int> melodyInstruments;
    for (int program : Programs(song, melody->notes)) melodyInstruments.insert(program);
    EXPECT_GE(melodyInstruments.size(), 4u);
}

// The drums rest for whole passages, the hi-hat also falls silent under a softer beat,
// and one passage of four bars or more without drums is quiet: its loudest note at most
// six tenths of the tune's loudest.
TEST(TuneFile, DrumsRestAndOnePassageIsQuiet) {
    const Song song = GeneratedTune();
    ASSERT_EQ("", song.problem);
    const std::vector<Played> notes = AllNotes(song);
    const std::vector<double> loudness = Loudness(song, notes);
    const int bar = BarTicks(song), bars = BarCount(song);
    std::vector<bool> drums(size_t(bars), false), hiHat(size_t(bars), false);
    std::vector<double> peak(size_t(bars), 0.0);
    for (size_t i = 0; i < notes.size(); ++i) {
        const size_t b = size_t(notes[i].tick / bar);
        peak[b] = std::max(peak[b], loudness[i]);
        if (notes[i].channel != kDrumChannel) continue;
        drums[b] = true;
        if (notes[i].key == 42 || notes[i].key == 44 || notes[i].key == 46) hiHat[b] = true;
    }
    const double tunePeak = *std::max_element(peak.begin(), peak.end());
    int silentBars = 0, softBeatBars = 0, longestQuietRun = 0, run = 0;
    for (int b = 0; b < bars; ++b) {
        silentBars += !drums[b];
        softBeatBars += drums[b] && !hiHat[b];
        run = !drums[b] && peak[b] <= 0.6 * tunePeak ? run + 1 : 0;
        longestQuietRun = std::max(longestQuietRun, run);
    }
    EXPECT_GE(silentBars, 8);
    EXPECT_GE(softBeatBars, 8);
    EXPECT_GE(longestQuietRun, 4);
}

// A note left sounding at End of Track is refused; one ended in time is not.
TEST(TuneFile, ANoteStillSoundingAtTheEndIsAProblem) {
    const Bytes header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
    auto file = [&](const Bytes& events) {
        Bytes b = header;
        const Bytes tag = {'M', 'T', 'r', 'k', 0, 0, 0, uint8_t(events.size())};
        b.insert(b.end(), tag.begin(), tag.end());
        b.insert(b.end(), events.begin(), events.end());
        return b;
    };
    EXPECT_EQ("", ReadSong(file({0, 0x90, 0x3C, 0x40, 0x10, 0x3C, 0, 0, 0xFF, 0x2F, 0})).problem);
    EXPECT_EQ("track 0: note still sounding at End of Track",
              ReadSong(file({0, 0x90, 0x3C, 0x40, 0x10, 0x90, 0x3E, 0x40, 0, 0x3C, 0, 0, 0xFF, 0x2F, 0})).problem);
}

// Bedtime's lullaby: a whole, soft tune of about nine seconds, the time the sleepy
// picture shows, on a music box with a quiet pad under it.
TEST(LullabyFile, IsASoftNineSecondsOnAMusicBox) {
    const Song song = ReadSong(ContentPath("dist/Lullaby.mid"));
    ASSERT_EQ("", song.problem);
    EXPECT_EQ(0, song.format);
    ASSERT_EQ(1u, song.tracks.size());
    const TrackInfo& track = song.tracks[0];
    EXPECT_EQ(0, track.unmatchedOffs);
    const double seconds = SecondsAt(song, track.endTick);
    EXPECT_GE(seconds, 8.0);
    EXPECT_LE(seconds, 10.0);
    const std::vector<Played> notes = AllNotes(song);
    ASSERT_GE(notes.size(), 8u);
    int melodyChannel = notes[0].channel, highest = 0;
    for (const Played& n : notes) {
        EXPECT_LE(n.end, track.endTick);
        EXPECT_LE(n.velocity, 72) << "at tick " << n.tick;  // soft all through
        EXPECT_GE(n.key, 40);
        EXPECT_LE(n.key, 84);
        if (n.key > highest) {
            highest = n.key;
            melodyChannel = n.channel;
        }
    }
    // Sound from the first beat to the last second: no gap of a whole beat.
    for (size_t i = 1; i < notes.size(); ++i) EXPECT_LE(notes[i].tick - notes[i - 1].tick, 2 * song.division);
    EXPECT_GE(SecondsAt(song, notes.back().tick), seconds - 2.0);
    bool musicBox = false;
    for (const Setting& s : AllSettings(song)) {
        if (s.kind == 0xC0 && s.channel == melodyChannel) musicBox = s.number == 10;
        if (s.kind == 0xB0 && s.number == 7) {
            EXPECT_LE(s.value, 100);
        }
        EXPECT_EQ(0, s.tick);  // everything set before the first note
    }
    EXPECT_TRUE(musicBox);
}
