#include "Tune.h"

#include "MidiWriter.h"

#include <algorithm>
#include <string>

namespace {

const int ticksPerQuarter = 480;
const int sixteenth = ticksPerQuarter / 4;
const int bar = 16 * sixteenth;
const int bpm = 88;

// ---- The score -------------------------------------------------------------------

// A melody note: a degree of the section's scale (0 the tonic, 7 the octave above,
// negative below; `R` a rest) and a length in sixteenths.
const int R = -100;
struct Note {
    int degree, sixteenths;
};
using Bar = std::vector<Note>;

enum Quality { Major, Minor, Dom7, Min7 };
// Root in semitones above the key's tonic; the second chord, when there is one,
// takes the second half of the bar.
struct Chord {
    int root;
    Quality quality;
};
struct BarChords {
    Chord first;
    Chord second = {-1, Major};
};

// Major keys.
const Chord I = {0, Major}, ii = {2, Minor}, ii7 = {2, Min7}, iii = {4, Minor}, IV = {5, Major},
            V = {7, Major}, V7 = {7, Dom7}, vi = {9, Minor};
// Minor keys.
const Chord i_ = {0, Minor}, III_ = {3, Major}, iv_ = {5, Minor}, v_ = {7, Minor}, VI_ = {8, Major},
            VII_ = {10, Major};

struct Theme {
    std::vector<Bar> bars;
    std::vector<BarChords> chords;
};

const Theme themeHome = {
    {{{2, 4}, {4, 4}, {4, 2}, {5, 2}, {4, 4}},
     {{2, 6}, {0, 2}, {5, 8}},
     {{3, 4}, {5, 4}, {7, 4}, {5, 4}},
     {{4, 12}, {R, 4}},
     {{2, 4}, {4, 4}, {7, 4}, {6, 2}, {5, 2}},
     {{5, 6}, {4, 2}, {2, 8}},
     {{3, 2}, {2, 2}, {1, 4}, {-1, 4}, {1, 4}},
     {{0, 12}, {R, 4}}},
    {{I}, {vi}, {IV}, {V}, {I}, {vi}, {ii, V}, {I}}};

const Theme themeLong = {
    {{{5, 8}, {3, 4}, {5, 4}},
     {{4, 8}, {2, 4}, {4, 4}},
     {{3, 4}, {5, 4}, {8, 8}},
     {{6, 6}, {4, 2}, {1, 8}},
     {{7, 8}, {5, 4}, {7, 4}},
     {{6, 8}, {4, 4}, {2, 4}},
     {{3, 4}, {5, 4}, {4, 4}, {3, 4}},
     {{1, 12}, {R, 4}}},
    {{IV}, {I}, {ii}, {V}, {IV}, {iii}, {ii}, {V}}};

// In a minor key.
const Theme themeQuiet = {
    {{{4, 4}, {2, 4}, {0, 8}},
     {{2, 4}, {0, 4}, {-2, 8}},
     {{2, 4}, {4, 4}, {6, 8}},
     {{8, 6}, {7, 2}, {6, 8}},
     {{7, 4}, {4, 4}, {2, 4}, {4, 4}},
     {{3, 8}, {5, 4}, {3, 4}},
     {{4, 6}, {6, 2}, {1, 8}},
     {{0, 12}, {R, 4}}},
    {{i_}, {VI_}, {III_}, {VII_}, {i_}, {iv_}, {v_}, {i_}}};

const Theme themeDance = {
    {{{0, 2}, {2, 2}, {4, 4}, {4, 2}, {5, 2}, {4, 4}},
     {{3, 4}, {5, 4}, {7, 6}, {5, 2}},
     {{5, 4}, {4, 2}, {2, 2}, {0, 8}},
     {{1, 4}, {2, 2}, {1, 2}, {-1, 8}},
     {{0, 2}, {2, 2}, {4, 4}, {7, 4}, {6, 2}, {4, 2}},
     {{5, 4}, {3, 4}, {5, 4}, {7, 4}},
     {{8, 6}, {6, 2}, {5, 4}, {3, 4}},
     {{4, 12}, {R, 4}}},
    {{I}, {IV}, {vi}, {V}, {I}, {IV}, {ii}, {V}}};

// The opening has no tune of its own: the accompaniment sets the key and the pace.
const Theme themeOpening = {{{{R, 16}}, {{R, 16}}, {{R, 16}}, {{R, 16}}}, {{I}, {vi}, {IV}, {V}}};

// The closing hands back to the opening: it ends on the dominant seventh.
const Theme themeClosing = {{{{7, 8}, {5, 8}}, {{4, 8}, {2, 8}}, {{3, 8}, {1, 8}}, {{4, 12}, {R, 4}}},
                            {{IV}, {I}, {ii7}, {V7}}};

// Ways a theme comes back changed.
enum Variation {
    kPlain = 0,
    kPassing = 1,   // a step fills each leap of a third
    kLilt = 2,      // even pairs of sixteenths become dotted
    kTurn = 4,      // long notes turn about their upper neighbour
    kHighEnd = 8,   // the second half of the theme an octave up
};

enum Accompaniment { kNoChords, kFlowing, kRippling, kRocking, kPulsing, kAfterBeat, kRolled };
enum BassLine { kNoBass, kLong, kRootFifth, kWalking, kLilting };
enum Beat { kNoBeat, kHeartbeat, kShaker, kHiHat, kRide };
enum Descant { kNoDescant, kHeld, kUnder };

// General MIDI programs, counted from 0.
enum Program {
    Piano = 0, ElectricPiano = 4, Celesta = 8, MusicBox = 10, Vibraphone = 11, Marimba = 12,
    NylonGuitar = 24, AcousticBass = 32, Cello = 42, Pizzicato = 45, Harp = 46, Strings = 48,
    SlowStrings = 49, Choir = 52, Oboe = 68, Clarinet = 71, Flute = 73, Recorder = 74, None = -1
};

struct Key {
    int tonic;  // in the harmony's octave
    bool minor;
    int sharps;  // negative for flats, for the key signature event
};
struct Lead {
    const Theme* theme;
    int tonic;  // where degree 0 of the theme sounds
    int variation;
    int program;
};
struct SecondVoice {
    Descant line;
    int program;
    int pitch;  // a held line keeps to the chord tone nearest this note
};
struct ChordPart {
    Accompaniment pattern;
    int program;
    int floor;  // the lowest note a voicing may use
};
struct BassPart {
    BassLine line;
    int program;
};
struct Drums {
    Beat first, later;  // the later one from the middle of the section on
};
struct Dynamics {
    int level, levelEnd;  // note velocity in the first and the last bar
    int expression, expressionEnd;
};
struct Section {
    Key key;
    Lead lead;
    SecondVoice second;
    ChordPart chords;
    int padProgram;  // sustained chords; None for none
    BassPart bass;
    Drums drums;
    Dynamics dynamics;
    int slowingBeats;  // a ritardando over this many closing beats
};

const Key inC = {60, false, 0}, inAMinor = {57, true, 0}, inD = {62, false, 2}, inF = {65, false, -1};
const SecondVoice noSecond = {kNoDescant, None, 0};

// Eleven sections, about three and a half minutes; nothing is played twice the same way.
// The loudest part is the middle; both ends are soft, so the loop joins quietly.
const Section sections[] = {
    {inC, {&themeOpening, 72, kPlain, Flute}, {kHeld, Celesta, 76}, {kFlowing, Harp, 55}, SlowStrings,
     {kLong, AcousticBass}, {kNoBeat, kNoBeat}, {46, 52, 80, 100}, 0},
    {inC, {&themeHome, 72, kPlain, Flute}, noSecond, {kRocking, NylonGuitar, 52}, None,
     {kRootFifth, AcousticBass}, {kHeartbeat, kHeartbeat}, {64, 70, 100, 100}, 0},
    {inC, {&themeHome, 72, kPassing | kLilt, Clarinet}, {kHeld, Flute, 69}, {kFlowing, Piano, 53}, None,
     {kWalking, AcousticBass}, {kHeartbeat, kHiHat}, {72, 78, 102, 106}, 0},
    {inC, {&themeLong, 72, kPlain, Vibraphone}, noSecond, {kAfterBeat, Piano, 55}, Strings,
     {kLilting, Pizzicato}, {kRide, kRide}, {80, 72, 108, 96}, 0},
    {inAMinor, {&themeQuiet, 81, kPlain, MusicBox}, noSecond, {kRolled, Harp, 52}, SlowStrings,
     {kLong, Cello}, {kNoBeat, kNoBeat}, {46, 40, 88, 80}, 3},
    {inD, {&themeHome, 74, kTurn, Oboe}, noSecond, {kRippling, Harp, 50}, None,
     {kRootFifth, Pizzicato}, {kShaker, kShaker}, {60, 78, 96, 110}, 0},
    {inD, {&themeLong, 50, kLilt, Cello}, {kHeld, Flute, 78}, {kPulsing, Piano, 62}, None,
     {kLong, AcousticBass}, {kHiHat, kHiHat}, {86, 86, 112, 112}, 2},
    {inF, {&themeDance, 77, kPlain, Marimba}, noSecond, {kFlowing, NylonGuitar, 53}, None,
     {kWalking, AcousticBass}, {kRide, kRide}, {80, 80, 108, 108}, 0},
    {inF, {&themeDance, 77, kPassing | kLilt, Recorder}, {kUnder, Clarinet, 0}, {kRocking, ElectricPiano, 53}, Strings,
     {kRootFifth, AcousticBass}, {kShaker, kHeartbeat}, {76, 70, 104, 100}, 0},
    {inC, {&themeHome, 60, kPassing | kTurn | kHighEnd, Flute}, {kHeld, Choir, 79}, {kRolled, Piano, 52}, Strings,
     {kLong, AcousticBass}, {kHiHat, kHeartbeat}, {80, 60, 108, 92}, 0},
    {inC, {&themeClosing, 72, kPlain, Celesta}, noSecond, {kRolled, Harp, 55}, SlowStrings,
     {kLong, Cello}, {kNoBeat, kNoBeat}, {50, 40, 92, 76}, 4},
};

int Pitch(int tonic, bool minor, int degree) {
    static const int majorSteps[] = {0, 2, 4, 5, 7, 9, 11}, minorSteps[] = {0, 2, 3, 5, 7, 8, 10};
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int step = degree - 7 * octave;
    return tonic + 12 * octave + (minor ? minorSteps : majorSteps)[step];
}

std::vector<int> Intervals(Quality q) {
    switch (q) {
        case Major: return {0, 4, 7};
        case Minor: return {0, 3, 7};
        case Dom7: return {0, 4, 7, 10};
        case Min7: return {0, 3, 7, 10};
    }
    return {};
}

// The chord's notes, each in the octave from `floor` up, lowest first.
std::vector<int> Voicing(int tonic, const Chord& c, int floor) {
    std::vector<int> notes;
    for (int interval : Intervals(c.quality)) {
        int n = tonic + c.root + interval;
        while (n < floor) n += 12;
        while (n >= floor + 12) n -= 12;
        notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

int BassRoot(int tonic, const Chord& c) {
    int n = tonic + c.root;
    while (n >= 48) n -= 12;
    while (n < 36) n += 12;
    return n;
}

Bar Vary(const Bar& plain, int variation, bool secondHalf) {
    Bar bar = plain;
    if (variation & kPassing) {
        Bar filled;
        for (size_t i = 0; i < bar.size(); ++i) {
            const Note n = bar[i];
            const bool leap = i + 1 < bar.size() && n.degree != R && bar[i + 1].degree != R &&
                              std::abs(bar[i + 1].degree - n.degree) == 2;
            if (leap && n.sixteenths >= 4) {
                filled.push_back({n.degree, n.sixteenths - 2});
                filled.push_back({(n.degree + bar[i + 1].degree) / 2, 2});
            } else {
                filled.push_back(n);
            }
        }
        bar = filled;
    }
    if (variation & kLilt) {
        int at = 0;
        for (size_t i = 0; i + 1 < bar.size(); ++i) {
            if (at % 4 == 0 && bar[i].sixteenths == 2 && bar[i + 1].sixteenths == 2) {
                bar[i].sixteenths = 3;
                bar[i + 1].sixteenths = 1;
            }
            at += bar[i].sixteenths;
        }
    }
    if (variation & kTurn) {
        Bar turned;
        for (const Note& n : bar) {
            if (n.degree != R && n.sixteenths >= 8) {
                turned.push_back({n.degree, n.sixteenths - 4});
                turned.push_back({n.degree + 1, 2});
                turned.push_back({n.degree, 2});
            } else {
                turned.push_back(n);
            }
        }
        bar = turned;
    }
    if ((variation & kHighEnd) && secondHalf)
        for (Note& n : bar)
            if (n.degree != R) n.degree += 7;
    return bar;
}

struct Voices {
    Track conductor, melody, descant, chords, pad, bass, drums;
};

enum Channel { kMelody = 0, kDescantChannel = 1, kChords = 2, kPad = 3, kBass = 4, kDrums = 9 };

void PlayChords(Track& t, const Section& s, int start, const Chord& c, int half, int velocity) {
    const std::vector<int> v = Voicing(s.key.tonic, c, s.chords.floor);
    std::vector<int> up = v;  // the chord and its octave above
    for (int n : v) up.push_back(n + 12);
    const int at = start + half * 8 * sixteenth;
    switch (s.chords.pattern) {
        case kNoChords: break;
        case kFlowing: {  // eighths, up and back
            static const int order[2][4] = {{0, 1, 2, 3}, {2, 3, 1, 2}};
            for (int k = 0; k < 4; ++k)
                t.Note(kChords, at + 2 * k * sixteenth, 2 * sixteenth - 12, up[order[half][k]], velocity - (k ? 6 : 0));
            break;
        }
        case kRippling: {  // sixteenths across two octaves
            static const int order[2][8] = {{0, 1, 2, 3, 4, 5, 4, 3}, {2, 3, 4, 5, 4, 3, 2, 1}};
            // Each note rings into the next, the last stops with its chord.
            for (int k = 0; k < 8; ++k)
                t.Note(kChords, at + k * sixteenth, (k < 7 ? 2 : 1) * sixteenth - 10, up[order[half][k]],
                       velocity - (k % 4 ? 10 : 0));
            break;
        }
        case kRocking: {  // low, high, middle, high
            static const int order[4] = {0, 2, 1, 2};
            for (int k = 0; k < 4; ++k)
                t.Note(kChords, at + 2 * k * sixteenth, 2 * sixteenth - 12, v[order[k]], velocity - (k ? 8 : 0));
            break;
        }
        case kPulsing:  // soft chords on the beats
            for (int beat = 0; beat < 2; ++beat)
                for (int n : v)
                    t.Note(kChords, at + beat * 4 * sixteenth, 3 * sixteenth, n, velocity - beat * 8);
            break;
        case kAfterBeat:  // between the bass notes
            for (int n : v) t.Note(kChords, at + 4 * sixteenth, 3 * sixteenth, n, velocity);
            break;
        case kRolled:  // a slow spread chord held for the half bar
            for (size_t k = 0; k < up.size() - 1; ++k)
                t.Note(kChords, at + int(k) * 40, 8 * sixteenth - 40 - int(k) * 40, up[k], velocity - int(k) * 2);
            break;
    }
}

void PlayBass(Track& t, const Section& s, int start, const BarChords& bc, int velocity) {
    const bool two = bc.second.root >= 0;
    for (int half = 0; half < 2; ++half) {
        const Chord& c = half && two ? bc.second : bc.first;
        const int root = BassRoot(s.key.tonic, c), fifth = root + 7, third = root + Intervals(c.quality)[1];
        const int at = start + half * 8 * sixteenth;
        switch (s.bass.line) {
            case kNoBass: break;
            case kLong:
                if (two || half == 0) t.Note(kBass, at, (two ? 8 : 16) * sixteenth - 40, root, velocity);
                break;
            case kRootFifth:
                t.Note(kBass, at, 4 * sixteenth - 40, root, velocity);
                t.Note(kBass, at + 4 * sixteenth, 4 * sixteenth - 60, fifth, velocity - 12);
                break;
            case kWalking:
                t.Note(kBass, at, 4 * sixteenth - 40, half == 0 || two ? root : fifth, velocity);
                t.Note(kBass, at + 4 * sixteenth, 4 * sixteenth - 60, half == 0 && !two ? third : fifth,
                       velocity - 10);
                break;
            case kLilting:
                t.Note(kBass, at, 6 * sixteenth - 40, root, velocity);
                t.Note(kBass, at + 6 * sixteenth, 2 * sixteenth - 30, root + 12, velocity - 16);
                break;
        }
    }
}

// A drum struck from `first` every `every` sixteenths to the end of the bar, alternately
// `loud` and `soft`.
struct Strokes {
    int first, every, key, loud, soft;
};
enum Drum { kick = 36, sideStick = 37, closedHat = 42, pedalHat = 44, ride = 51, maracas = 70, triangle = 81 };
const std::vector<Strokes> beats[] = {
    /* kNoBeat */ {},
    /* kHeartbeat */ {{0, 16, kick, 60, 60}, {8, 16, sideStick, 40, 40}},
    /* kShaker */ {{0, 2, maracas, 42, 30}, {0, 8, kick, 56, 48}},
    /* kHiHat */ {{0, 2, closedHat, 48, 34}, {0, 8, kick, 68, 60}, {4, 8, sideStick, 50, 50}},
    /* kRide */ {{0, 4, ride, 50, 40}, {0, 16, kick, 62, 62}, {4, 8, pedalHat, 36, 36}},
};

// A soft triangle marks the first bar of a beat.
void PlayBeat(Track& t, Beat beat, int start, bool firstBar, int level) {
    auto hit = [&](int sixteenths, int key, int velocity) {
        t.Note(kDrums, start + sixteenths * sixteenth, 60, key, velocity * level / 80);
    };
    if (beat != kNoBeat && firstBar) hit(0, triangle, 46);
    for (const Strokes& s : beats[beat])
        for (int at = s.first, k = 0; at < 16; at += s.every, ++k) hit(at, s.key, k % 2 ? s.soft : s.loud);
}

// The held line's note for one chord.
int HeldTone(const Section& s, const Chord& c) {
    const int target = s.second.pitch;
    int best = 0;
    for (int n : Voicing(s.key.tonic, c, target - 6))
        if (!best || std::abs(n - target) < std::abs(best - target)) best = n;
    return best;
}

// The highest chord tone from a minor third to a major sixth under `melody`: a second
// voice that is consonant with the tune and the chord alike.
int ToneUnder(const Section& s, const Chord& c, int melody) {
    int best = melody - 12;  // not reached: a chord leaves no gap of seven semitones
    for (int n : Voicing(s.key.tonic, c, melody - 9))
        if (n <= melody - 3) best = std::max(best, n);
    return best;
}

// Velocity shape of an eight-bar phrase: a rise to the fourth bar, then an easing.
const int phraseShape[8] = {0, 2, 4, 6, 3, 1, -1, -4};

int Lerp(int from, int to, int step, int steps) { return steps <= 1 ? from : from + (to - from) * step / (steps - 1); }

// A voice's first program: set at the very start so every pass begins alike.
int FirstProgram(int (*program)(const Section&)) {
    for (const Section& s : sections)
        if (program(s) >= 0) return program(s);
    return 0;
}

// Bar `b` of section `s`, from `start`, in every voice.
void PlayBar(Voices& v, const Section& s, int b, int start, int level) {
    const int bars = int(s.lead.theme->bars.size());
    const BarChords& bc = s.lead.theme->chords[b];
    const bool two = bc.second.root >= 0;
    // The tune.
    const Bar line = Vary(s.lead.theme->bars[b], s.lead.variation, b >= bars / 2);
    int t = start;
    for (const Note& n : line) {
        const int length = n.sixteenths * sixteenth;
        if (n.degree != R) {
            const int accent = t == start ? 8 : (t - start) % (8 * sixteenth) == 0 ? 4 : 0;
            const int pitch = Pitch(s.lead.tonic, s.key.minor, n.degree);
            v.melody.Note(kMelody, t, length - 24, pitch, level + accent);
            if (s.second.line == kUnder && n.sixteenths >= 4) {
                const Chord& c = two && t - start >= bar / 2 ? bc.second : bc.first;
                v.descant.Note(kDescantChannel, t, length - 24, ToneUnder(s, c, pitch), 8 + level / 2);
            }
        }
        t += length;
    }
    // The harmony under it.
    for (int half = 0; half < 2; ++half)
        PlayChords(v.chords, s, start, half && two ? bc.second : bc.first, half, 16 + level / 2);
    if (s.second.line == kHeld) {
        const int first = HeldTone(s, bc.first), second = two ? HeldTone(s, bc.second) : first;
        if (first == second) {
            v.descant.Note(kDescantChannel, start, bar - 40, first, 10 + level / 2);
        } else {
            v.descant.Note(kDescantChannel, start, bar / 2 - 30, first, 10 + level / 2);
            v.descant.Note(kDescantChannel, start + bar / 2, bar / 2 - 40, second, 10 + level / 2);
        }
    }
    if (s.padProgram >= 0)
        for (int half = 0; half < (two ? 2 : 1); ++half)
            for (int n : Voicing(s.key.tonic, half ? bc.second : bc.first, 55))
                v.pad.Note(kPad, start + half * bar / 2, (two ? bar / 2 : bar) - 40, n, 12 + level / 2);
    PlayBass(v.bass, s, start, bc, level * 7 / 8);
    PlayBeat(v.drums, b < bars / 2 ? s.drums.first : s.drums.later, start, b == 0, level);
}

}  // namespace

std::vector<uint8_t> ComposeTune() {
    Voices v;
    v.conductor.Name("Brixola2");
    v.conductor.Meta(0, 0x58, {4, 2, 24, 8});
    struct Voice {
        Track* track;
        const char* name;
        int channel, volume, pan, reverb;
        int (*program)(const Section&);  // null for the drums
    } voices[] = {
        {&v.melody, "Melody", kMelody, 100, 64, 50, [](const Section& s) { return s.lead.program; }},
        {&v.descant, "Descant", kDescantChannel, 84, 84, 60, [](const Section& s) { return s.second.program; }},
        {&v.chords, "Chords", kChords, 84, 44, 50, [](const Section& s) { return s.chords.program; }},
        {&v.pad, "Strings", kPad, 72, 76, 70, [](const Section& s) { return s.padProgram; }},
        {&v.bass, "Bass", kBass, 96, 60, 30, [](const Section& s) { return s.bass.program; }},
        {&v.drums, "Drums", kDrums, 76, 64, 40, nullptr}};
    int program[16];
    for (const Voice& voice : voices) {
        voice.track->Name(voice.name);
        if (voice.program) {
            program[voice.channel] = FirstProgram(voice.program);
            voice.track->Program(voice.channel, 0, program[voice.channel]);
        }
        voice.track->Control(voice.channel, 0, 7, voice.volume);
        voice.track->Control(voice.channel, 0, 10, voice.pan);
        voice.track->Control(voice.channel, 0, 91, voice.reverb);
    }
    int expression = -1;
    int barIndex = 0;
    for (const Section& s : sections) {
        const int sectionStart = barIndex * bar;
        const int bars = int(s.lead.theme->bars.size());
        v.conductor.Tempo(sectionStart, bpm);
        v.conductor.Meta(sectionStart, 0x59, {uint8_t(int8_t(s.key.sharps)), uint8_t(s.key.minor)});
        for (const Voice& voice : voices)
            if (voice.program && voice.program(s) >= 0 && voice.program(s) != program[voice.channel]) {
                program[voice.channel] = voice.program(s);
                voice.track->Program(voice.channel, sectionStart, program[voice.channel]);
            }
        for (int b = 0; b < bars; ++b, ++barIndex) {
            const int start = barIndex * bar;
            const int level = Lerp(s.dynamics.level, s.dynamics.levelEnd, b, bars) + phraseShape[b % 8];
            for (int beat = 0; beat < 4; ++beat) {
                const int value = Lerp(s.dynamics.expression, s.dynamics.expressionEnd, b * 4 + beat, bars * 4);
                if (value == expression) continue;
                expression = value;
                for (const Voice& voice : voices)
                    voice.track->Control(voice.channel, start + beat * ticksPerQuarter, 11, value);
            }
            PlayBar(v, s, b, start, level);
        }
        // Slowing beat by beat into the next section, which takes up the tempo again.
        for (int k = 0; k < s.slowingBeats; ++k)
            v.conductor.Tempo(barIndex * bar - (s.slowingBeats - k) * ticksPerQuarter, bpm * (1.0 - 0.06 * (k + 1)));
    }
    const int end = barIndex * bar;
    Track* tracks[] = {&v.conductor, &v.melody, &v.descant, &v.chords, &v.pad, &v.bass, &v.drums};
    const int trackCount = int(sizeof tracks / sizeof tracks[0]);
    return MidiFileOf(std::vector<Track*>(tracks, tracks + trackCount), ticksPerQuarter, end);
}
