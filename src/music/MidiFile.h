#pragma once

// The Standard MIDI File reader: loads a format 0 or 1 file (optionally inside a RIFF
// wrapper) into one byte buffer per track and checks every event of every track up
// front, so the sequencer's interpreter, which reads without bounds checks, always
// meets an End of Track before the end of a buffer. The timer thread reads the file
// only when the song ends and starts again (CMidiSequencer::RestartFromCallback);
// between two starts it never touches disk.

#include <cstdint>

struct MidiTrack {
    uint32_t length;        // bytes of event data
    unsigned char* data;    // owned; the chunk's event data as in the file
    // Playback state, used and reset by the sequencer; zero after loading.
    const unsigned char* readPos;  // the next event, after its delta
    unsigned char runningStatus;
    int ended;              // the End of Track event has been played
    uint32_t nextTick;      // the tick of the event at readPos, from the song's start
};

struct MidiSong {
    int16_t format;
    int16_t trackCount;
    int16_t division;       // ticks per quarter note
    uint32_t tempo;         // microseconds per quarter note
    MidiTrack* tracks;      // owned array of trackCount entries, or null
};

// Fills `song` from the file at `path` (UTF-8, used as given). Returns null on success, or
// why the file was refused. The text lives in shared buffers and stays valid until
// the next call, so callers on different threads must serialise their calls. A failed
// load leaves nothing allocated in `song`.
const char* LoadMidiFile(const char* path, MidiSong& song);

// Releases every track buffer and the track array; safe on an empty song.
void FreeTracks(MidiSong& song);

// Cursor helpers over one track's data, bounded by `end`.
// The byte at the cursor (0-255) and advance, or -1 at the end without moving.
int NextByte(const unsigned char*& cursor, const unsigned char* end);
// A variable-length quantity, or -1 when the data ends inside it or it grows too big
// (four bytes are always accepted, a fifth only while the value stays small).
long ReadVarLen(const unsigned char*& cursor, const unsigned char* end);
// A variable-length quantity in track data LoadMidiFile has checked: no bounds check
// and no length limit, bytes are taken while bit 7 is set.
uint32_t ReadQuantity(const unsigned char*& cursor);
