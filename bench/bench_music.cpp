// Plays the tune for over ten seconds on the system's real multimedia timer through a
// recording port, and reports how late each message went out compared with its ideal
// time in the song, whether that lateness drifts, and what one TimerProc call costs.
// The baseline, measured in the same run, is the bare timer: how late its own callbacks
// come, and what an empty callback costs.
//
// The tune is Brixola2.mid in the current directory (the benchmarks run in dist/) when
// it loads, otherwise a 16-second tune built here.

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../tests/music/MidiFixtures.h"
#include "music/CMidiSequencer.h"
#include "music/MidiFile.h"
#include "music/RecordingMidiOutPort.h"

using namespace midi;

int logEnabled = 0;  // the diagnostic log stays off, as in the shipped game

namespace {

LARGE_INTEGER frequency;

double NowMs() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The real timer, with every callback timed: when it began, and how long it took.
class CTimedTimer : public CMidiTimer {
public:
    struct Call {
        UINT timer;
        double start;
        double cost;
    };
    struct Timer {
        UINT id;
        size_t firstMessage;  // index of the first message sent under this timer
    };

    explicit CTimedTimer(CRecordingMidiOutPort* port) : port(port) { calls.resize(100000); }

    UINT MinPeriod() override { return real.MinPeriod(); }
    void BeginPeriod(UINT period) override { real.BeginPeriod(period); }
    void EndPeriod(UINT period) override { real.EndPeriod(period); }
    UINT Start(UINT period, LPTIMECALLBACK proc, DWORD_PTR value) override {
        callback = proc;
        user = value;
        const UINT id = real.Start(period, &CTimedTimer::Thunk, reinterpret_cast<DWORD_PTR>(this));
        timers.push_back({id, port ? port->sent.size() : 0});
        return id;
    }
    void Kill(UINT id) override { real.Kill(id); }
    void Wait(DWORD milliseconds) override { real.Wait(milliseconds); }
    int64_t NowMicroseconds() override { return real.NowMicroseconds(); }

    std::vector<Call> TakenCalls() const { return {calls.begin(), calls.begin() + std::min<size_t>(count, calls.size())}; }

    std::vector<Timer> timers;

private:
    static void CALLBACK Thunk(UINT id, UINT message, DWORD_PTR self, DWORD_PTR a, DWORD_PTR b) {
        CTimedTimer& timer = *reinterpret_cast<CTimedTimer*>(self);
        const double start = NowMs();
        if (timer.callback) timer.callback(id, message, timer.user, a, b);
        const double end = NowMs();
        const size_t slot = timer.count++;
        if (slot < timer.calls.size()) timer.calls[slot] = {id, start, end - start};
    }

    CWinMidiTimer real;
    CRecordingMidiOutPort* port;
    LPTIMECALLBACK callback = nullptr;
    DWORD_PTR user = 0;
    std::vector<Call> calls;
    std::atomic<size_t> count{0};
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * (values.size() - 1) + 0.5));
    return values[index];
}

// Every channel message of the song with its ideal time in ms from the song's start,
// on the tempo map of all tracks; and the song's length.
struct Ideal {
    std::map<DWORD, std::vector<double>> times;  // by message, in time order
    double lengthMs = 0;
    size_t count = 0;
};

Ideal IdealTimes(const MidiSong& song) {
    struct Event {
        uint64_t tick;
        int order;
        DWORD message;
        uint32_t tempo;  // nonzero: a tempo change
    };
    std::vector<Event> events;
    uint64_t endTick = 0;
    int order = 0;
    for (int t = 0; t < song.trackCount; ++t) {
        const unsigned char* p = song.tracks[t].data;
        uint64_t tick = 0;
        unsigned char status = 0;
        for (;;) {
            tick += ReadQuantity(p);
            DWORD b = *p++;
            if (b == 0xFF) {
                const unsigned type = *p++;
                if (type == 0x2F) break;
                const uint32_t n = ReadQuantity(p);
                if (type == 0x51 && n >= 3) {
                    const uint32_t tempo = p[0] << 16 | p[1] << 8 | p[2];
                    if (tempo) events.push_back({tick, order++, 0, tempo});
                }
                p += n;
            } else if (b >= 0xF0) {
                p += ReadQuantity(p);
            } else {
                if (b >= 0x80) {
                    status = static_cast<unsigned char>(b);
                    b = *p++;
                }
                const unsigned kind = status & 0xF0;
                const DWORD second = (kind == 0xC0 || kind == 0xD0) ? 0 : *p++;
                events.push_back({tick, order++, status | b << 8 | second << 16, 0});
            }
        }
        endTick = std::max(endTick, tick);
    }
    // Tempo changes at a tick act before the messages at that tick.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : (a.tempo != 0) > (b.tempo != 0);
    });
    Ideal ideal;
    double ms = 0;
    uint64_t lastTick = 0;
    uint32_t tempo = 500000;
    const double division = song.division;
    for (const Event& e : events) {
        ms += (e.tick - lastTick) * tempo / division / 1000.0;
        lastTick = e.tick;
        if (e.tempo) {
            tempo = e.tempo;
        } else {
            ideal.times[e.message].push_back(ms);
            ++ideal.count;
        }
    }
    ideal.lengthMs = ms + (endTick - lastTick) * tempo / division / 1000.0;
    return ideal;
}

// 16 s at two tempos: a tempo track, a melody of eighth notes with chords (zero
// deltas), a bass of quarter notes with controller changes, and a hi-hat.
Bytes BuiltTune() {
    Bytes tempo = Cat({Tempo(0, 500000), Tempo(96 * 16, 400000), EndOfTrack(96 * 20)});
    Bytes melody = {0x00, 0xC0, 0x00};
    for (int i = 0; i < 36 * 2; ++i) {
        const unsigned key = 60 + (i * 7) % 12;
        melody = Cat({melody, NoteOn(0, key), NoteOn(0, key + 4), NoteOff(48, key), NoteOff(0, key + 4)});
    }
    Bytes bass = {0x00, 0xC1, 0x20};
    for (int i = 0; i < 36; ++i) {
        const unsigned key = 36 + (i % 4) * 5;
        bass = Cat({bass, {0x00, 0xB1, 0x07, static_cast<unsigned char>(80 + i % 16)},
                    {0x00, 0x91, static_cast<unsigned char>(key), 0x50}, {0x60, 0x81, static_cast<unsigned char>(key), 0x00}});
    }
    // Hi-hat strokes every 37 ticks fall at every position within a period.
    Bytes hats;
    for (int i = 0; i < 36 * 96 / 37; ++i) hats = Cat({hats, {0x00, 0x99, 42, 0x40}, {0x25, 0x89, 42, 0x00}});
    return Song(1, 96, {tempo, Cat({melody, EndOfTrack()}), Cat({bass, EndOfTrack()}), Cat({hats, EndOfTrack()})});
}

// Where a timer's callbacks sit in time: the offsets of its callbacks from a grid of
// whole periods (the system catches up late ones, so they keep to one). The grid's
// origin is the median offset of the first `window` callbacks, so a late or early first
// callback does not shift everything measured against it.
std::vector<double> GridOffsets(const std::vector<CTimedTimer::Call>& calls, UINT id, UINT period) {
    std::vector<double> offsets;
    for (const auto& call : calls)
        if (call.timer == id) offsets.push_back(call.start - static_cast<double>(offsets.size()) * period);
    return offsets;
}

const size_t kGridWindow = 500;

double GridOrigin(const std::vector<CTimedTimer::Call>& calls, UINT id, UINT period) {
    std::vector<double> offsets = GridOffsets(calls, id, period);
    if (offsets.size() > kGridWindow) offsets.resize(kGridWindow);
    return Percentile(offsets, 0.5);
}

// How far the timer's own grid moved against the performance counter from its first
// callbacks to its last: the timer's clock, not the sequencer's accounting.
double GridDrift(const std::vector<CTimedTimer::Call>& calls, UINT id, UINT period) {
    const std::vector<double> offsets = GridOffsets(calls, id, period);
    if (offsets.size() < 2 * kGridWindow) return 0;
    return Percentile({offsets.end() - kGridWindow, offsets.end()}, 0.5) -
           Percentile({offsets.begin(), offsets.begin() + kGridWindow}, 0.5);
}

void CALLBACK EmptyCallback(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {}

struct Lateness {
    std::vector<double> all, firstSecond, lastSecond;
    size_t unmatched = 0;
};

}  // namespace

int main() {
    QueryPerformanceFrequency(&frequency);
    std::string path = "Brixola2.mid";
    const char* source = "Brixola2.mid from the current directory";
    MidiSong song{};
    if (LoadMidiFile(path.c_str(), song)) {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        path = std::string(temp) + "bench_music_tune.mid";
        WriteFile(path, BuiltTune());
        source = "built-in 16 s tune (no loadable Brixola2.mid here)";
        if (const char* error = LoadMidiFile(path.c_str(), song)) {
            std::printf("cannot load the built tune: %s\n", error);
            return 1;
        }
    }
    const Ideal ideal = IdealTimes(song);
    const UINT period = CWinMidiTimer().MinPeriod();
    std::printf("tune: %s, %zu messages in %.1f s; timer period %u ms\n", source, ideal.count,
                ideal.lengthMs / 1000.0, period);

    // Baseline: the bare timer for 2 s with an empty callback.
    std::vector<CTimedTimer::Call> bare;
    {
        CTimedTimer timer(nullptr);
        timer.BeginPeriod(period);
        const UINT id = timer.Start(period, &EmptyCallback, 0);
        Sleep(2000);
        timer.Kill(id);
        timer.EndPeriod(period);
        bare = timer.TakenCalls();
    }
    std::vector<double> bareLate, bareCost;
    const double bareOrigin = GridOrigin(bare, bare.empty() ? 0 : bare[0].timer, period);
    for (size_t k = 0; k < bare.size(); ++k) {
        bareLate.push_back(bare[k].start - (bareOrigin + k * period));
        bareCost.push_back(bare[k].cost);
    }

    // The sequencer on the same timer for 10.5 s.
    CRecordingMidiOutPort port;
    port.devices = {"Bench Synth"};
    port.sent.reserve(400000);
    const double origin = NowMs();
    port.clock = [origin] { return NowMs() - origin; };
    CTimedTimer timer(&port);
    {
        CMidiSequencer sequencer(port, timer);
        sequencer.Open(nullptr);
        port.sent.clear();
        timer.timers.clear();
        sequencer.PlayFile(path.c_str());
        Sleep(10500);
        sequencer.Close();
    }
    const std::vector<CTimedTimer::Call> calls = timer.TakenCalls();
    // Each timer is one pass of the song, whose tick 0 is due with its first callback.
    Lateness late;
    const double runEnd = calls.empty() ? 0 : calls.back().start - origin;
    const double firstSecondEnd = timer.timers.empty() ? 0 : GridOrigin(calls, timer.timers[0].id, period) - origin + 1000;
    const double lastSecondBegin = runEnd - 1000;
    for (size_t pass = 0; pass < timer.timers.size(); ++pass) {
        const size_t begin = timer.timers[pass].firstMessage;
        const size_t end = pass + 1 < timer.timers.size() ? timer.timers[pass + 1].firstMessage : port.sent.size();
        const double start = GridOrigin(calls, timer.timers[pass].id, period) - origin;
        std::map<DWORD, size_t> seen;
        for (size_t i = begin; i < end; ++i) {
            const auto& m = port.sent[i];
            auto found = ideal.times.find(m.message);
            size_t& k = seen[m.message];
            if (found == ideal.times.end() || k >= found->second.size()) {
                ++late.unmatched;
                continue;
            }
            const double due = start + found->second[k++];
            const double lateness = m.time - due;
            late.all.push_back(lateness);
            // The messages at tick 0 all go out in the first callback, whose own lateness
            // would stand for the whole first second.
            if (found->second[k - 1] > 0 && due < firstSecondEnd) late.firstSecond.push_back(lateness);
            if (due >= lastSecondBegin) late.lastSecond.push_back(lateness);
        }
    }
    std::vector<double> cost;
    for (const auto& call : calls) cost.push_back(call.cost);

    const double p = period;
    std::printf("baseline, bare timer (%zu callbacks in 2 s): callback lateness off its own grid median %.3f ms, p99 %.3f ms, max %.3f ms;"
                " empty callback %.2f us\n",
                bare.size(), Percentile(bareLate, 0.5), Percentile(bareLate, 0.99), Percentile(bareLate, 1.0),
                1000 * Percentile(bareCost, 0.5));
    std::printf("sequencer: %zu messages in %zu passes over %.1f s (%zu unmatched), %zu TimerProc calls\n",
                late.all.size(), timer.timers.size(), runEnd / 1000.0, late.unmatched, calls.size());
    std::printf("message lateness: median %.3f ms (%.2f periods), p99 %.3f ms (%.2f periods), max %.3f ms (%.2f periods)\n",
                Percentile(late.all, 0.5), Percentile(late.all, 0.5) / p, Percentile(late.all, 0.99),
                Percentile(late.all, 0.99) / p, Percentile(late.all, 1.0), Percentile(late.all, 1.0) / p);
    // A perfect sequencer is late by up to one period of quantisation plus the timer's own lateness.
    std::printf("message lateness against what the bare timer allows (its lateness + one period): p99 x%.2f, max x%.2f\n",
                Percentile(late.all, 0.99) / std::max(1e-3, Percentile(bareLate, 0.99) + p),
                Percentile(late.all, 1.0) / std::max(1e-3, Percentile(bareLate, 1.0) + p));
    const double drift = Percentile(late.lastSecond, 0.5) - Percentile(late.firstSecond, 0.5);
    std::printf("drift: median lateness first second after tick 0 %.3f ms (%zu messages), last second %.3f ms (%zu messages),"
                " change %+.3f ms (%+.2f periods)\n",
                Percentile(late.firstSecond, 0.5), late.firstSecond.size(), Percentile(late.lastSecond, 0.5),
                late.lastSecond.size(), drift, drift / p);
    if (!timer.timers.empty()) {
        const double timerDrift = GridDrift(calls, timer.timers[0].id, period);
        std::printf("of which the timer's own clock against the performance counter: %+.3f ms; the sequencer's share %+.3f ms\n",
                    timerDrift, drift - timerDrift);
    }
    std::printf("TimerProc: median %.2f us, p99 %.2f us (x%.1f an empty callback; %.3f%% of a period)\n",
                1000 * Percentile(cost, 0.5), 1000 * Percentile(cost, 0.99),
                Percentile(cost, 0.5) / std::max(1e-6, Percentile(bareCost, 0.5)), 100 * Percentile(cost, 0.5) / p);
    FreeTracks(song);
    return late.all.empty() ? 1 : 0;
}
