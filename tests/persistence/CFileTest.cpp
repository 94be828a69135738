/*
 * Pins down how CFile reads, writes, seeks and closes, including the byte counts, positions and
 * last-error values it leaves behind. The fixture points the captured directory at the working
 * directory and makes two files afresh for each test, one of 100 known bytes and one empty. The
 * read tests run twice, through a file mapping and through a plain handle, while the seek and
 * write tests each use one mode. Contents are prepared and checked with standard streams, so a
 * mistake in CFile cannot hide itself.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/CFile.h"

namespace {

// Names are relative to the captured directory, here the test's working directory.
const char* const kHundred = "\\cfile_hundred.bin";
const char* const kEmpty = "\\cfile_empty.bin";

// Turns "\name" into ".\name", the same file that CFile reaches while the captured directory is
// ".".
std::string Local(const char* name) { return std::string(".") + name; }

void WriteBytes(const char* name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(Local(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A file that cannot be opened gives an empty vector, just like a file of no bytes.
std::vector<unsigned char> ReadBytes(const char* name) {
    std::ifstream in(Local(name), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The byte at offset i holds i + 1, so a value read back tells where it came from: offset 50 gives
// 51. Values repeat once n passes 256.
std::vector<unsigned char> Counting(int n) {
    std::vector<unsigned char> bytes(n);
    for (int i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(i + 1);
    return bytes;
}

struct CFileFixture : ::testing::Test {
    std::string savedDirectory;
    void SetUp() override {
        savedDirectory = currentDirectory();
        // The names begin with a backslash and are joined to this directory; it has to match the
        // "." in Local(), or CFile and the stream helpers would work on different files.
        currentDirectory() = ".";
        WriteBytes(kHundred, Counting(100));
        WriteBytes(kEmpty, {});
    }
    void TearDown() override {
        std::remove(Local(kHundred).c_str());
        std::remove(Local(kEmpty).c_str());
        currentDirectory() = savedDirectory;
    }
};

// Both read paths must hand out the same bytes.
struct ReadMode : CFileFixture, ::testing::WithParamInterface<bool> {};

TEST_P(ReadMode, ReadsFromTheCurrentPositionAndAdvances) {
    CFile file(GetParam());
    ASSERT_TRUE(file.OpenRead(kHundred));
    EXPECT_EQ(100, file.GetSize());
    EXPECT_EQ(0, file.GetPosition());
    unsigned char buffer[10] = {};
    int32_t got = -1;
    EXPECT_TRUE(file.Read(buffer, 4, &got));
    EXPECT_EQ(4, got);
    // The jump leaves a gap after the first four bytes, so the second read shows that it starts at
    // the new position: offsets 50 to 55 hold 51 to 56, and the position ends at 56.
    EXPECT_TRUE(file.Seek(50, 0));
    EXPECT_TRUE(file.Read(buffer + 4, 6, &got));
    EXPECT_EQ(6, got);
    EXPECT_EQ(56, file.GetPosition());
    const unsigned char expected[10] = {1, 2, 3, 4, 51, 52, 53, 54, 55, 56};
    EXPECT_EQ(0, std::memcmp(expected, buffer, 10));
    EXPECT_TRUE(file.Close());
}

TEST_P(ReadMode, ReadAtTheEndGivesNothing) {
    CFile file(GetParam());
    ASSERT_TRUE(file.OpenRead(kHundred));
    ASSERT_TRUE(file.Seek(0, 2));
    // A filler that would show a stray write: a read that gives nothing must leave the caller's
    // buffer alone while still setting the count to 0.
    unsigned char byte = 0xAA;
    int32_t got = -1;
    EXPECT_FALSE(file.Read(&byte, 1, &got));
    EXPECT_EQ(0, got);
    EXPECT_EQ(0xAA, byte);
    EXPECT_EQ(100, file.GetPosition());
    file.Close();
}

TEST_P(ReadMode, NegativeCountIsRefused) {
    CFile file(GetParam());
    ASSERT_TRUE(file.OpenRead(kHundred));
    unsigned char byte = 0xAA;
    int32_t got = -1;
    // Cleared first, so the code checked below must have been set by this Read and not by an
    // earlier call.
    SetLastError(0);
    EXPECT_FALSE(file.Read(&byte, -1, &got));
    EXPECT_EQ(0, got);
    EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
    EXPECT_EQ(0xAA, byte);
    EXPECT_EQ(0, file.GetPosition());
    file.Close();
}

TEST_P(ReadMode, MissingFileDoesNotOpen) {
    CFile file(GetParam());
    EXPECT_FALSE(file.OpenRead("\\no_such_file.bin"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
    EXPECT_EQ(0, file.GetSize());
    // Closing after a failed open still reports success, so callers need not remember whether the
    // open worked.
    EXPECT_TRUE(file.Close());
}

INSTANTIATE_TEST_SUITE_P(MappedAndHandle, ReadMode, ::testing::Bool());

// A read of 20 bytes at 90 of 100 gives the last 10 either way; the mapped path says
// the request was too long, the handle path passes it on unclipped and succeeds.
TEST_F(CFileFixture, ReadPastTheEndGivesTheRest) {
    const struct {
        bool useMapping;
        bool result;
        DWORD error;
    } cases[] = {{true, false, ERROR_INVALID_PARAMETER}, {false, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.useMapping ? "mapped" : "handle");
        CFile file(c.useMapping);
        ASSERT_TRUE(file.OpenRead(kHundred));
        ASSERT_TRUE(file.Seek(90, 0));
        std::vector<unsigned char> buffer(20, 0xEE);
        int32_t got = -1;
        SetLastError(0);
        EXPECT_EQ(c.result, file.Read(buffer.data(), 20, &got));
        EXPECT_EQ(10, got);
        EXPECT_EQ(c.error, GetLastError());
        EXPECT_EQ(100, file.GetPosition());
        EXPECT_EQ(91, buffer[0]);
        EXPECT_EQ(100, buffer[9]);
        EXPECT_EQ(0xEE, buffer[10]);  // nothing beyond the file's end is written
        file.Close();
    }
}

// Windows refuses to map a file of zero length, so the mapped mode has to treat an empty file as
// open with nothing to read instead of passing that refusal on.
TEST_F(CFileFixture, EmptyMappedFileOpensAndReadsNothing) {
    CFile file(true);
    ASSERT_TRUE(file.OpenRead(kEmpty));
    EXPECT_EQ(0, file.GetSize());
    unsigned char byte = 0;
    int32_t got = -1;
    EXPECT_FALSE(file.Read(&byte, 1, &got));
    EXPECT_EQ(0, got);
    EXPECT_TRUE(file.Close());
}

// One seek: go to start, then apply offset from origin (0 the beginning, 1 the current position, 2
// the end), and expect this position and result.
struct SeekCase {
    int32_t start;
    int32_t offset;
    int origin;
    int32_t position;
    bool result;
};

TEST_F(CFileFixture, SeekTakesTheTargetOrClampsWithError87) {
    // An out-of-range target fails but still moves to the nearer end. From 40, offset -41 gives
    // -1, so the position becomes 0; offset -5 from the end gives 100 + 5 = 105, so it becomes
    // 100. The INT32_MAX and INT32_MIN rows would wrap around in 32-bit arithmetic and land at the
    // wrong end, so the sum has to be made without overflow.
    const SeekCase cases[] = {
        {0, 10, 2, 90, true},    // origin 2 counts back from the end
        {0, 0, 2, 100, true},    {0, -1, 0, 0, false},   {0, 100, 0, 100, true},
        {0, 101, 0, 100, false}, {40, 5, 1, 45, true},   {40, -41, 1, 0, false},
        {40, 61, 1, 100, false}, {0, -5, 2, 100, false}, {0, 101, 2, 0, false},
        {50, INT32_MAX, 1, 100, false},                  {50, INT32_MIN, 2, 100, false},
    };
    CFile file(true);
    ASSERT_TRUE(file.OpenRead(kHundred));
    for (const SeekCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " " << c.offset << " " << c.origin);
        ASSERT_TRUE(file.Seek(c.start, 0));
        SetLastError(0);
        EXPECT_EQ(c.result, file.Seek(c.offset, c.origin));
        EXPECT_EQ(c.position, file.GetPosition());
        EXPECT_EQ(c.result ? 0u : DWORD(ERROR_INVALID_PARAMETER), GetLastError());
    }
    file.Close();
}

TEST_F(CFileFixture, SeekWithAnUnknownOriginChangesNothing) {
    CFile file(true);
    ASSERT_TRUE(file.OpenRead(kHundred));
    ASSERT_TRUE(file.Seek(30, 0));
    // An arbitrary marker: finding it afterwards shows that this refusal, unlike a clamped seek,
    // leaves the last error alone.
    SetLastError(1234);
    EXPECT_FALSE(file.Seek(5, 3));
    EXPECT_EQ(30, file.GetPosition());
    EXPECT_EQ(1234u, GetLastError());
    file.Close();
}

TEST_F(CFileFixture, CloseOfANeverOpenedFileSucceedsAndClearsTheError) {
    CFile file(true);
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(0u, GetLastError());
}

TEST_F(CFileFixture, CloseReleasesTheFileAndResets) {
    CFile file(true);
    ASSERT_TRUE(file.OpenRead(kHundred));
    ASSERT_TRUE(file.Seek(20, 0));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(0u, GetLastError());
    EXPECT_EQ(0, file.GetSize());
    EXPECT_EQ(0, file.GetPosition());
    // Nothing holds the file any more, so it can be deleted.
    EXPECT_NE(0, DeleteFileA(Local(kHundred).c_str()));
}

TEST_F(CFileFixture, OpenWriteTruncatesAndWritingLeavesTheSizeAlone) {
    // Asking for mapping concerns reading; a file opened with OpenWrite takes writes in this mode
    // too.
    CFile file(true);
    ASSERT_TRUE(file.OpenWrite(kHundred));
    const unsigned char bytes[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    int32_t put = -1;
    EXPECT_TRUE(file.Write(bytes, 8, &put));
    EXPECT_EQ(8, put);
    EXPECT_EQ(8, file.GetPosition());
    EXPECT_EQ(0, file.GetSize());
    EXPECT_TRUE(file.Close());
    // Comparing the whole file also proves the truncation, since any of the old 100 bytes left
    // behind would make it longer than 8.
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 8), ReadBytes(kHundred));
}

TEST_F(CFileFixture, WriteFollowsTheSeekPosition) {
    CFile file(true);
    ASSERT_TRUE(file.OpenWrite(kHundred));
    const unsigned char bytes[4] = {1, 2, 3, 4};
    ASSERT_TRUE(file.Write(bytes, 4));
    // Size stays 0 after writing, so a seek can only go back to the start.
    EXPECT_TRUE(file.Seek(0, 0));
    const unsigned char first = 0x77;
    ASSERT_TRUE(file.Write(&first, 1));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ((std::vector<unsigned char>{0x77, 2, 3, 4}), ReadBytes(kHundred));
}

// The file was opened for reading through a mapping, so a write must fail, report 0 bytes, keep
// the position and leave the contents as they were.
TEST_F(CFileFixture, WriteOnAMappedFileWritesNothing) {
    CFile file(true);
    ASSERT_TRUE(file.OpenRead(kHundred));
    const unsigned char bytes[4] = {0, 0, 0, 0};
    int32_t put = -1;
    EXPECT_FALSE(file.Write(bytes, 4, &put));
    EXPECT_EQ(0, put);
    EXPECT_EQ(0, file.GetPosition());
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Counting(100), ReadBytes(kHundred));
}

TEST_F(CFileFixture, WriteWithANegativeCountIsRefused) {
    CFile file(true);
    ASSERT_TRUE(file.OpenWrite(kHundred));
    const unsigned char byte = 1;
    int32_t put = -1;
    EXPECT_FALSE(file.Write(&byte, -1, &put));
    EXPECT_EQ(0, put);
    EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
    EXPECT_EQ(0, file.GetPosition());
    EXPECT_TRUE(file.Close());
    // OpenWrite had already cut the file to nothing, and the refused write added nothing.
    EXPECT_TRUE(ReadBytes(kHundred).empty());
}

TEST_F(CFileFixture, WriteOnAClosedFileFails) {
    CFile file(false);
    const unsigned char byte = 1;
    int32_t put = -1;
    EXPECT_FALSE(file.Write(&byte, 1, &put));
    EXPECT_EQ(0, put);
}

}  // namespace
