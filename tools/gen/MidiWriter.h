#pragma once
// Writing Standard MIDI Files: tracks of timed events, each chunk sorted so that at one
// tick note-offs come first, then program and controller changes, then note-ons (a
// voice that changes instrument at a bar never changes under a sounding note).
#include <cstdint>
#include <string>
#include <vector>

enum Order { kOff = 0, kSetting = 1, kOn = 2 };

struct Event {
    int tick;
    int order;
    std::vector<uint8_t> bytes;
};

struct Track {
    std::vector<Event> events;
    void Add(int tick, std::vector<uint8_t> bytes, int order = kSetting) { events.push_back({tick, order, bytes}); }
    // A note of `length` ticks; the velocity kept to 1 ... 127.
    void Note(int channel, int tick, int length, int key, int velocity);
    void Control(int channel, int tick, int controller, int value) {
        Add(tick, {uint8_t(0xB0 | channel), uint8_t(controller), uint8_t(value)});
    }
    void Program(int channel, int tick, int program) { Add(tick, {uint8_t(0xC0 | channel), uint8_t(program)}); }
    void Meta(int tick, uint8_t type, const std::vector<uint8_t>& data);
    void Name(const std::string& name) { Meta(0, 0x03, std::vector<uint8_t>(name.begin(), name.end())); }
    void Tempo(int tick, double beatsPerMinute);
};

// The track's chunk ("MTrk"), its events in order and its End of Track at endTick.
std::vector<uint8_t> Chunk(Track& t, int endTick);
// A whole file: the header (format 1 for several tracks, 0 for one) and every chunk.
std::vector<uint8_t> MidiFileOf(const std::vector<Track*>& tracks, int ticksPerQuarter, int endTick);
