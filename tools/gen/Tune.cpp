#include "Tune.h"

#include <algorithm>
#include <string>

namespace {

const int ticksPerQuarter = 480;
const int bar = 4 * ticksPerQuarter;
const int bpm = 112;

struct Event {
    int tick;
    int order;  // at one tick: note-offs first, then everything else
    std::vector<uint8_t> bytes;
};

struct Track {
    std::vector<Event> events;
    void Add(int tick, std::vector<uint8_t> bytes, int order = 1) { events.push_back({tick, order, bytes}); }
    void Note(int channel, int tick, int length, int key, int velocity) {
        Add(tick, {uint8_t(0x90 | channel), uint8_t(key), uint8_t(velocity)});
        Add(tick + length, {uint8_t(0x80 | channel), uint8_t(key), 0}, 0);
    }
    void Meta(int tick, uint8_t type, const std::vector<uint8_t>& data) {
        std::vector<uint8_t> b = {0xFF, type, uint8_t(data.size())};
        b.insert(b.end(), data.begin(), data.end());
        Add(tick, b);
    }
    void Name(const std::string& name) { Meta(0, 0x03, std::vector<uint8_t>(name.begin(), name.end())); }
};

void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = v & 0x7F;
        v >>= 7;
    } while (v);
    while (n--) out.push_back(groups[n] | (n ? 0x80 : 0));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back((v >> (8 * i)) & 0xFF);
}

std::vector<uint8_t> Chunk(Track& t, int endTick) {
    std::stable_sort(t.events.begin(), t.events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> data;
    int now = 0;
    for (const Event& e : t.events) {
        PutVarLen(data, uint32_t(e.tick - now));
        now = e.tick;
        data.insert(data.end(), e.bytes.begin(), e.bytes.end());
    }
    PutVarLen(data, uint32_t(endTick - now));
    data.insert(data.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
    Put32(chunk, uint32_t(data.size()));
    chunk.insert(chunk.end(), data.begin(), data.end());
    return chunk;
}

// A melody note: key (0 rest) and length in eighths.
struct N {
    int key, eighths;
};

const int C4 = 60;
enum { C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, B4 = 71, D4 = 62 };

// Three sections of eight bars; the tune plays A, A', B twice.
const std::vector<std::vector<N>> sectionA = {
    {{E5, 2}, {G5, 2}, {E5, 2}, {C5, 2}}, {{C5, 2}, {E5, 2}, {A5, 4}},         {{A5, 2}, {G5, 2}, {F5, 2}, {A5, 2}},
    {{G5, 6}, {0, 2}},                    {{E5, 2}, {G5, 2}, {C6, 2}, {G5, 2}}, {{A5, 2}, {G5, 2}, {E5, 4}},
    {{F5, 2}, {A5, 2}, {G5, 2}, {D5, 2}}, {{C5, 6}, {0, 2}}};
const std::vector<std::vector<N>> sectionA2 = {
    {{E5, 1}, {D5, 1}, {C5, 1}, {D5, 1}, {E5, 2}, {G5, 2}},
    {{A5, 3}, {G5, 1}, {E5, 4}},
    {{F5, 1}, {G5, 1}, {A5, 1}, {F5, 1}, {C6, 2}, {A5, 2}},
    {{G5, 1}, {A5, 1}, {G5, 1}, {F5, 1}, {D5, 4}},
    {{E5, 1}, {F5, 1}, {G5, 1}, {E5, 1}, {C6, 2}, {G5, 2}},
    {{A5, 2}, {C6, 2}, {A5, 2}, {E5, 2}},
    {{F5, 2}, {A5, 2}, {G5, 2}, {B5, 2}},
    {{C6, 6}, {0, 2}}};
const std::vector<std::vector<N>> sectionB = {
    {{A5, 4}, {C6, 2}, {A5, 2}}, {{G5, 4}, {B5, 2}, {G5, 2}},         {{E5, 2}, {G5, 2}, {B5, 2}, {G5, 2}},
    {{A5, 6}, {E5, 2}},          {{F5, 2}, {A5, 2}, {C6, 2}, {A5, 2}}, {{B5, 2}, {A5, 2}, {G5, 2}, {F5, 2}},
    {{E5, 2}, {G5, 2}, {C6, 4}}, {{D6, 2}, {B5, 2}, {G5, 2}, {D5, 2}}};

// Chord roots and qualities per bar (semitones above C; minor when true).
struct Chord {
    int root;
    bool minor;
    int root2 = -1;  // a second chord on beat 3
    bool minor2 = false;
};
const std::vector<Chord> chordsA = {{0, false}, {9, true}, {5, false}, {7, false},
                                    {0, false}, {9, true}, {5, false, 7, false}, {0, false}};
const std::vector<Chord> chordsB = {{5, false}, {7, false}, {4, true}, {9, true},
                                    {5, false}, {7, false}, {0, false}, {7, false}};

}  // namespace

std::vector<uint8_t> ComposeTune() {
    Track conductor, melody, harmony, bass, drums;
    conductor.Name("Brixola2");
    const int tempo = 60000000 / bpm;
    conductor.Meta(0, 0x51, {uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)});
    conductor.Meta(0, 0x58, {4, 2, 24, 8});
    conductor.Meta(0, 0x59, {0, 0});
    struct Voice {
        Track* track;
        const char* name;
        int channel, program, volume, pan;
    } voices[] = {{&melody, "Melody", 0, 12, 110, 64},
                  {&harmony, "Harmony", 1, 4, 72, 44},
                  {&bass, "Bass", 2, 32, 96, 70},
                  {&drums, "Drums", 9, 0, 80, 64}};
    for (const Voice& v : voices) {
        v.track->Name(v.name);
        if (v.channel != 9) v.track->Add(0, {uint8_t(0xC0 | v.channel), uint8_t(v.program)});
        v.track->Add(0, {uint8_t(0xB0 | v.channel), 7, uint8_t(v.volume)});
        v.track->Add(0, {uint8_t(0xB0 | v.channel), 10, uint8_t(v.pan)});
        v.track->Add(0, {uint8_t(0xB0 | v.channel), 91, 40});
    }
    const std::vector<std::vector<N>>* order[] = {&sectionA, &sectionA2, &sectionB,
                                                  &sectionA, &sectionA2, &sectionB};
    int barIndex = 0;
    for (const auto* section : order) {
        const std::vector<Chord>& chords = section == &sectionB ? chordsB : chordsA;
        for (size_t b = 0; b < section->size(); ++b, ++barIndex) {
            const int start = barIndex * bar;
            int t = start;
            for (const N& n : (*section)[b]) {
                const int length = n.eighths * ticksPerQuarter / 2;
                if (n.key) melody.Note(0, t, length - 30, n.key, t == start ? 100 : 88);
                t += length;
            }
            const Chord& c = chords[b];
            for (int half = 0; half < 2; ++half) {
                const int root = half && c.root2 >= 0 ? c.root2 : c.root;
                const bool minor = half && c.root2 >= 0 ? c.minor2 : c.minor;
                const int ht = start + half * 2 * ticksPerQuarter;
                const int base = C4 + (root > 7 ? root - 12 : root);
                for (int interval : {0, minor ? 3 : 4, 7})
                    harmony.Note(1, ht, 2 * ticksPerQuarter - 40, base + interval, 62);
                bass.Note(2, ht, ticksPerQuarter - 40, 36 + root, 92);
                bass.Note(2, ht + ticksPerQuarter, ticksPerQuarter - 60, 36 + root + 7, 78);
            }
            for (int beat = 0; beat < 4; ++beat) {
                const int bt = start + beat * ticksPerQuarter;
                drums.Note(9, bt, 60, beat % 2 == 0 ? 36 : 38, beat % 2 == 0 ? 90 : 64);
                drums.Note(9, bt, 40, 42, 50);
                drums.Note(9, bt + ticksPerQuarter / 2, 40, 42, 36);
            }
            if (b == 0) drums.Note(9, start, 120, 49, 70);
        }
    }
    const int end = barIndex * bar;
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 5,
                                 uint8_t(ticksPerQuarter >> 8), uint8_t(ticksPerQuarter & 0xFF)};
    for (Track* t : {&conductor, &melody, &harmony, &bass, &drums}) {
        const std::vector<uint8_t> chunk = Chunk(*t, end);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}
