// Plays two songs for over ten seconds each on the system's real multimedia timer
// through a recording port: one built here with many tempo changes, and the game's own
// tune (Brixola2.mid in the current directory: the benchmarks run in dist/). For each it
// reports how late every message went out against its true time under the tempo map
// (from the song's start, the first callback of each pass), whether that lateness
// drifts, and what one TimerProc call costs.
//
// Baselines from the same run, all on the bare 1 ms timer with an empty callback: how
// far its callbacks stray from their grid and what one costs; the floor, which is the
// lateness a perfect sequencer sending on those callbacks would have (a message due at
// any moment goes out in the first callback at or after it); a sequencer that counts
// callbacks as whole periods of song time, on the same callbacks; and the CPU the bare
// timer takes, against what the sequencer takes playing the game's tune.

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include "../tests/music/MidiFixtures.h"
#include "../tests/music/TempoMapReference.h"
#include "music/CMidiSequencer.h"
#include "music/MidiFile.h"
#include "music/MidiOutPort.h"
#include "music/RecordingMidiOutPort.h"

using namespace midi;

int logEnabled = 0;  // the diagnostic log stays off, as in the shipped game

namespace {

CWinMidiTimer clock;

// Milliseconds on the sequencer's own clock.
double NowMs() { return static_cast<double>(clock.NowMicroseconds()) / 1000.0; }

// The real timer, with every callback timed: when it began, and how long it took; and
// each pass of the song (each raising of the resolution starts one) with the song start
// the sequencer took for it. A pass may run on several timers: the periodic one and
// the alarms through its silences.
class CTimedTimer : public CMidiTimer {
public:
    struct Call {
        UINT timer;
        size_t pass;
        double start;
        double cost;
    };
    struct Pass {
        size_t firstMessage;  // index of the first message sent in this pass
        double songStart;     // ms; the sequencer's start of this pass, -1 until known
    };

    explicit CTimedTimer(CRecordingMidiOutPort* port) : port(port) {
        calls.resize(100000);
        passes.reserve(1000);
    }

    UINT MinPeriod() override { return real.MinPeriod(); }
    void BeginPeriod(UINT period) override {
        passes.push_back({port ? port->sent.size() : 0, -1});
        real.BeginPeriod(period);
    }
    void EndPeriod(UINT period) override { real.EndPeriod(period); }
    UINT Start(UINT period, LPTIMECALLBACK proc, DWORD_PTR value) override {
        callback = proc;
        user = value;
        return real.Start(period, &CTimedTimer::Thunk, reinterpret_cast<DWORD_PTR>(this));
    }
    void Kill(UINT id) override { real.Kill(id); }
    void Wait(DWORD milliseconds) override { real.Wait(milliseconds); }
    int64_t NowMicroseconds() override { return real.NowMicroseconds(); }

    std::vector<Call> TakenCalls() const { return {calls.begin(), calls.begin() + std::min<size_t>(count, calls.size())}; }

    std::vector<Pass> passes;
    const CMidiSequencer* sequencer = nullptr;  // whose song starts to note

private:
    static void CALLBACK Thunk(UINT id, UINT message, DWORD_PTR self, DWORD_PTR a, DWORD_PTR b) {
        CTimedTimer& timer = *reinterpret_cast<CTimedTimer*>(self);
        const double start = NowMs();
        const size_t pass = timer.passes.empty() ? 0 : timer.passes.size() - 1;
        if (timer.callback) timer.callback(id, message, timer.user, a, b);
        const double end = NowMs();
        const size_t slot = timer.count++;
        if (slot < timer.calls.size()) timer.calls[slot] = {id, pass, start, end - start};
        // The first call of a pass started its clock (unless it also ended the pass).
        if (timer.sequencer && pass + 1 == timer.passes.size() && timer.passes[pass].songStart < 0 &&
            timer.sequencer->clockStarted)
            timer.passes[pass].songStart = static_cast<double>(timer.sequencer->songStart) / 1000.0;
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

// About 6 s at a tempo that moves all the time: 72 changes in the first track, 25 more
// in the last; a melody of eighth notes with chords (zero deltas), a bass of quarter
// notes with controller changes, and a hi-hat every 37 ticks, which falls at every
// position within a period.
Bytes TempoSong() {
    Bytes tempo;
    for (int i = 0; i < 72; ++i) tempo = Cat({tempo, Tempo(i ? 24 : 0, 200000 + 25000 * (i % 12))});
    tempo = Cat({tempo, EndOfTrack(24)});
    Bytes melody = {0x00, 0xC0, 0x00};
    for (int i = 0; i < 36; ++i) {
        const unsigned key = 60 + (i * 7) % 12;
        melody = Cat({melody, NoteOn(0, key), NoteOn(0, key + 4), NoteOff(48, key), NoteOff(0, key + 4)});
    }
    Bytes bass = {0x00, 0xC1, 0x20};
    for (int i = 0; i < 18; ++i) {
        const unsigned key = 36 + (i % 4) * 5;
        bass = Cat({bass, {0x00, 0xB1, 0x07, static_cast<unsigned char>(80 + i % 16)},
                    {0x00, 0x91, static_cast<unsigned char>(key), 0x50}, {0x60, 0x81, static_cast<unsigned char>(key), 0x00}});
    }
    Bytes hats;
    for (int i = 0; i < 18 * 96 / 37; ++i) {
        hats = Cat({hats, {0x00, 0x99, 42, 0x40}, {0x25, 0x89, 42, 0x00}});
        if (i % 2) hats = Cat({hats, Tempo(0, 260000 + 10000 * (i % 7))});
    }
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

struct Figures {
    std::vector<double> late, firstSecond, lastSecond, cost;
    size_t unmatched = 0, sent = 0, passes = 0;
    double runMs = 0;
};

// Plays the song at `path` for `ms` on the real timer and measures every message sent.
Figures Measure(const char* path, const TempoMapTimes& times, DWORD ms) {
    CRecordingMidiOutPort port;
    port.devices = {"Bench Synth"};
    port.sent.reserve(400000);
    port.clock = [] { return NowMs(); };
    Figures f;
    std::vector<CTimedTimer::Pass> passes;
    std::vector<CTimedTimer::Call> calls;  // in time order, so by pass
    {
        CTimedTimer timer(&port);
        CMidiSequencer playing(port, timer);
        timer.sequencer = &playing;
        playing.Open(nullptr);
        port.sent.clear();
        timer.passes.clear();
        playing.PlayFile(path);
        Sleep(ms);
        playing.Close();
        passes = timer.passes;
        calls = timer.TakenCalls();
        for (const auto& call : calls) f.cost.push_back(call.cost);
    }
    // Every pass after the first begins in a call of the one before, so any call means
    // the first pass had one.
    if (passes.empty() || calls.empty()) return f;
    const double runStart = passes[0].songStart;
    // Left at 0 if the run was closed after a restart, before the new pass's first call.
    f.runMs = calls.back().pass + 1 == passes.size() ? calls.back().start - runStart : 0;
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        // A pass has a song start only from a call of its own.
        if (passes[pass].songStart < 0) continue;
        ++f.passes;
        const size_t begin = passes[pass].firstMessage;
        const size_t end = pass + 1 < passes.size() ? passes[pass + 1].firstMessage : port.sent.size();
        for (size_t i = begin; i < end; ++i) {
            ++f.sent;
            const size_t k = i - begin;
            if (k >= times.messages.size() || times.messages[k].message != port.sent[i].message) {
                ++f.unmatched;
                continue;
            }
            const double t = times.Milliseconds(times.messages[k].time);
            const double due = passes[pass].songStart + t;
            const double late = port.sent[i].time - due;
            f.late.push_back(late);
            // The messages at tick 0 all go out in the first callback, whose own lateness
            // would stand for the whole first second.
            if (t > 0 && due < runStart + 1000) f.firstSecond.push_back(late);
            if (due >= runStart + f.runMs - 1000) f.lastSecond.push_back(late);
        }
    }
    return f;
}

// What the bare timer allows, at due times spread evenly over its run: sent on its next
// callback (the floor), or in callback ceil(t / period) counted from its first.
struct Baseline {
    std::vector<double> floor, counted;
};

Baseline BaselineOf(const std::vector<CTimedTimer::Call>& bare, double p) {
    Baseline b;
    if (bare.size() < 2) return b;
    const double origin = bare[0].start;
    size_t next = 0;
    for (double u = 0; u < bare.back().start - origin - 2 * p; u += 0.0137) {
        while (next < bare.size() && bare[next].start < origin + u) ++next;
        if (next < bare.size()) b.floor.push_back(bare[next].start - origin - u);
        const size_t counted = static_cast<size_t>(std::ceil(u / p - 1e-9));
        if (counted < bare.size()) b.counted.push_back(bare[counted].start - origin - u);
    }
    return b;
}

void Report(const char* name, const TempoMapTimes& times, const Figures& f, const Baseline& b, double emptyCost,
            double p) {
    std::printf("\n%s: %zu messages and %zu tempo changes a pass of %.2f s\n", name, times.messages.size(),
                times.tempoChanges, times.Milliseconds(times.end) / 1000.0);
    std::printf("  %zu messages sent in %zu passes over %.1f s (%zu not as the tempo map has them)\n", f.sent, f.passes,
                f.runMs / 1000.0, f.unmatched);
    std::printf("  lateness against the tempo map: median %.3f ms, p99 %.3f ms, max %.3f ms, min %+.3f ms (< 0 is early)\n",
                Percentile(f.late, 0.5), Percentile(f.late, 0.99), Percentile(f.late, 1.0), Percentile(f.late, 0.0));
    std::printf("  against the floor on the bare timer (median %.3f ms, p99 %.3f ms, max %.3f ms):"
                " median x%.2f, p99 x%.2f, max x%.2f\n",
                Percentile(b.floor, 0.5), Percentile(b.floor, 0.99), Percentile(b.floor, 1.0),
                Percentile(f.late, 0.5) / std::max(1e-3, Percentile(b.floor, 0.5)),
                Percentile(f.late, 0.99) / std::max(1e-3, Percentile(b.floor, 0.99)),
                Percentile(f.late, 1.0) / std::max(1e-3, Percentile(b.floor, 1.0)));
    std::printf("  against counting callbacks as periods on the bare timer (median %.3f ms, p99 %.3f ms, max %.3f ms,"
                " min %+.3f ms): p99 x%.2f, max x%.2f\n",
                Percentile(b.counted, 0.5), Percentile(b.counted, 0.99), Percentile(b.counted, 1.0),
                Percentile(b.counted, 0.0), Percentile(f.late, 0.99) / std::max(1e-3, Percentile(b.counted, 0.99)),
                Percentile(f.late, 1.0) / std::max(1e-3, Percentile(b.counted, 1.0)));
    const double drift = Percentile(f.lastSecond, 0.5) - Percentile(f.firstSecond, 0.5);
    std::printf("  drift: median lateness first second %.3f ms (%zu messages), last second %.3f ms (%zu messages),"
                " change %+.3f ms (%+.2f periods)\n",
                Percentile(f.firstSecond, 0.5), f.firstSecond.size(), Percentile(f.lastSecond, 0.5), f.lastSecond.size(),
                drift, drift / p);
    // The clock counts whole microseconds, so an empty callback often reads as 0.
    std::printf("  TimerProc: %.1f calls a second (the bare timer %.1f); median %.2f us, p99 %.2f us (an empty callback %.2f us)\n",
                1000.0 * f.cost.size() / std::max(1.0, f.runMs), 1000.0 / p, 1000 * Percentile(f.cost, 0.5),
                1000 * Percentile(f.cost, 0.99), 1000 * emptyCost);
}

double CpuSeconds() {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    const auto seconds = [](const FILETIME& t) {
        return static_cast<double>(static_cast<uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

// The CPU this process takes, in percent of a core, between `start` and `stop` `ms` later.
double CpuPercent(const std::function<void()>& start, const std::function<void()>& stop, DWORD ms) {
    start();
    Sleep(200);  // past starting up
    const double cpu = CpuSeconds(), wall = NowMs();
    Sleep(ms);
    const double used = CpuSeconds() - cpu, elapsed = NowMs() - wall;
    stop();
    return 100.0 * used * 1000.0 / elapsed;
}

}  // namespace

int main() {
    const UINT period = CWinMidiTimer().MinPeriod();
    const double p = period;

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
    std::vector<double> offGrid, gaps, bareCost;
    const double bareOrigin = GridOrigin(bare, bare.empty() ? 0 : bare[0].timer, period);
    for (size_t k = 0; k < bare.size(); ++k) {
        offGrid.push_back(bare[k].start - (bareOrigin + k * p));
        if (k) gaps.push_back(bare[k].start - bare[k - 1].start);
        bareCost.push_back(bare[k].cost);
    }
    const double emptyCost = Percentile(bareCost, 0.5);
    std::printf("timer period %u ms. Baseline, bare timer (%zu callbacks in 2 s): off its own grid median %+.3f ms,"
                " p99 %+.3f ms, max %+.3f ms, min %+.3f ms; gap between callbacks median %.3f ms, p99 %.3f ms, max %.3f ms,"
                " %.1f%% under 0.1 ms (caught up); empty callback %.2f us; grid drift over 2 s %+.3f ms\n",
                period, bare.size(), Percentile(offGrid, 0.5), Percentile(offGrid, 0.99), Percentile(offGrid, 1.0),
                Percentile(offGrid, 0.0), Percentile(gaps, 0.5), Percentile(gaps, 0.99), Percentile(gaps, 1.0),
                100.0 * std::count_if(gaps.begin(), gaps.end(), [](double g) { return g < 0.1; }) / std::max<size_t>(1, gaps.size()),
                1000 * emptyCost, GridDrift(bare, bare.empty() ? 0 : bare[0].timer, period));

    const Baseline baseline = BaselineOf(bare, p);

    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string built = std::string(temp) + "bench_music_tempo.mid";
    WriteFile(built, TempoSong());
    struct Run {
        const char* name;
        std::string path;
    };
    const Run runs[] = {{"song with tempo changes (built here)", built}, {"the game's tune, Brixola2.mid", "Brixola2.mid"}};
    int status = 0;
    for (const Run& run : runs) {
        TempoMapTimes times;
        if (LoadTempoMapTimes(run.path.c_str(), times)) {
            std::printf("\n%s: cannot be loaded here\n", run.name);
            status = 1;
            continue;
        }
        const Figures f = Measure(run.path.c_str(), times, 10500);
        Report(run.name, times, f, baseline, emptyCost, p);
        if (f.late.empty() || f.unmatched) status = 1;
    }
    DeleteFileA(built.c_str());

    // Idle cost, as the game has it on the board here: no MIDI device, so the tune is
    // timed and nothing is sent.
    const double nothing = CpuPercent([] {}, [] {}, 6000);
    UINT bareId = 0;
    CWinMidiTimer real;
    const double bareTimer = CpuPercent(
        [&] {
            real.BeginPeriod(period);
            bareId = real.Start(period, &EmptyCallback, 0);
        },
        [&] {
            real.Kill(bareId);
            real.EndPeriod(period);
        },
        6000);
    double playing = 0;
    {
        CMidiSequencer sequencer(CWinMidiOutPort::Instance(), real);
        sequencer.Open(nullptr);
        playing = CpuPercent([&] { sequencer.PlayFile("Brixola2.mid"); }, [&] { sequencer.Close(); }, 6000);
    }
    // The process times Wine reports move in steps of 10 ms.
    std::printf("\nCPU of this process, %% of a core over 6 s (in steps of %.2f%%): nothing running %.2f%%; the bare %u ms"
                " timer with an empty callback %.2f%%; the sequencer playing the game's tune %.2f%% (x%.2f the bare timer)\n",
                100 * 0.010 / 6, std::max(0.0, nothing), period, bareTimer, std::max(0.0, playing),
                std::max(0.0, playing) / std::max(0.01, bareTimer));
    return status;
}
