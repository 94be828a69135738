/*
 * Pins down the byte format and the failures of Serializer and DeSerializer by writing a scratch
 * file and reading it back, or by planting bytes by hand. An integer takes four bytes, low byte
 * first; a string is its length as such an integer, then its characters with no terminator.
 * Failures surface as a TextError with a fixed text, except for refused lengths, which raise
 * std::length_error. Some also leave a line in the log, which LogCapture collects. The tests share
 * one file name, so writers sit in inner scopes or temporaries that close the file before it is
 * read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/DeSerializer.h"
#include "persistence/Serializer.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace {

const char* const kPath = "stream_test.bin";

// Runs body and returns the text of the text error it raised ("" when none was raised).
template <typename Body>
std::string TextErrorOf(Body body) {
    // Only a TextError is turned into text. An exception of another type passes through to the
    // test, so it cannot be mistaken for an expected message.
    try {
        body();
    } catch (TextError e) {
        return e;
    }
    return "";
}

// Stream buffers that stand in for a failing disk.
class FailingSink : public std::streambuf {
public:
    explicit FailingSink(std::size_t accepted) : accepted(accepted) {}
    std::string taken;

protected:
    // No put area is ever set, so each character written arrives here. Returning eof refuses it,
    // and the stream then sets its badbit. With accepted at 4, the length of a string goes through
    // and its first character is refused.
    int_type overflow(int_type c) override {
        // An eof argument carries no character to store; any value other than eof reports success.
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        if (taken.size() >= accepted) return traits_type::eof();
        taken += traits_type::to_char_type(c);
        return c;
    }

private:
    std::size_t accepted;
};

class FailingSource : public std::streambuf {
public:
    explicit FailingSource(Bytes prefix) : prefix(std::move(prefix)) {
        // this-> is needed: the plain name means the parameter, which has already been moved from,
        // while the get area must point into the member that lives as long as the buffer.
        char* begin = reinterpret_cast<char*>(this->prefix.data());
        setg(begin, begin, begin + this->prefix.size());
    }

protected:
    // Reached once the prefix is used up. The standard read functions catch the exception and set
    // badbit, so the reader meets a bad stream and not an end of file.
    int_type underflow() override { throw std::runtime_error("device error"); }

private:
    Bytes prefix;
};

struct StreamTest : ::testing::Test {
    // Clears what an interrupted run may have left; when there is no file, remove merely fails.
    void SetUp() override { std::remove(kPath); }
    void TearDown() override { std::remove(kPath); }
};

TEST_F(StreamTest, WritesStringThenIntegerByteForByte) {
    {
        Serializer out(kPath);
        out.PutString("abc");
        out.PutInt(512);
    }
    // Length 3, the three letters, then 512 = 0x200 as 00 02 00 00.
    EXPECT_EQ((Bytes{0x03, 0, 0, 0, 0x61, 0x62, 0x63, 0x00, 0x02, 0, 0}), ReadFileBytes(kPath));
}

TEST_F(StreamTest, IntegersAreLittleEndianTwosComplement) {
    const struct {
        int value;
        Bytes bytes;
    } cases[] = {
        {0, {0, 0, 0, 0}},
        {1, {1, 0, 0, 0}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0x12345678, {0x78, 0x56, 0x34, 0x12}},
        {INT_MIN, {0, 0, 0, 0x80}},
        {INT_MAX, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        { Serializer(kPath).PutInt(c.value); }
        EXPECT_EQ(c.bytes, ReadFileBytes(kPath)) << c.value;
        DeSerializer in(kPath);
        EXPECT_EQ(c.value, in.GetInt());
    }
}

TEST_F(StreamTest, EmptyStringIsJustItsLength) {
    { Serializer(kPath).PutString(""); }
    EXPECT_EQ((Bytes{0, 0, 0, 0}), ReadFileBytes(kPath));
}

TEST_F(StreamTest, StringsKeepEveryByteUnconverted) {
    // The explicit count of 6 keeps the embedded zero, where the string would otherwise end after
    // the first letter.
    const std::string text("a\0\xE9\xFF\r\n", 6);
    {
        Serializer out(kPath);
        out.PutString(text);
        out.PutString("BRIXOLA2");
        out.PutInt(-7);
    }
    // 10 bytes for the first string, 12 for the second and 4 for the integer make 26. A text-mode
    // stream would put an extra \r before the \n and give 27.
    EXPECT_EQ(4u + 6 + 4 + 8 + 4, ReadFileBytes(kPath).size());
    DeSerializer in(kPath);
    EXPECT_EQ(text, in.GetString());
    EXPECT_EQ("BRIXOLA2", in.GetString());
    EXPECT_EQ(-7, in.GetInt());
    EXPECT_EQ("unexpected end of file", TextErrorOf([&] { in.GetInt(); }));
}

TEST_F(StreamTest, OpeningForOutputTruncatesAnExistingFile) {
    WriteFileBytes(kPath, Bytes(100, 0x55));
    { Serializer out(kPath); }
    // Opening the file shows that it exists, which an empty byte list alone might not.
    std::ifstream in(kPath, std::ios::binary);
    ASSERT_TRUE(in.is_open());
    EXPECT_TRUE(ReadFileBytes(kPath).empty());
}

TEST_F(StreamTest, OutputThatCannotBeCreatedRaisesAndLogsNothing) {
    LogCapture log;
    EXPECT_EQ("couldn't open file", TextErrorOf([] { Serializer("no_such_folder\\x.sav"); }));
    EXPECT_EQ(0, log.Lines());
}

TEST_F(StreamTest, InputThatCannotBeOpenedLogsThePathAndRaises) {
    LogCapture log;
    EXPECT_EQ("DeSerializer::DeSerializer: ERROR: couldn't open file",
              TextErrorOf([] { DeSerializer("missing_stream.sav"); }));
    EXPECT_TRUE(log.Contains("DeSerializer::DeSerializer: missing_stream.sav\n")) << log.Text();
}

TEST_F(StreamTest, ShortIntegerIsUnexpectedEndAndLogsNothing) {
    const Bytes cases[] = {{}, {0x01, 0x02}, {0x01, 0x02, 0x03}};
    for (const auto& bytes : cases) {
        LogCapture log;
        WriteFileBytes(kPath, bytes);
        DeSerializer in(kPath);
        EXPECT_EQ("unexpected end of file", TextErrorOf([&] { in.GetInt(); })) << bytes.size();
        EXPECT_EQ(0, log.Lines());
    }
}

TEST_F(StreamTest, ShortStringLengthRaisesTheIntegerError) {
    LogCapture log;
    // Two of the length's four bytes: the failure comes while the length is read, so GetString's
    // own log line must not appear.
    WriteFileBytes(kPath, {0x05, 0x00});
    DeSerializer in(kPath);
    EXPECT_EQ("unexpected end of file", TextErrorOf([&] { in.GetString(); }));
    EXPECT_FALSE(log.Contains("GetString"));
}

TEST_F(StreamTest, StringCutShortLogsAndRaisesEofFound) {
    LogCapture log;
    // The length promises five characters and the file holds two.
    WriteFileBytes(kPath, {0x05, 0, 0, 0, 'a', 'b'});
    DeSerializer in(kPath);
    EXPECT_EQ("EOF file found", TextErrorOf([&] { in.GetString(); }));
    EXPECT_TRUE(log.Contains("DeSerializer::GetString: eof()\n")) << log.Text();
}

TEST_F(StreamTest, LengthFarPastTheEndEndsAtTheEndOfTheFile) {
    // Lengths a damaged file may carry, up to one no 32-bit process could ever allocate.
    const Bytes lengths[] = {{0x00, 0x20, 0x00, 0x00},   // 8 KB: the end is met after the first piece
                             {0x00, 0x00, 0x00, 0x10},   // 256 MB
                             {0xFF, 0xFF, 0xFF, 0x7F}};  // 2 GB - 1
    for (const auto& length : lengths) {
        LogCapture log;
        Bytes bytes = length;
        // Fewer characters than the smallest length claimed, 0x2000 = 8192, so each case runs out
        // of file. Allocating the whole claimed length at once could raise std::bad_alloc instead,
        // which TextErrorOf does not catch.
        bytes.insert(bytes.end(), 5000, 'x');
        WriteFileBytes(kPath, bytes);
        DeSerializer in(kPath);
        EXPECT_EQ("EOF file found", TextErrorOf([&] { in.GetString(); })) << int(length[3]);
        EXPECT_TRUE(log.Contains("DeSerializer::GetString: eof()"));
    }
}

TEST_F(StreamTest, StringLongerThanOnePieceReadsWhole) {
    // With the "!" added this makes 10001 characters, the last one different from the rest, so a
    // lost tail shows.
    const std::string text(10000, 'q');
    { Serializer(kPath).PutString(text + "!"); }
    DeSerializer in(kPath);
    EXPECT_EQ(text + "!", in.GetString());
}

TEST_F(StreamTest, AllOnesLengthIsALengthErrorNotATextError) {
    // The length reads as -1, or as a huge count when unsigned. Only one character follows, so an
    // attempt to read the string would meet the end of the file and raise a TextError instead.
    WriteFileBytes(kPath, {0xFF, 0xFF, 0xFF, 0xFF, 'a'});
    DeSerializer in(kPath);
    bool lengthError = false;
    try {
        in.GetString();
    } catch (const std::length_error&) {
        lengthError = true;
    } catch (TextError) {
        FAIL() << "text error";
    }
    EXPECT_TRUE(lengthError);
}

TEST_F(StreamTest, ALengthAboveTheLongestAskedForIsRefusedUnread) {
    { Serializer(kPath).PutString("BRIXOLA2X"); }
    DeSerializer in(kPath);
    bool lengthError = false;
    try {
        // The stored length is 9, one above the limit. The limit itself is allowed, as the second
        // reader shows by asking for 9.
        in.GetString(8);
    } catch (const std::length_error&) {
        lengthError = true;
    }
    EXPECT_TRUE(lengthError);
    EXPECT_EQ(4, static_cast<int>(in.tellg()));  // no character was read
    DeSerializer again(kPath);
    EXPECT_EQ("BRIXOLA2X", again.GetString(9));
}

TEST_F(StreamTest, EmptyStringReadsNothingMore) {
    WriteFileBytes(kPath, {0, 0, 0, 0, 9, 0, 0, 0});
    DeSerializer in(kPath);
    EXPECT_EQ("", in.GetString());
    // tellg gives -1 on a failed stream, so 4 also shows that the empty read left the stream
    // usable.
    EXPECT_EQ(4, static_cast<int>(in.tellg()));
    EXPECT_EQ(9, in.GetInt());
}

TEST_F(StreamTest, ReadFailuresRaiseFileReadFailed) {
    WriteFileBytes(kPath, {});
    {
        LogCapture log;
        DeSerializer in(kPath);
        FailingSource device({0x01});
        // A file stream's own rdbuf() takes no argument and hides the base class setter, hence the
        // cast. The file is opened first so that the constructor succeeds; only later reads go to
        // the failing device.
        static_cast<std::istream&>(in).rdbuf(&device);
        EXPECT_EQ("file read failed", TextErrorOf([&] { in.GetInt(); }));
        EXPECT_EQ(0, log.Lines());
    }
    {
        LogCapture log;
        DeSerializer in(kPath);
        // The length arrives whole and one character of three follows before the device fails, so
        // the error falls inside the string and is logged.
        FailingSource device({0x03, 0, 0, 0, 'a'});
        static_cast<std::istream&>(in).rdbuf(&device);
        EXPECT_EQ("file read failed", TextErrorOf([&] { in.GetString(); }));
        EXPECT_TRUE(log.Contains("DeSerializer::GetString: bad()\n")) << log.Text();
    }
}

TEST_F(StreamTest, WriteFailuresRaiseFileWriteFailed) {
    // accepted bytes -> which write of PutString fails: its length, or its characters.
    for (std::size_t accepted : {0u, 4u}) {
        Serializer out(kPath);
        FailingSink disk(accepted);
        static_cast<std::ostream&>(out).rdbuf(&disk);
        EXPECT_EQ("file write failed", TextErrorOf([&] { out.PutString("abc"); })) << accepted;
        // The sink holds exactly what it accepted: nothing, or the four length bytes without any
        // character.
        EXPECT_EQ(accepted, disk.taken.size());
    }
    Serializer out(kPath);
    // Takes half of the integer, so a write that is only partly accepted must raise as well.
    FailingSink disk(2);
    static_cast<std::ostream&>(out).rdbuf(&disk);
    EXPECT_EQ("file write failed", TextErrorOf([&] { out.PutInt(1); }));
}

TEST_F(StreamTest, FullDiskRaisesFromTheFailingWrite) {
    // The host's /dev/full accepts the open and refuses every byte written.
    std::FILE* probe = std::fopen("Z:\\dev\\full", "wb");
    if (!probe) GTEST_SKIP() << "no full device on this host";
    std::fclose(probe);
    Serializer out("Z:\\dev\\full");
    // Four bytes would fit in the stream's buffer, so the error can only surface here if PutInt
    // pushes them out to the device. Left until the close in the destructor, it would go
    // unreported.
    EXPECT_EQ("file write failed", TextErrorOf([&] { out.PutInt(512); }));
}

TEST_F(StreamTest, FilesAreClosedWhenAnErrorUnwinds) {
    WriteFileBytes(kPath, {0x01, 0x02});
    {
        std::ifstream holder(kPath, std::ios::binary);
        // Shows that an open file cannot be removed here; without that, the successful removals
        // below would not prove that the streams were closed.
        ASSERT_NE(0, std::remove(kPath)) << "an open file should not be removable here";
    }
    EXPECT_EQ("unexpected end of file", TextErrorOf([] { DeSerializer(kPath).GetInt(); }));
    EXPECT_EQ(0, std::remove(kPath));

    EXPECT_EQ("text", TextErrorOf([] {
        Serializer out(kPath);
        out.PutInt(7);
        throw TextError("text");
    }));
    // The integer written before the throw is in the file, because unwinding destroyed the stream
    // and so flushed and closed it.
    EXPECT_EQ((Bytes{7, 0, 0, 0}), ReadFileBytes(kPath));
    EXPECT_EQ(0, std::remove(kPath));
}

}  // namespace
