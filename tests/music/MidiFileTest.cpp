/*
 * Checks the MIDI file loader by writing byte sequences to a file, loading them, and comparing
 * either the resulting song or the exact error text. One table of sound and broken files drives
 * two tests: one compares the texts, the other uses the failing entries to show that a refused
 * file leaves no memory behind. Other tests use the allocation counter to show that lengths and
 * counts announced by a file are not believed before the file is seen to hold that much. The last
 * ones call the byte and variable-length readers directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AllocationCounter.h"
#include "MidiFixtures.h"
#include "music/MidiFile.h"

using namespace midi;

namespace {

const char* const kFile = "reader.mid";

// The smallest useful sound track: a note, its release 96 ticks later and the end marker. Tests
// reuse it wherever the content of the track does not matter.
const Bytes kOneNote = Cat({NoteOn(0, 0x3C), NoteOff(96, 0x3C), EndOfTrack()});

// Turns the loader's null for success into an empty string, so results compare as plain text. The
// song is overwritten without being freed, so the caller must not pass one that still owns tracks,
// and must call FreeTracks after a successful load.
std::string Load(const Bytes& bytes, MidiSong& song) {
    WriteFile(kFile, bytes);
    song = MidiSong{};
    const char* error = LoadMidiFile(kFile, song);
    return error ? error : "";
}

// For callers that want only the text. Freeing is right after a failure as well, because the song
// started out empty and FreeTracks accepts one without tracks.
std::string Load(const Bytes& bytes) {
    MidiSong song{};
    const std::string error = Load(bytes, song);
    FreeTracks(song);
    return error;
}

// Faults found inside a track carry this prefix, while faults in the header or in the chunk
// structure are reported without it.
std::string InFile(const char* trackMessage) { return std::string("Error encountered in file: ") + trackMessage; }

TEST(MidiFile, PlainFormat0LoadsItsTrackAsInTheFile) {
    const Bytes events = Cat({Tempo(0, 250000), kOneNote});
    MidiSong song{};
    ASSERT_EQ("", Load(Song(0, 96, {events}), song));
    EXPECT_EQ(0, song.format);
    EXPECT_EQ(1, song.trackCount);
    EXPECT_EQ(96, song.division);
    EXPECT_EQ(500000u, song.tempo);  // tempo events act only while playing
    ASSERT_NE(nullptr, song.tracks);
    const MidiTrack& track = song.tracks[0];
    // The stored length covers the whole chunk, its tempo event and End of Track included, because
    // the loader checks the events but keeps them as raw bytes.
    ASSERT_EQ(events.size(), track.length);
    EXPECT_EQ(0, std::memcmp(events.data(), track.data, events.size()));
    // Checking the track must leave no trace in the fields used for playing: a loaded track has no
    // read position, no running status and tick 0.
    EXPECT_EQ(nullptr, track.readPos);
    EXPECT_EQ(0, track.runningStatus);
    EXPECT_EQ(0, track.ended);
    EXPECT_EQ(0u, track.nextTick);
    FreeTracks(song);
    EXPECT_EQ(nullptr, song.tracks);
    FreeTracks(song);  // twice is harmless
}

TEST(MidiFile, Format1KeepsTracksInFileOrder) {
    const Bytes first = Cat({Tempo(0, 600000), EndOfTrack()});
    const Bytes second = kOneNote;
    MidiSong song{};
    ASSERT_EQ("", Load(Song(1, 480, {first, second}), song));
    EXPECT_EQ(1, song.format);
    ASSERT_EQ(2, song.trackCount);
    EXPECT_EQ(480, song.division);
    // The two tracks differ in length and content, so swapped tracks could not pass.
    ASSERT_EQ(first.size(), song.tracks[0].length);
    EXPECT_EQ(0, std::memcmp(first.data(), song.tracks[0].data, first.size()));
    ASSERT_EQ(second.size(), song.tracks[1].length);
    EXPECT_EQ(0, std::memcmp(second.data(), song.tracks[1].data, second.size()));
    FreeTracks(song);
}

TEST(MidiFile, RiffWrapperIsSkipped) {
    MidiSong song{};
    // Apart from the wrapper this is an ordinary file, so the division, track count and bytes must
    // come out as if the RIFF header were not there.
    ASSERT_EQ("", Load(Riff(Song(0, 120, {kOneNote})), song));
    EXPECT_EQ(120, song.division);
    ASSERT_EQ(1, song.trackCount);
    ASSERT_EQ(kOneNote.size(), song.tracks[0].length);
    EXPECT_EQ(0, std::memcmp(kOneNote.data(), song.tracks[0].data, kOneNote.size()));
    FreeTracks(song);
}

TEST(MidiFile, MissingFileCannotBeLoaded) {
    // Removes any file left by an earlier run, which would make the load succeed.
    std::remove("absent.mid");
    MidiSong song{};
    EXPECT_STREQ("File cannot be loaded for reading.", LoadMidiFile("absent.mid", song));
    EXPECT_EQ(nullptr, song.tracks);
}

struct FileCase {
    const char* name;
    Bytes bytes;
    std::string error;  // empty: the file loads
};

// Header and chunk problems, and the track checks with their track and offset.
std::vector<FileCase> FileCases() {
    const Bytes eot = EndOfTrack();
    // The complete header chunk is 14 bytes: tag, four-byte length and three two-byte fields. Its
    // first 13 bytes therefore make a file that is one byte too short.
    const Bytes header6 = Header(0, 1, 96);
    // An offset counts the bytes of the track consumed so far. A wrong byte is included, so 00 F4
    // fails at 2; a missing one adds nothing, so 00 90 3C fails at 3. In the tick overflow case
    // each delta is 0x3FFFFFFF: two add up to 0x7FFFFFFE, which still fits, and the third does
    // not. The first two events take 7 bytes each and the third delta 5, hence offset 19. Header
    // checks come before the track checks, and the first fault found is the one reported.
    return {
        {"empty file", {}, "Error encountered when reading the MIDI file header."},
        {"13 bytes", Bytes(header6.begin(), header6.begin() + 13), "Error encountered when reading the MIDI file header."},
        {"RIFF with nothing inside", Cat({{'R', 'I', 'F', 'F'}, Be32(4), {'R', 'M', 'I', 'D'}, Repeat(0, 6)}),
         "Error encountered when reading the MIDI file header."},
        {"RIFF twice", Riff(Riff(Song(0, 96, {kOneNote}))), "Error encountered when reading the MIDI header chunk."},
        {"wrong tag", Cat({{'M', 'T', 'h', 'x'}, Be32(6), Be16(0), Be16(1), Be16(96), TrackChunk(eot)}),
         "Error encountered when reading the MIDI header chunk."},
        {"header length 7", Cat({{'M', 'T', 'h', 'd'}, Be32(7), Be16(0), Be16(1), Be16(96), {0}, TrackChunk(eot)}),
         "Error encountered when reading the MIDI header chunk."},
        {"SMPTE division", Cat({Header(0, 1, 0xE728), TrackChunk(eot)}),
         "The SMPTE time codes used in this file are not supported by this program."},
        {"format 0 with two tracks", Song(0, 96, {eot, eot}),
         "Error due to inconsistent information in MIDI header chunk."},
        {"format 0 with no track", Header(0, 0, 96), "Error due to inconsistent information in MIDI header chunk."},
        {"format 3", Song(3, 96, {eot}), "Error due to inconsistent information in MIDI header chunk."},
        {"negative format", Song(0xFFFF, 96, {eot}), "Error due to inconsistent information in MIDI header chunk."},
        {"format 2", Song(2, 96, {eot, eot}), "The format of this MIDI file is not supported by this program."},
        {"format 1 with 40000 tracks", Cat({Header(1, 40000, 96), TrackChunk(eot)}),
         "Error encountered when allocating memory for this file."},
        {"second track missing", Cat({Header(1, 2, 96), TrackChunk(eot)}), "Error encountered when reading track chunk."},
        {"track tag wrong", Cat({Header(0, 1, 96), {'M', 'T', 'r', 'x'}, Be32(4), eot}),
         "Error encountered when reading track chunk."},
        {"track chunk cut in its tag", Cat({Header(0, 1, 96), {'M', 'T', 'r'}}),
         "Error encountered when reading track chunk."},
        {"track shorter than its length", Cat({Header(0, 1, 96), {'M', 'T', 'r', 'k'}, Be32(10), eot}),
         "Error encountered when reading track chunk."},
        {"something between chunks", Cat({Header(1, 2, 96), TrackChunk(eot), {0}, TrackChunk(eot)}),
         "Error encountered when reading track chunk."},
        {"track length far past the end", Cat({Header(0, 1, 96), {'M', 'T', 'r', 'k'}, Be32(0xFFFFFFF0u), eot}),
         "Error encountered when reading track chunk."},
        {"track length one past the end", Cat({Header(0, 1, 96), {'M', 'T', 'r', 'k'}, Be32(eot.size() + 1), eot}),
         "Error encountered when reading track chunk."},

        // Track checks.
        {"10 bytes without End of Track", Song(0, 96, {Cat({{0x00, 0x90, 0x3C, 0x40, 0x00, 0x3C, 0x00, 0x00, 0xC0, 0x05}})}),
         InFile("Track 0 Offset 10: Delta-time problem.")},
        {"empty track", Song(0, 96, {Bytes{}}), InFile("Track 0 Offset 0: Delta-time problem.")},
        {"0xF4 in the second track", Song(1, 96, {kOneNote, Cat({{0x00, 0xF4}, eot})}),
         InFile("Track 1 Offset 2: Incorrect first byte.")},
        {"0xF1", Song(0, 96, {Cat({{0x00, 0xF1, 0x00}, eot})}), InFile("Track 0 Offset 2: Incorrect first byte.")},
        {"0xFE", Song(0, 96, {Cat({{0x00, 0xFE}, eot})}), InFile("Track 0 Offset 2: Incorrect first byte.")},
        {"second data byte 0x80", Song(0, 96, {Cat({{0x00, 0x90, 0x3C, 0x80}, eot})}),
         InFile("Track 0 Offset 4: Message second data byte problem.")},
        {"second data byte missing", Song(0, 96, {Bytes{0x00, 0x90, 0x3C}}),
         InFile("Track 0 Offset 3: Message second data byte problem.")},
        {"running status", Song(0, 96, {Cat({{0x00, 0x90, 0x3C, 0x40, 0x00, 0x3E, 0x40}, eot})}), ""},
        {"data byte before any status", Song(0, 96, {Cat({{0x00, 0x3C, 0x40}, eot})}), ""},
        {"data byte before any status, second bad", Song(0, 96, {Cat({{0x00, 0x3C, 0x90}, eot})}),
         InFile("Track 0 Offset 3: Message second data byte problem.")},
        {"first data byte missing", Song(0, 96, {Bytes{0x00, 0x90}}),
         InFile("Track 0 Offset 2: Message first data byte problem.")},
        {"first data byte is a status", Song(0, 96, {Cat({{0x00, 0x90, 0x90, 0x40}, eot})}),
         InFile("Track 0 Offset 3: Message first data byte problem.")},
        {"program change and channel pressure have one data byte",
         Song(0, 96, {Cat({{0x00, 0xC3, 0x05, 0x00, 0xD3, 0x40, 0x00, 0x41}, eot})}), ""},
        {"pitch bend has two", Song(0, 96, {Cat({{0x00, 0xE0, 0x00, 0x80}, eot})}),
         InFile("Track 0 Offset 4: Message second data byte problem.")},
        {"five-byte delta", Song(0, 96, {Cat({{0x8F, 0xFF, 0xFF, 0xFF, 0x7F}, eot})}),
         InFile("Track 0 Offset 5: Delta-time problem.")},
        {"small five-byte delta", Song(0, 96, {Cat({{0x80, 0x80, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00}})}), ""},
        {"delta cut short", Song(0, 96, {Bytes{0x81, 0x80}}), InFile("Track 0 Offset 2: Delta-time problem.")},
        {"tick sum overflows",
         Song(0, 96, {Cat({{0x83, 0xFF, 0xFF, 0xFF, 0x7F, 0xC0, 0x00}, {0x83, 0xFF, 0xFF, 0xFF, 0x7F, 0xC0, 0x00},
                           {0x83, 0xFF, 0xFF, 0xFF, 0x7F, 0xC0, 0x00}, eot})}),
         InFile("Track 0 Offset 19: Total ticks can't fit in integer.")},
        {"first byte missing", Song(0, 96, {Bytes{0x00}}), InFile("Track 0 Offset 1: First byte problem.")},
        {"meta type missing", Song(0, 96, {Bytes{0x00, 0xFF}}), InFile("Track 0 Offset 2: Second byte problem on meta-event.")},
        {"text meta of 200 bytes", Song(0, 96, {Cat({{0x00, 0xFF, 0x01, 0x81, 0x48}, Repeat('a', 200), eot})}), ""},
        {"cue point of 200 bytes", Song(0, 96, {Cat({{0x00, 0xFF, 0x07, 0x81, 0x48}, Repeat('a', 200), eot})}), ""},
        {"text meta length missing", Song(0, 96, {Bytes{0x00, 0xFF, 0x01}}),
         InFile("Track 0 Offset 3: Variable-length problem on meta-event.")},
        {"sequencer meta length cut", Song(0, 96, {Bytes{0x00, 0xFF, 0x7F, 0x81}}),
         InFile("Track 0 Offset 4: Variable-length problem on meta-event.")},
        {"cue point length missing", Song(0, 96, {Bytes{0x00, 0xFF, 0x07}}),
         InFile("Track 0 Offset 3: Length problem on meta-event.")},
        {"text meta data short", Song(0, 96, {Bytes{0x00, 0xFF, 0x06, 0x05, 'a', 'b'}}),
         InFile("Track 0 Offset 6: Variable-length data on meta-event.")},
        {"time signature data short", Song(0, 96, {Bytes{0x00, 0xFF, 0x58, 0x04, 0x04, 0x02}}),
         InFile("Track 0 Offset 6: Data problem on meta-event.")},
        {"tempo data short", Song(0, 96, {Bytes{0x00, 0xFF, 0x51, 0x03, 0x07}}),
         InFile("Track 0 Offset 5: Data problem on meta-event.")},
        {"SysEx length missing", Song(0, 96, {Bytes{0x00, 0xF0}}),
         InFile("Track 0 Offset 2: Variable-length problem on SysEx message.")},
        {"SysEx continuation length cut", Song(0, 96, {Bytes{0x00, 0xF7, 0x83}}),
         InFile("Track 0 Offset 3: Variable-length problem on SysEx message.")},
        {"SysEx data short", Song(0, 96, {Bytes{0x00, 0xF0, 0x03, 0x7E, 0x7F}}),
         InFile("Track 0 Offset 5 Variable-Length data on SysEx message.")},
        {"SysEx then events", Song(0, 96, {Cat({{0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7}, kOneNote})}), ""},
        {"bytes after End of Track are not examined", Song(0, 96, {Cat({eot, {0xF4, 0xFF}})}), ""},
        {"End of Track without its length byte", Song(0, 96, {Bytes{0x00, 0xFF, 0x2F}}), ""},
        {"a sound track after a bad one is not reached", Song(1, 96, {Bytes{0x00, 0xF9}, kOneNote}),
         InFile("Track 0 Offset 2: Incorrect first byte.")},
    };
}

TEST(MidiFile, EveryCaseGivesItsText) {
    for (const FileCase& c : FileCases()) {
        SCOPED_TRACE(c.name);
        // For an entry with an empty text this asserts that the file loads; the overload used here
        // frees the song again.
        EXPECT_EQ(c.error, Load(c.bytes));
    }
}

TEST(MidiFile, FailedLoadLeavesNothingAllocated) {
    for (const FileCase& c : FileCases()) {
        // A file that loads owns its tracks, so it would rightly raise the count.
        if (c.error.empty()) continue;
        SCOPED_TRACE(c.name);
        WriteFile(kFile, c.bytes);
        MidiSong song{};
        // Taken after the file is written and just before the load, so that nothing but
        // LoadMidiFile can change the count in between.
        const long before = LiveAllocations();
        const char* error = LoadMidiFile(kFile, song);
        // Read before the EXPECT lines, because the test framework may allocate for itself while
        // it evaluates or reports them.
        const long after = LiveAllocations();
        EXPECT_NE(nullptr, error);
        EXPECT_EQ(before, after);
        // The caller must not be left with a pointer to tracks that were already freed.
        EXPECT_EQ(nullptr, song.tracks);
    }
}

// The length has to be compared with what is left of the file before a buffer is requested.
// Allocating first and failing on the read would give the same error text, so only the largest
// request tells the two apart.
TEST(MidiFile, ATrackLengthPastTheEndAllocatesNothingForIt) {
    // 22 bytes: the header chunk and a track chunk header announcing 1 GiB.
    const Bytes tiny = Cat({Header(0, 1, 96), {'M', 'T', 'r', 'k'}, Be32(0x40000000u)});
    ASSERT_EQ(22u, tiny.size());
    // Earlier tests may have asked for larger blocks, and the maximum only grows until it is
    // reset.
    ResetLargestAllocation();
    EXPECT_EQ("Error encountered when reading track chunk.", Load(tiny));
    // The limit leaves room for the small allocations made by Load itself, including those for
    // writing the file, yet is far below the announced 1 GiB.
    EXPECT_GT(1024u, LargestAllocation());
}

// Each track chunk takes at least 8 bytes for its tag and length, so 32767 of them need 262136
// bytes or more. A file this small cannot hold them, and that can be known before the table is
// allocated.
TEST(MidiFile, ATrackCountBeyondWhatTheFileHoldsAllocatesNoTableForIt) {
    // 30 bytes: the header chunk announcing 32767 tracks, then one empty track chunk;
    // the table of 32767 tracks would take some 800 KB.
    const Bytes tiny = Cat({Header(1, 32767, 96), {'M', 'T', 'r', 'k'}, Be32(4), {0x00, 0xFF, 0x2F, 0x00}});
    ResetLargestAllocation();
    EXPECT_EQ("Error encountered when reading track chunk.", Load(tiny));
    EXPECT_GT(1024u, LargestAllocation());
}

TEST(MidiFile, SuccessfulLoadIsReleasedByFreeTracks) {
    WriteFile(kFile, Song(1, 96, {kOneNote, kOneNote, kOneNote}));
    MidiSong song{};
    // The baseline follows the writing of the file, so the difference below belongs to the loader
    // alone.
    const long before = LiveAllocations();
    ASSERT_EQ(nullptr, LoadMidiFile(kFile, song));
    EXPECT_EQ(before + 4, LiveAllocations());  // the array and three buffers
    FreeTracks(song);
    EXPECT_EQ(before, LiveAllocations());
}

// A file refused for its header must fail before the loader touches song.tracks. Format 2 is such
// a case: its chunks are sound, but the format is not supported.
TEST(MidiFile, RefusedHeaderLeavesTheCallersTracksAlone) {
    // The array lives on the stack, so the loader may neither free it nor replace the pointer to
    // it.
    MidiTrack mine[1] = {};
    MidiSong song{};
    song.tracks = mine;
    WriteFile(kFile, Song(2, 96, {kOneNote}));
    EXPECT_NE(nullptr, LoadMidiFile(kFile, song));
    EXPECT_EQ(mine, song.tracks);
}

// The result is wider than a byte, which keeps the value 0xFF (255) distinct from the -1 that
// marks the end. At the end the cursor stays put, so calling again cannot run past the buffer.
TEST(MidiFile, NextByteStopsAtTheEnd) {
    const unsigned char data[] = {0x00, 0xFF};
    const unsigned char* cursor = data;
    EXPECT_EQ(0x00, NextByte(cursor, data + 2));
    EXPECT_EQ(0xFF, NextByte(cursor, data + 2));
    EXPECT_EQ(-1, NextByte(cursor, data + 2));
    EXPECT_EQ(data + 2, cursor);
}

TEST(MidiFile, ReadVarLenValuesAndLimits) {
    struct Case {
        Bytes bytes;
        long value;
        // Checked for failures too: the cursor ends up after the bytes that were read, and the
        // offsets in the track errors depend on that.
        size_t consumed;
    };
    // Each byte adds seven bits, and a set top bit means another follows: 81 48 is 1 * 128 + 72 =
    // 200. A fifth byte is accepted only while the first four give a small enough value. 83 FF FF
    // FF gives 0x7FFFFF and passes, becoming 0x3FFFFFFF; 84 80 80 80 gives 0x800000 and is
    // refused, though the fifth byte has been consumed by then.
    const Case cases[] = {
        {{0x00}, 0, 1},
        {{0x7F, 0x55}, 0x7F, 1},
        {{0x81, 0x48}, 200, 2},
        {{0xFF, 0xFF, 0xFF, 0x7F}, 0x0FFFFFFF, 4},
        {{0x83, 0xFF, 0xFF, 0xFF, 0x7F}, 0x3FFFFFFF, 5},  // a fifth byte while the value stays small
        {{0x84, 0x80, 0x80, 0x80, 0x00}, -1, 5},          // too big before the fifth
        {{0x8F, 0xFF, 0xFF, 0xFF, 0x7F}, -1, 5},
        {{0x81}, -1, 1},
        {{}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // For the empty case data() may be null, but the start and the end are then equal, so the
        // reader has nothing to dereference.
        const unsigned char* cursor = c.bytes.data();
        EXPECT_EQ(c.value, ReadVarLen(cursor, c.bytes.data() + c.bytes.size()));
        EXPECT_EQ(c.consumed, static_cast<size_t>(cursor - c.bytes.data()));
    }
}

}  // namespace
