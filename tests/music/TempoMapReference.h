#pragma once

// The true time of every channel message of a Standard MIDI File under its tempo map,
// computed exactly and without the sequencer: each track is parsed into events at
// absolute ticks, the tracks are merged in tick order (file order within a tick), and
// each message's time is summed over the tempo map's segments up to its tick.
//
// Times are exact integers in microseconds x division: one tick at tempo T (microseconds
// a quarter note) lasts T of these units, so nothing is ever rounded.

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "music/MidiFile.h"

namespace midi {

struct TimedMessage {
    int64_t time;     // microseconds x division from the song's start
    DWORD message;    // as a short message
};

struct TempoMapTimes {
    int division = 0;
    std::vector<TimedMessage> messages;  // in the order they are played
    int64_t end = 0;                     // time of the last End of Track
    size_t tempoChanges = 0;

    // The period, counted from 0 at the song's start, in which time `units` falls:
    // ceil(t / period).
    int64_t PeriodOf(int64_t units, unsigned periodMs) const {
        const int64_t perPeriod = static_cast<int64_t>(periodMs) * 1000 * division;
        return (units + perPeriod - 1) / perPeriod;
    }
    double Milliseconds(int64_t units) const { return static_cast<double>(units) / division / 1000.0; }
};

namespace reference {

inline uint32_t VarLen(const unsigned char*& p) {
    uint32_t value = 0;
    for (;;) {
        const unsigned char b = *p++;
        value = value << 7 | (b & 0x7Fu);
        if (!(b & 0x80)) return value;
    }
}

struct Event {
    uint64_t tick;
    uint32_t tempo;  // nonzero: a tempo change, else a message
    DWORD message;
    bool end;        // End of Track
};

// One track's events in file order, up to and including its End of Track.
inline std::vector<Event> ParseTrack(const unsigned char* p) {
    std::vector<Event> events;
    uint64_t tick = 0;
    unsigned char status = 0;
    for (;;) {
        tick += VarLen(p);
        const unsigned char b = *p++;
        if (b == 0xFF) {
            const unsigned char type = *p++;
            if (type == 0x2F) {
                events.push_back({tick, 0, 0, true});
                return events;
            }
            const uint32_t length = VarLen(p);
            if (type == 0x51 && length >= 3) {
                const uint32_t tempo = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
                if (tempo) events.push_back({tick, tempo, 0, false});
            }
            p += length;
        } else if (b == 0xF0 || b == 0xF7) {
            p += VarLen(p);
        } else {
            unsigned first = b;
            if (b & 0x80) {
                status = b;
                first = *p++;
            }
            const bool oneByte = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0;
            const unsigned second = oneByte ? 0 : *p++;
            events.push_back({tick, 0, status | first << 8 | second << 16, false});
        }
    }
}

}  // namespace reference

// `tracks` are the tracks' event data as in the file (each ending in End of Track).
inline TempoMapTimes ComputeTempoMapTimes(int division, const std::vector<const unsigned char*>& tracks) {
    std::vector<reference::Event> all;
    for (const unsigned char* data : tracks) {
        const std::vector<reference::Event> events = reference::ParseTrack(data);
        all.insert(all.end(), events.begin(), events.end());
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const reference::Event& a, const reference::Event& b) { return a.tick < b.tick; });

    // The tempo map: (tick, tempo) segments, the first at tick 0 with the default tempo.
    struct Segment {
        uint64_t tick;
        uint32_t tempo;
    };
    std::vector<Segment> map{{0, 500000}};
    for (const reference::Event& e : all)
        if (e.tempo) {
            if (map.back().tick == e.tick) map.back().tempo = e.tempo;
            else map.push_back({e.tick, e.tempo});
        }
    const auto timeOf = [&map](uint64_t tick) {
        int64_t units = 0;
        for (size_t i = 0; i < map.size() && map[i].tick < tick; ++i) {
            const uint64_t until = i + 1 < map.size() ? std::min<uint64_t>(map[i + 1].tick, tick) : tick;
            units += static_cast<int64_t>(until - map[i].tick) * map[i].tempo;
        }
        return units;
    };

    TempoMapTimes times;
    times.division = division;
    for (const reference::Event& e : all) {
        if (e.tempo) ++times.tempoChanges;
        else if (e.end) times.end = std::max(times.end, timeOf(e.tick));
        else times.messages.push_back({timeOf(e.tick), e.message});
    }
    return times;
}

// The times of the song file at `path`, as the game's reader loads it. Returns the
// reader's error, leaving `times` as it was, or nullptr.
inline const char* LoadTempoMapTimes(const char* path, TempoMapTimes& times) {
    MidiSong song{};
    if (const char* error = LoadMidiFile(path, song)) return error;
    std::vector<const unsigned char*> tracks;
    for (int i = 0; i < song.trackCount; ++i) tracks.push_back(song.tracks[i].data);
    times = ComputeTempoMapTimes(song.division, tracks);
    FreeTracks(song);
    return nullptr;
}

}  // namespace midi
