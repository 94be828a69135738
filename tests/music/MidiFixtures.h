#pragma once

// Small Standard MIDI Files built byte by byte, and a timer that fires by hand.

#include <windows.h>
#include <mmsystem.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "music/MidiTimer.h"

namespace midi {

using Bytes = std::vector<unsigned char>;

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

inline Bytes Repeat(unsigned char byte, size_t count) { return Bytes(count, byte); }

inline Bytes Be16(unsigned value) { return {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)}; }

inline Bytes Be32(unsigned value) {
    return {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
            static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
}

inline Bytes VarLen(unsigned value) {
    Bytes out{static_cast<unsigned char>(value & 0x7F)};
    while (value >>= 7) out.insert(out.begin(), static_cast<unsigned char>(0x80 | (value & 0x7F)));
    return out;
}

inline Bytes Header(unsigned format, unsigned tracks, unsigned division) {
    return Cat({{'M', 'T', 'h', 'd'}, Be32(6), Be16(format), Be16(tracks), Be16(division)});
}

inline Bytes TrackChunk(const Bytes& events) { return Cat({{'M', 'T', 'r', 'k'}, Be32(events.size()), events}); }

// A whole file: header and one chunk per track.
inline Bytes Song(unsigned format, unsigned division, std::initializer_list<Bytes> tracks) {
    Bytes out = Header(format, tracks.size(), division);
    for (const Bytes& track : tracks) out = Cat({out, TrackChunk(track)});
    return out;
}

// The 20-byte RIFF wrapper of an "RMID" file around a Standard MIDI File.
inline Bytes Riff(const Bytes& smf) {
    return Cat({{'R', 'I', 'F', 'F'}, Be32(smf.size() + 12), {'R', 'M', 'I', 'D', 'd', 'a', 't', 'a'},
                Be32(smf.size()), smf});
}

// Events, each with its delta time.
inline Bytes NoteOn(unsigned delta, unsigned key, unsigned velocity = 0x40, unsigned channel = 0) {
    return Cat({VarLen(delta), {static_cast<unsigned char>(0x90 | channel), static_cast<unsigned char>(key),
                                static_cast<unsigned char>(velocity)}});
}
inline Bytes NoteOff(unsigned delta, unsigned key, unsigned channel = 0) {
    return Cat({VarLen(delta), {static_cast<unsigned char>(0x80 | channel), static_cast<unsigned char>(key), 0x00}});
}
inline Bytes Tempo(unsigned delta, unsigned microseconds) {
    const Bytes value = Be32(microseconds);
    return Cat({VarLen(delta), {0xFF, 0x51, 0x03}, Bytes(value.begin() + 1, value.end())});
}
inline Bytes EndOfTrack(unsigned delta = 0) { return Cat({VarLen(delta), {0xFF, 0x2F, 0x00}}); }

// The short message a channel event becomes.
inline DWORD Short(unsigned status, unsigned first, unsigned second = 0) { return status | first << 8 | second << 16; }

inline void WriteFile(const std::string& path, const Bytes& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

}  // namespace midi

// A periodic timer that runs only when the test fires it, on a clock that moves only by
// hand. Fire is one step of the system's finest period: the clock moves on by it, and
// the running timer's callback runs when its own period has come round (a timer of 5
// periods runs on every fifth step), so callbacks keep a perfect grid unless a test
// calls FireNow at times of its own. It keeps the bookkeeping the sequencer must get
// right: never two timers at once, resolution raised and ended in pairs.
class CManualMidiTimer : public CMidiTimer {
public:
    UINT MinPeriod() override { return minPeriod; }
    void BeginPeriod(UINT period) override { periodsBegun.push_back(period); }
    void EndPeriod(UINT period) override { periodsEnded.push_back(period); }
    UINT Start(UINT period, LPTIMECALLBACK proc, DWORD_PTR value) override {
        if (activeId != 0) ++overlaps;
        startedPeriods.push_back(period);
        callback = proc;
        user = value;
        activeId = ++lastId;
        activePeriod = period;
        nextCall = now + 1000 * static_cast<int64_t>(period);
        return activeId;
    }
    void Kill(UINT id) override {
        kills.push_back(id);
        if (id == activeId) activeId = 0;
    }
    void Wait(DWORD milliseconds) override { waited += milliseconds; }
    int64_t NowMicroseconds() override { return now; }

    // One step; returns whether a callback ran.
    bool Fire() {
        now += 1000 * static_cast<int64_t>(minPeriod);
        ++fired;
        if (activeId == 0 || now < nextCall) return false;
        nextCall += 1000 * static_cast<int64_t>(activePeriod);
        return Call();
    }
    void Fire(int periods) {
        for (int i = 0; i < periods; ++i) Fire();
    }
    // The running timer's callback at the clock's time as it stands, as a system that
    // delivers callbacks early or late would; counts as a step of its own.
    bool FireNow() {
        if (activeId == 0) return false;
        ++fired;
        nextCall = now + 1000 * static_cast<int64_t>(activePeriod);
        return Call();
    }

    // The running timer's next callback, the clock first moved on to when it is due: a
    // song at its own pace, through the periodic timer and every alarm it gives way to.
    bool FireWhenDue() {
        if (activeId == 0) return false;
        if (now < nextCall) now = nextCall;
        ++fired;
        nextCall = now + 1000 * static_cast<int64_t>(activePeriod);
        return Call();
    }

    UINT minPeriod = 1;
    int64_t now = 1000000000;
    UINT activeId = 0;
    UINT lastId = 0;
    int overlaps = 0;
    int fired = 0;             // steps
    int calls = 0;             // callbacks run
    UINT callingPeriod = 0;    // the period of the timer whose callback runs, 0 outside one
    DWORD waited = 0;
    std::vector<UINT> periodsBegun, periodsEnded, startedPeriods, kills;

private:
    bool Call() {
        ++calls;
        callingPeriod = activePeriod;
        callback(activeId, 0, user, 0, 0);
        callingPeriod = 0;
        return true;
    }

    LPTIMECALLBACK callback = nullptr;
    DWORD_PTR user = 0;
    int64_t nextCall = 0;
    UINT activePeriod = 0;
};
