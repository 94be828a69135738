#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "persistence/CInitialization.h"
#include "persistence/Serializer.h"
#include "persistence/SafeReplace.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace {

Bytes OptionsFile(const std::string& header, int version, int showDirections) {
    Bytes bytes;
    AppendString(bytes, header);
    AppendInt(bytes, version);
    AppendInt(bytes, showDirections);
    return bytes;
}

const Bytes kFirstRun = {0x08, 0, 0, 0, 'P', 'U', 'Z', 'L', 'O', 'P', 'T', 'N',
                         0x00, 0x02, 0, 0, 0x01, 0, 0, 0};

struct CInitializationTest : ::testing::Test {
    ScratchFolder folder{"options"};
    std::string file = folder / "options2.dta";
    CInitialization options;  // a fresh instance: showDirections is 1 again
};

TEST_F(CInitializationTest, FirstRunWritesTheFreshFile) {
    LogCapture log;
    options.SetDirectory(folder.Path());
    EXPECT_EQ(folder.Path() + "\\options2.dta", CInitialization::optionsPath);
    EXPECT_EQ(1, CInitialization::showDirections);
    EXPECT_EQ(kFirstRun, ReadFileBytes(file));
    EXPECT_EQ(kFirstRun, OptionsFile("PUZLOPTN", 512, 1));
    EXPECT_TRUE(log.Contains("DeSerializer::DeSerializer: " + file));
}

TEST_F(CInitializationTest, AGoodFileIsReadAndLeftAsItIs) {
    for (int stored : {0, 1, 7, -1}) {
        const Bytes bytes = OptionsFile("PUZLOPTN", 512, stored);
        WriteFileBytes(file, bytes);
        CInitialization::showDirections = 1;
        options.SetDirectory(folder.Path());
        EXPECT_EQ(stored, CInitialization::showDirections);
        EXPECT_EQ(bytes, ReadFileBytes(file)) << stored;
    }
}

TEST_F(CInitializationTest, AnyNonZeroLastItemStillShowsAndThenSavesZero) {
    WriteFileBytes(file, OptionsFile("PUZLOPTN", 512, 7));
    options.SetDirectory(folder.Path());
    ASSERT_NE(0, CInitialization::showDirections);
    // What the first board paint does after showing the directions.
    CInitialization::showDirections = 0;
    options.Save();
    EXPECT_EQ(OptionsFile("PUZLOPTN", 512, 0), ReadFileBytes(file));
}

TEST_F(CInitializationTest, AnUnusableFileIsLoggedAndRewrittenWithTheValueHeld) {
    Bytes hugeLength = {0xFF, 0xFF, 0xFF, 0xFF};
    Bytes cutInFlag = OptionsFile("PUZLOPTN", 512, 0);
    cutInFlag.resize(18);
    const struct {
        const char* what;
        Bytes bytes;
        const char* logged;  // null: nothing of ours expected
    } cases[] = {
        {"version 513", OptionsFile("PUZLOPTN", 513, 0), "file version number is wrong"},
        {"version 511", OptionsFile("PUZLOPTN", 511, 0), "file version number is wrong"},
        {"nine-character header", OptionsFile("PUZLOPTNX", 512, 0), "file text is wrong"},
        {"same length, other text", OptionsFile("PUZLOPTM", 512, 0), "file text is wrong"},
        {"other file's header", OptionsFile("BRIXOLA2", 512, 0), "file text is wrong"},
        {"empty", {}, nullptr},
        {"cut inside the flag", cutInFlag, nullptr},
        {"string length beyond any file", hugeLength, nullptr},
    };
    for (const auto& c : cases) {
        LogCapture log;
        WriteFileBytes(file, c.bytes);
        // The value before loading is what gets written: 1 as on a first run, and 0 as
        // after the directions were shown earlier in this run.
        for (int held : {1, 0}) {
            WriteFileBytes(file, c.bytes);
            CInitialization::showDirections = held;
            options.SetDirectory(folder.Path());
            EXPECT_EQ(held, CInitialization::showDirections) << c.what;
            EXPECT_EQ(OptionsFile("PUZLOPTN", 512, held), ReadFileBytes(file)) << c.what;
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(std::string("CInitialization::DeSerialize: ") + c.logged)) << c.what;
        } else {
            EXPECT_FALSE(log.Contains("CInitialization::DeSerialize")) << c.what;
        }
    }
}

TEST_F(CInitializationTest, TrailingBytesAfterTheFlagAreIgnored) {
    Bytes bytes = OptionsFile("PUZLOPTN", 512, 0);
    bytes.push_back(0x55);
    WriteFileBytes(file, bytes);
    options.SetDirectory(folder.Path());
    EXPECT_EQ(0, CInitialization::showDirections);
    EXPECT_EQ(bytes, ReadFileBytes(file));
}

// Fails after writing the first `items` items, as a disk that fills up would.
class FailingOptions : public CInitialization {
public:
    explicit FailingOptions(int items) : items(items) {}
    void Serialize(Serializer& out) override {
        if (items > 0) out.PutString(headerText);
        if (items > 1) out.PutInt(optionsVersion);
        throw TextError("file write failed");
    }

private:
    int items;
};

TEST_F(CInitializationTest, ASaveThatFailsPartWayKeepsThePreviousFile) {
    const Bytes previous = OptionsFile("PUZLOPTN", 512, 1);
    for (int items = 0; items < 3; ++items) {
        WriteFileBytes(file, previous);
        FailingOptions failing(items);
        failing.SetDirectory(folder.Path());
        CInitialization::showDirections = 0;
        failing.Save();
        EXPECT_EQ(previous, ReadFileBytes(file)) << items;
        EXPECT_FALSE(FileExists(TempPathFor(file))) << items;
        // The run goes on with what it holds, so the directions are not shown twice.
        EXPECT_EQ(0, CInitialization::showDirections);
    }
}

TEST_F(CInitializationTest, AMissingDirectoryIsNoCrashAndWritesNothing) {
    options.SetDirectory(folder / "gone");
    EXPECT_EQ(1, CInitialization::showDirections);
    EXPECT_FALSE(FileExists(folder / "gone\\options2.dta"));
}

TEST_F(CInitializationTest, ATemporaryLeftByACrashIsIgnoredAndRemoved) {
    WriteFileBytes(file, OptionsFile("PUZLOPTN", 512, 0));
    WriteFileBytes(TempPathFor(file), OptionsFile("PUZLOPTN", 512, 1));
    options.SetDirectory(folder.Path());
    EXPECT_EQ(0, CInitialization::showDirections);
    EXPECT_FALSE(FileExists(TempPathFor(file)));
    EXPECT_EQ(OptionsFile("PUZLOPTN", 512, 0), ReadFileBytes(file));
}

TEST(CInitializationInstance, IsOneObjectMadeOnFirstUse) {
    CInitialization* first = CInitialization::Instance();
    EXPECT_NE(nullptr, first);
    EXPECT_EQ(first, CInitialization::Instance());
}

}  // namespace
