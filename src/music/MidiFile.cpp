#include "music/MidiFile.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "base/ScopedHandles.h"
#include "base/WidePath.h"

namespace {

// The returned texts: the track message, and the file-level message that quotes it;
// each stays as it is until the next load writes it again.
const int kTrackMessageSize = 128;
const int kFileMessageSize = 192;

char* TrackMessage() {
    static char text[kTrackMessageSize];
    return text;
}

char* FileMessage() {
    static char text[kFileMessageSize];
    return text;
}

uint16_t BigEndian16(const unsigned char* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

uint32_t BigEndian32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// A short read counts as a failure: every chunk must be there in full.
bool ReadExactly(HANDLE file, void* buffer, DWORD size) {
    DWORD got = 0;
    return ReadFile(file, buffer, size, &got, nullptr) && got == size;
}

// What is left of the file after its current position.
DWORD BytesLeft(HANDLE file) {
    const DWORD size = GetFileSize(file, nullptr);
    const DWORD position = SetFilePointer(file, 0, nullptr, FILE_CURRENT);
    return size == INVALID_FILE_SIZE || position == INVALID_SET_FILE_POINTER || position > size
               ? 0
               : size - position;
}

bool SkipBytes(const unsigned char*& cursor, const unsigned char* end, long count) {
    for (long i = 0; i < count; ++i)
        if (NextByte(cursor, end) < 0) return false;
    return true;
}

// Null when the track is sound up to its End of Track; otherwise the reason, with the
// number of bytes consumed when the problem was found (a rejected byte counts).
const char* CheckTrack(const unsigned char* data, uint32_t length, int track) {
    const unsigned char* cursor = data;
    const unsigned char* const end = data + length;
    uint32_t ticks = 0;
    int runningStatus = 0;
    const char* problem = nullptr;
    for (;;) {
        const long delta = ReadVarLen(cursor, end);
        if (delta < 0) { problem = ": Delta-time problem."; break; }
        // A delta is below 2^30 and the sum below 2^31 before adding, so this cannot wrap.
        ticks += static_cast<uint32_t>(delta);
        if (ticks & 0x80000000u) { problem = ": Total ticks can't fit in integer."; break; }

        const int b = NextByte(cursor, end);
        if (b < 0) { problem = ": First byte problem."; break; }
        if (b == 0xFF) {
            const int type = NextByte(cursor, end);
            if (type < 0) { problem = ": Second byte problem on meta-event."; break; }
            if (type == 0x2F) return nullptr;
            const bool textType = type <= 0x06 || type == 0x7F;
            const long n = ReadVarLen(cursor, end);
            if (n < 0) {
                problem = textType ? ": Variable-length problem on meta-event." : ": Length problem on meta-event.";
                break;
            }
            if (!SkipBytes(cursor, end, n)) {
                problem = textType ? ": Variable-length data on meta-event." : ": Data problem on meta-event.";
                break;
            }
        } else if (b == 0xF0 || b == 0xF7) {
            const long n = ReadVarLen(cursor, end);
            if (n < 0) { problem = ": Variable-length problem on SysEx message."; break; }
            if (!SkipBytes(cursor, end, n)) { problem = " Variable-Length data on SysEx message."; break; }
        } else if (b >= 0xF1) {
            problem = ": Incorrect first byte.";
            break;
        } else {
            if (b >= 0x80) {
                const int first = NextByte(cursor, end);
                if (first < 0 || first >= 0x80) { problem = ": Message first data byte problem."; break; }
                runningStatus = b;
            }
            const int kind = runningStatus & 0xF0;
            if (kind != 0xC0 && kind != 0xD0) {
                const int second = NextByte(cursor, end);
                if (second < 0 || second >= 0x80) { problem = ": Message second data byte problem."; break; }
            }
        }
    }
    std::snprintf(TrackMessage(), kTrackMessageSize, "Track %i Offset %i%s", track,
                  static_cast<int>(cursor - data), problem);
    return TrackMessage();
}

}  // namespace

int NextByte(const unsigned char*& cursor, const unsigned char* end) {
    if (cursor >= end) return -1;
    return *cursor++;
}

long ReadVarLen(const unsigned char*& cursor, const unsigned char* end) {
    long value = 0;
    int b;
    do {
        b = NextByte(cursor, end);
        if (b < 0 || value > 0x7FFFFF) return -1;
        value = value << 7 | (b & 0x7F);
    } while (b & 0x80);
    return value;
}

uint32_t ReadQuantity(const unsigned char*& cursor) {
    uint32_t value = 0;
    unsigned char b;
    do {
        b = *cursor++;
        value = value << 7 | (b & 0x7F);
    } while (b & 0x80);
    return value;
}

void FreeTracks(MidiSong& song) {
    if (song.tracks) {
        for (int i = 0; i < song.trackCount; ++i) delete[] song.tracks[i].data;
        delete[] song.tracks;
    }
    song.tracks = nullptr;
}

const char* LoadMidiFile(const char* path, MidiSong& song) {
    ScopedHandle opened(CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!opened.IsOpen()) return "File cannot be loaded for reading.";
    const HANDLE file = opened.Get();

    const char* failure = nullptr;
    unsigned char header[14];
    // A RIFF wrapper puts the MIDI data chunk at offset 20: skip its 20 bytes once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ReadExactly(file, header, sizeof header)) {
            failure = "Error encountered when reading the MIDI file header.";
            break;
        }
        if (std::memcmp(header, "RIFF", 4) != 0) break;
        SetFilePointer(file, 6, nullptr, FILE_CURRENT);
    }
    if (!failure && (std::memcmp(header, "MThd", 4) != 0 || BigEndian32(header + 4) != 6))
        failure = "Error encountered when reading the MIDI header chunk.";
    if (!failure) {
        song.format = static_cast<int16_t>(BigEndian16(header + 8));
        song.trackCount = static_cast<int16_t>(BigEndian16(header + 10));
        song.division = static_cast<int16_t>(BigEndian16(header + 12));
        if (song.division < 0) {
            failure = "The SMPTE time codes used in this file are not supported by this program.";
        } else {
            song.tempo = 500000;
            if (song.format < 0 || song.format > 2 || (song.format == 0 && song.trackCount != 1))
                failure = "Error due to inconsistent information in MIDI header chunk.";
            else if (song.format == 2)
                failure = "The format of this MIDI file is not supported by this program.";
        }
    }
    // Every track needs at least its 8-byte chunk header: a count the rest of the file
    // cannot hold is refused before a table is allocated for it.
    if (!failure && song.trackCount > 0 && static_cast<DWORD>(song.trackCount) > BytesLeft(file) / 8)
        failure = "Error encountered when reading track chunk.";
    bool allocated = false;
    if (!failure) {
        // A count above 32767 reads as negative: no array of that size can be made.
        song.tracks = song.trackCount < 0 ? nullptr : new (std::nothrow) MidiTrack[song.trackCount]();
        allocated = song.tracks != nullptr;
        if (!allocated) failure = "Error encountered when allocating memory for this file.";
    }
    for (int j = 0; !failure && j < song.trackCount; ++j) {
        MidiTrack& track = song.tracks[j];
        unsigned char chunk[8];
        if (!ReadExactly(file, chunk, sizeof chunk) || std::memcmp(chunk, "MTrk", 4) != 0) {
            failure = "Error encountered when reading track chunk.";
            break;
        }
        track.length = BigEndian32(chunk + 4);
        // The length is checked against the file before anything is allocated for it.
        if (track.length > BytesLeft(file)) {
            failure = "Error encountered when reading track chunk.";
            break;
        }
        track.data = new (std::nothrow) unsigned char[track.length]();
        if (!track.data) {
            failure = "Error encountered when allocating memory for this file.";
        } else if (!ReadExactly(file, track.data, track.length)) {
            failure = "Error encountered when reading track chunk.";
        } else if (const char* problem = CheckTrack(track.data, track.length, j)) {
            std::snprintf(FileMessage(), kFileMessageSize, "Error encountered in file: %s", problem);
            failure = FileMessage();
        }
    }
    // Only what this call allocated is released; a refused header leaves `tracks` alone.
    if (failure && allocated) FreeTracks(song);
    return failure;
}
