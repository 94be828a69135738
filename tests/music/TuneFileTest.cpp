// The generated tune, read by a small checker that applies the loader's rules (header,
// track chunks, every event of every track up to End of Track), then looked at as music.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/ContentFiles.h"

namespace {

struct NoteOn {
    int tick, channel, key;
};

struct TrackInfo {
    int endTick = -1;
    std::vector<NoteOn> notes;
    int unmatchedOffs = 0;
    std::set<int> programChannels;
    bool tempo = false;
};

struct Song {
    int format = -1, trackCount = 0, division = 0;
    std::vector<TrackInfo> tracks;
    std::string problem;
};

int ReadVarLen(const Bytes& d, size_t& pos, size_t end) {
    long value = 0;
    for (;;) {
        if (pos >= end || value > 0x7FFFFF) return -1;
        const int byte = d[pos++];
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) return int(value);
    }
}

uint32_t Be(const Bytes& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | b[at + i];
    return v;
}

std::string CheckTrack(const Bytes& d, size_t pos, size_t end, TrackInfo& info) {
    long ticks = 0;
    int running = 0;
    std::map<std::pair<int, int>, int> open;
    for (;;) {
        const int delta = ReadVarLen(d, pos, end);
        if (delta < 0) return "Delta-time problem.";
        ticks += delta;
        if (ticks > 0x7FFFFFFF) return "Total ticks can't fit in integer.";
        if (pos >= end) return "First byte problem.";
        const int b = d[pos++];
        if (b == 0xFF) {
            if (pos >= end) return "Second byte problem on meta-event.";
            const int type = d[pos++];
            if (type == 0x2F) {
                info.endTick = int(ticks);
                for (auto& o : open)
                    if (o.second) return "note still sounding at End of Track";
                return "";
            }
            const int n = ReadVarLen(d, pos, end);
            if (n < 0) return "Length problem on meta-event.";
            if (pos + n > end) return "Data problem on meta-event.";
            if (type == 0x51) info.tempo = n == 3;
            pos += n;
        } else if (b == 0xF0 || b == 0xF7) {
            const int n = ReadVarLen(d, pos, end);
            if (n < 0) return "Variable-length problem on SysEx message.";
            if (pos + n > end) return "Variable-Length data on SysEx message.";
            pos += n;
        } else if (b >= 0xF1) {
            return "Incorrect first byte.";
        } else {
            int first;
            if (b >= 0x80) {
                if (pos >= end || d[pos] >= 0x80) return "Message first data byte problem.";
                running = b;
                first = d[pos++];
            } else {
                first = b;
            }
            const int kind = running & 0xF0, channel = running & 0x0F;
            int second = 0;
            if (kind != 0xC0 && kind != 0xD0) {
                if (pos >= end || d[pos] >= 0x80) return "Message second data byte problem.";
                second = d[pos++];
            }
            if (kind == 0xC0) info.programChannels.insert(channel);
            if (kind == 0x90 && second > 0) {
                info.notes.push_back({int(ticks), channel, first});
                ++open[{channel, first}];
            } else if (kind == 0x80 || (kind == 0x90 && second == 0)) {
                if (open[{channel, first}] == 0) ++info.unmatchedOffs;
                else --open[{channel, first}];
            }
        }
    }
}

Song ReadSong(const Bytes& b) {
    Song s;
    size_t pos = 0;
    if (b.size() >= 20 && std::string(b.begin(), b.begin() + 4) == "RIFF") pos = 20;
    if (b.size() < pos + 14 || std::string(b.begin() + pos, b.begin() + pos + 4) != "MThd" || Be(b, pos + 4, 4) != 6) {
        s.problem = "header chunk";
        return s;
    }
    s.format = int(Be(b, pos + 8, 2));
    s.trackCount = int(Be(b, pos + 10, 2));
    s.division = int(int16_t(Be(b, pos + 12, 2)));
    if (s.division <= 0) s.problem = "SMPTE or zero division";
    else if (s.format > 2 || (s.format == 0 && s.trackCount != 1)) s.problem = "inconsistent header";
    else if (s.format == 2) s.problem = "format 2";
    if (!s.problem.empty()) return s;
    pos += 14;
    for (int j = 0; j < s.trackCount; ++j) {
        if (b.size() < pos + 8 || std::string(b.begin() + pos, b.begin() + pos + 4) != "MTrk") {
            s.problem = "track chunk " + std::to_string(j);
            return s;
        }
        const size_t length = Be(b, pos + 4, 4);
        pos += 8;
        if (b.size() < pos + length) {
            s.problem = "short track " + std::to_string(j);
            return s;
        }
        TrackInfo info;
        const std::string problem = CheckTrack(b, pos, pos + length, info);
        if (!problem.empty()) {
            s.problem = "track " + std::to_string(j) + ": " + problem;
            return s;
        }
        s.tracks.push_back(info);
        pos += length;
    }
    return s;
}

}  // namespace

TEST(TuneFile, PassesEveryCheckOfTheLoader) {
    const Bytes bytes = ReadFileBytes(ContentPath("dist/Brixola2.mid"));
    ASSERT_FALSE(bytes.empty());
    const Song song = ReadSong(bytes);
    ASSERT_EQ("", song.problem);
    EXPECT_EQ(1, song.format);
    EXPECT_GE(song.trackCount, 4);
    for (const TrackInfo& t : song.tracks) EXPECT_EQ(0, t.unmatchedOffs);
}

// Melody, harmony, bass and drums on channel 10, a tempo, program changes; one to two
// minutes long; every track ends on the same bar line so the loop has no gap.
TEST(TuneFile, IsACompleteLoopingTune) {
    const Song song = ReadSong(ReadFileBytes(ContentPath("dist/Brixola2.mid")));
    ASSERT_EQ("", song.problem);
    bool tempo = false;
    std::set<int> channels, programs;
    int firstNote = 1 << 30;
    for (const TrackInfo& t : song.tracks) {
        tempo |= t.tempo;
        for (const NoteOn& n : t.notes) {
            channels.insert(n.channel);
            firstNote = std::min(firstNote, n.tick);
        }
        programs.insert(t.programChannels.begin(), t.programChannels.end());
        EXPECT_EQ(song.tracks[0].endTick, t.endTick);
    }
    EXPECT_TRUE(tempo);
    EXPECT_TRUE(channels.count(9)) << "percussion on channel 10";
    EXPECT_GE(channels.size(), 4u);
    EXPECT_GE(programs.size(), 3u);
    EXPECT_EQ(0, firstNote) << "the tune starts at once, so the loop does not pause";
    const int bar = 4 * song.division;
    EXPECT_EQ(0, song.tracks[0].endTick % bar);
    // The tempo event of the conductor track gives the length in seconds.
    const Bytes bytes = ReadFileBytes(ContentPath("dist/Brixola2.mid"));
    size_t at = 0;
    for (size_t i = 0; i + 5 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0x51 && bytes[i + 2] == 3) {
            at = i + 3;
            break;
        }
    ASSERT_NE(0u, at);
    const double usPerQuarter = Be(bytes, at, 3);
    const double seconds = song.tracks[0].endTick / double(song.division) * usPerQuarter / 1e6;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
}

// The checker itself refuses what the loader refuses.
TEST(TuneFile, CheckerRefusesBrokenFiles) {
    const Bytes header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
    auto file = [&](const Bytes& events) {
        Bytes b = header;
        const Bytes tag = {'M', 'T', 'r', 'k', 0, 0, 0, uint8_t(events.size())};
        b.insert(b.end(), tag.begin(), tag.end());
        b.insert(b.end(), events.begin(), events.end());
        return b;
    };
    EXPECT_EQ("", ReadSong(file({0, 0x90, 0x3C, 0x40, 0x10, 0x3C, 0, 0, 0xFF, 0x2F, 0})).problem);
    EXPECT_EQ("track 0: Delta-time problem.", ReadSong(file({0, 0x90, 0x3C, 0x40})).problem);
    EXPECT_EQ("track 0: Incorrect first byte.", ReadSong(file({0, 0xF4, 0, 0xFF, 0x2F, 0})).problem);
    EXPECT_EQ("track 0: Message second data byte problem.",
              ReadSong(file({0, 0x90, 0x3C, 0x80, 0, 0xFF, 0x2F, 0})).problem);
    EXPECT_EQ("track 0: Delta-time problem.", ReadSong(file({0x8F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0})).problem);
    Bytes twoTracks = file({0, 0xFF, 0x2F, 0});
    twoTracks[11] = 2;
    EXPECT_EQ("inconsistent header", ReadSong(twoTracks).problem);
}
