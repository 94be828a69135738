/*
 * Turns timed events into the bytes of a Standard MIDI File. The Track methods append events in
 * whatever order they are called, with absolute ticks; Chunk later sorts them and turns the ticks
 * into gaps, and MidiFileOf puts the header before the chunks.
 */
#include "MidiWriter.h"

#include <algorithm>

namespace {

// Seven bits go in each byte, highest group first, with the top bit set on all but the last: 200
// becomes 0x81 0x48. Five groups hold any 32-bit value, and zero still yields one byte.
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

}  // namespace

// The velocity is at least 1 because MIDI reads a note-on with velocity 0 as a note-off. The
// channel is merged into the status byte, so it must be 0 to 15.
void Track::Note(int channel, int tick, int length, int key, int velocity) {
    velocity = std::clamp(velocity, 1, 127);
    Add(tick, {uint8_t(0x90 | channel), uint8_t(key), uint8_t(velocity)}, kOn);
    Add(tick + length, {uint8_t(0x80 | channel), uint8_t(key), 0}, kOff);
}

// The length is written as a single byte, so data must stay within 127 bytes.
void Track::Meta(int tick, uint8_t type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b = {0xFF, type, uint8_t(data.size())};
    b.insert(b.end(), data.begin(), data.end());
    Add(tick, b);
}

// MIDI stores microseconds per quarter note in three bytes: 120 beats give 500000, or 07 A1 20.
void Track::Tempo(int tick, double beatsPerMinute) {
    const int us = int(60000000 / beatsPerMinute + 0.5);
    Meta(tick, 0x51, {uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)});
}

// Sorts the caller's track in place; the stable sort keeps events of equal tick and order as they
// were added. endTick must not precede the last event, since the gap is written unsigned.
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

std::vector<uint8_t> MidiFileOf(const std::vector<Track*>& tracks, int ticksPerQuarter, int endTick) {
    const uint8_t format = tracks.size() > 1 ? 1 : 0;
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, format, 0, uint8_t(tracks.size()),
                                 uint8_t(ticksPerQuarter >> 8), uint8_t(ticksPerQuarter & 0xFF)};
    for (Track* t : tracks) {
        const std::vector<uint8_t> chunk = Chunk(*t, endTick);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}
