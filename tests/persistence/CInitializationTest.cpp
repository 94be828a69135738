/*
 * Checks how the options file is loaded, repaired and saved, byte for byte. SetDirectory settles
 * the path and loads the file; when the file is absent, unusable or has a damaged item, it also
 * writes a good one back. The values are static members shared by all instances, and building an
 * instance returns them to first run, which is how the tests imitate a new start of the game.
 * Expected files are assembled by small byte helpers, and the layout itself is held against one
 * literal file. The later tests make saving fail and check that the old file and the values in
 * memory both survive.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "persistence/CInitialization.h"
#include "persistence/Serializer.h"
#include "persistence/SafeReplace.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace {

// The 20 bytes of the header, the version and the directions flag, as earlier versions
// of the game wrote the whole file.
Bytes OptionsFile(const std::string& header, int version, int showDirections) {
    // The text carries a 4-byte length, so the sizes are 4 + 8 + 4 + 4 = 20 bytes for an
    // 8-character header. The integers are little-endian: version 512 is stored as 00 02 00 00.
    Bytes bytes;
    AppendString(bytes, header);
    AppendInt(bytes, version);
    AppendInt(bytes, showDirections);
    return bytes;
}

// Those, followed by the items of the tail.
Bytes WithTail(Bytes bytes, std::initializer_list<int> items) {
    for (int item : items) AppendInt(bytes, item);
    return bytes;
}

// What this game writes: the valid file of earlier versions, then every item it knows.
Bytes Written(int showDirections, int music, int page, int windowed = 0, int helpingHand = 0,
              int tapToCarry = 1, int childLock = 0, int musicVolume = 3, int soundVolume = 3,
              int bedtime = 0) {
    // The order here is the order in the file, and the loader counts these items from 1 after the
    // flag: music is item 1, bedtime item 9. The default arguments are the first-run values, so a
    // test names just the items it changes.
    return WithTail(OptionsFile("PUZLOPTN", 512, showDirections),
                    {music, page, windowed, helpingHand, tapToCarry, childLock, musicVolume, soundVolume,
                     bedtime});
}

// Appends raw bytes rather than whole integers, which lets a test end a file in the middle of an
// item.
Bytes Plus(Bytes bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

// Spelled out by hand, without the helpers, so that a mistake shared by the helpers and the game
// would still be noticed. It has 56 bytes: the 20 of the old file and nine items of 4.
const Bytes kFirstRun = {0x08, 0, 0, 0, 'P', 'U', 'Z', 'L', 'O', 'P', 'T', 'N', 0x00, 0x02, 0, 0,
                         0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x00, 0, 0, 0,
                         0x00, 0, 0, 0, 0x01, 0, 0, 0, 0x00, 0, 0, 0, 0x03, 0, 0, 0,
                         0x03, 0, 0, 0, 0x00, 0, 0, 0};

// The folder is declared before the path built from it, as members are initialized in order of
// declaration.
struct CInitializationTest : ::testing::Test {
    ScratchFolder folder{"options"};
    std::string file = folder / "options2.dta";
    CInitialization options;  // a fresh instance: the first-run values again
};

TEST_F(CInitializationTest, FirstRunWritesTheFreshFile) {
    LogCapture log;
    options.SetDirectory(folder.Path());
    EXPECT_EQ(folder.Path() + "\\options2.dta", CInitialization::optionsPath());
    EXPECT_EQ(1, CInitialization::showDirections);
    EXPECT_EQ(1, CInitialization::musicOn);
    EXPECT_EQ(1, CInitialization::lastPage);
    EXPECT_EQ(0, CInitialization::helpingHand);
    EXPECT_EQ(1, CInitialization::tapToCarry);
    EXPECT_EQ(0, CInitialization::childLock);
    EXPECT_EQ(kFirstRun, ReadFileBytes(file));
    // Ties Written() to the literal bytes, so the other tests can trust it for their expectations.
    EXPECT_EQ(kFirstRun, Written(1, 1, 1));
    // The first load does try to open the file, and the failed attempt is logged with its path
    // before the fresh file is written.
    EXPECT_TRUE(log.Contains("DeSerializer::DeSerializer: " + file));
}

TEST_F(CInitializationTest, AGoodFileIsReadAndLeftAsItIs) {
    // The flag has no range check: 7 and -1 come back as stored. A file that ends after the flag
    // is complete as well, so loading must not rewrite it in the longer form.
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
    // Saving writes the full form, so the 20-byte file grows to 56 bytes, with first-run values
    // for the items it never had.
    EXPECT_EQ(Written(0, 1, 1), ReadFileBytes(file));
}

TEST_F(CInitializationTest, AnUnusableFileIsLoggedAndRewrittenWithTheValueHeld) {
    // A length field with all bits set, and no text after it. The reader must reject it instead of
    // trying to allocate or read that much.
    Bytes hugeLength = {0xFF, 0xFF, 0xFF, 0xFF};
    Bytes cutInFlag = OptionsFile("PUZLOPTN", 512, 0);
    // 18 of 20 bytes leaves just two of the flag's four.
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
            // Needed for each held value, because the load before it replaced the damaged file
            // with a good one.
            WriteFileBytes(file, c.bytes);
            CInitialization::showDirections = held;
            options.SetDirectory(folder.Path());
            // The stored flag is 0 in the cases that reach it, yet a held 1 stays 1: nothing is
            // taken from a file whose header, version or flag cannot be accepted.
            EXPECT_EQ(held, CInitialization::showDirections) << c.what;
            EXPECT_EQ(Written(held, 1, 1), ReadFileBytes(file)) << c.what;
        }
        // Where no message of CInitialization is expected, the data ran out or the length was
        // impossible, so the failure arises in the stream reader and not in a check made by
        // DeSerialize.
        if (c.logged) {
            EXPECT_TRUE(log.Contains(std::string("CInitialization::DeSerialize: ") + c.logged)) << c.what;
        } else {
            EXPECT_FALSE(log.Contains("CInitialization::DeSerialize")) << c.what;
        }
    }
}

TEST_F(CInitializationTest, TheItemsAfterTheFlagComeBack) {
    const struct {
        int flag, music, page, windowed;
    } cases[] = {{0, 0, 13, 0}, {0, 1, 30, 1}, {1, 0, 1, 1}, {7, 1, 2, 0}, {0, 1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.flag << " " << c.music << " " << c.page << " " << c.windowed);
        // Written by one run, read by the next.
        CInitialization writer;
        // The path is set directly because SetDirectory would load whatever file the previous case
        // left. The values are assigned after the writer is built, since its construction resets
        // them.
        CInitialization::optionsPath() = file;
        CInitialization::showDirections = c.flag;
        CInitialization::musicOn = c.music;
        CInitialization::lastPage = c.page;
        CInitialization::windowed = c.windowed;
        writer.Save();
        EXPECT_EQ(Written(c.flag, c.music, c.page, c.windowed), ReadFileBytes(file));

        // Building the reader resets the shared values, so what the expectations see has come from
        // the file and not from the assignments above.
        CInitialization reader;
        reader.SetDirectory(folder.Path());
        EXPECT_EQ(c.flag, CInitialization::showDirections);
        EXPECT_EQ(c.music, CInitialization::musicOn);
        EXPECT_EQ(c.page, CInitialization::lastPage);
        EXPECT_EQ(c.windowed, CInitialization::windowed);
        // Reading a complete file must not change it.
        EXPECT_EQ(Written(c.flag, c.music, c.page, c.windowed), ReadFileBytes(file));
    }
}

TEST_F(CInitializationTest, AFileOfEarlierVersionsLoadsWithTheMissingItemsAtFirstRunAndStaysAsItIs) {
    const Bytes head = OptionsFile("PUZLOPTN", 512, 0);
    const struct {
        const char* what;
        Bytes bytes;
        int music, page;
    } cases[] = {
        {"the flag alone", head, 1, 1},
        {"the music switch alone", WithTail(head, {0}), 0, 1},
        {"music and page", WithTail(head, {0, 13}), 0, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(file, c.bytes);
        // Values left in memory must not fill the gaps: an item the file does not hold takes its
        // first-run value, so page 17 becomes 1 and windowed becomes 0. The music 7 is out of
        // range on purpose, to stand out if it survives.
        CInitialization::musicOn = 7;  // what a run before might have held
        CInitialization::lastPage = 17;
        CInitialization::windowed = 1;
        LogCapture log;
        options.SetDirectory(folder.Path());
        EXPECT_EQ(0, CInitialization::showDirections);
        EXPECT_EQ(c.music, CInitialization::musicOn);
        EXPECT_EQ(c.page, CInitialization::lastPage);
        EXPECT_EQ(0, CInitialization::windowed);
        // An end exactly between two items counts as an older file, not as damage, so there is
        // neither a rewrite nor a log line.
        EXPECT_EQ(c.bytes, ReadFileBytes(file));
        EXPECT_FALSE(log.Contains("CInitialization::DeSerialize"));
    }
}

TEST_F(CInitializationTest, EachDamagedItemTakesItsFirstRunValueAloneAndTheFileIsRewritten) {
    const Bytes head = OptionsFile("PUZLOPTN", 512, 0);
    Bytes withText = head;
    // As integers this reads 5 for the music, then the bytes 4D 55 53 49, which are 1230198093 and
    // far beyond page 30, then a lone byte. All three items fall back to first run.
    AppendString(withText, "MUSIC");  // 5, then "MUSI" as the page, "C" cut short
    // The loader reads on past a value out of range but has nothing more to read after a cut. With
    // {2, 13, 1} the music falls back to 1 while page 13 and windowed 1 are kept; with three bytes
    // of the page present, music 0 is kept and the page becomes 1.
    const struct {
        const char* what;
        Bytes bytes;
        int music, page, windowed;
        const char* logged;
    } cases[] = {
        {"one byte", Plus(head, {0x55}), 1, 1, 0, "item 1 after the flag is cut short"},
        {"cut inside the page", Plus(head, {0, 0, 0, 0, 13, 0, 0}), 0, 1, 0, "item 2 after the flag is cut short"},
        {"music 2", WithTail(head, {2, 13, 1}), 1, 13, 1, "item 1 after the flag is out of range (2)"},
        {"music -1", WithTail(head, {-1, 13}), 1, 13, 0, "item 1 after the flag is out of range (-1)"},
        {"page 0", WithTail(head, {0, 0, 1}), 0, 1, 1, "item 2 after the flag is out of range (0)"},
        {"page 31", WithTail(head, {0, 31}), 0, 1, 0, "item 2 after the flag is out of range (31)"},
        {"page -5", WithTail(head, {1, -5}), 1, 1, 0, "item 2 after the flag is out of range (-5)"},
        {"window 2", WithTail(head, {0, 13, 2}), 0, 13, 0, "item 3 after the flag is out of range (2)"},
        {"a stray byte after the page", Plus(WithTail(head, {0, 13}), {0x01}), 0, 13, 0,
         "item 3 after the flag is cut short"},
        {"a string", withText, 1, 1, 0, "item 1 after the flag is out of range (5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        WriteFileBytes(file, c.bytes);
        CInitialization::showDirections = 1;
        options.SetDirectory(folder.Path());
        EXPECT_EQ(0, CInitialization::showDirections);  // from the first 20 bytes
        EXPECT_EQ(c.music, CInitialization::musicOn);
        EXPECT_EQ(c.page, CInitialization::lastPage);
        EXPECT_EQ(c.windowed, CInitialization::windowed);
        // The repaired file holds all nine items, including those the damaged one did not reach.
        EXPECT_EQ(Written(0, c.music, c.page, c.windowed), ReadFileBytes(file));
        EXPECT_TRUE(log.Contains(std::string("CInitialization::DeSerialize: ") + c.logged));
        // The rewrite goes through a temporary file beside the real one, and none may remain once
        // it is done.
        EXPECT_FALSE(FileExists(TempPathFor(file)));
    }
}

TEST_F(CInitializationTest, TheItemsAfterTheWindowEachStandOrFallAlone) {
    const Bytes head = OptionsFile("PUZLOPTN", 512, 0);
    // Music 0, page 13, windowed 1, helping hand 1, tap 0, lock 1. The later cases extend this,
    // and most of these values differ from first run, so a fallback would show.
    const Bytes locked = WithTail(head, {0, 13, 1, 1, 0, 1});
    // Items 4 to 9: helping hand, tap to carry, child lock, music volume, sound volume, bedtime.
    const struct {
        const char* what;
        Bytes bytes;
        int items[6];
        const char* logged;  // null: the file is good and stays as it is
    } cases[] = {
        {"ending after the window item", WithTail(head, {0, 13, 1}), {0, 1, 0, 3, 3, 0}, nullptr},
        {"the helping hand alone", WithTail(head, {0, 13, 1, 1}), {1, 1, 0, 3, 3, 0}, nullptr},
        {"helping hand and tap", WithTail(head, {0, 13, 1, 1, 0}), {1, 0, 0, 3, 3, 0}, nullptr},
        {"ending after the lock", locked, {1, 0, 1, 3, 3, 0}, nullptr},
        {"helping hand 2", WithTail(head, {0, 13, 1, 2, 0, 1}), {0, 0, 1, 3, 3, 0},
         "item 4 after the flag is out of range (2)"},
        {"tap -1", WithTail(head, {0, 13, 1, 1, -1, 1}), {1, 1, 1, 3, 3, 0},
         "item 5 after the flag is out of range (-1)"},
        {"lock 5", WithTail(head, {0, 13, 1, 1, 0, 5}), {1, 0, 0, 3, 3, 0},
         "item 6 after the flag is out of range (5)"},
        {"tap cut short", Plus(WithTail(head, {0, 13, 1, 1}), {0}), {1, 1, 0, 3, 3, 0},
         "item 5 after the flag is cut short"},
        {"lock cut short", Plus(WithTail(head, {0, 13, 1, 1, 0}), {1, 0}), {1, 0, 0, 3, 3, 0},
         "item 6 after the flag is cut short"},
        {"the music volume alone", WithTail(locked, {1}), {1, 0, 1, 1, 3, 0}, nullptr},
        {"music and sounds", WithTail(locked, {0, 2}), {1, 0, 1, 0, 2, 0}, nullptr},
        {"volumes and bedtime", WithTail(locked, {2, 1, 20}), {1, 0, 1, 2, 1, 20}, nullptr},
        {"music 4", WithTail(locked, {4, 1, 30}), {1, 0, 1, 3, 1, 30}, "item 7 after the flag is out of range (4)"},
        {"sounds -1", WithTail(locked, {0, -1, 10}), {1, 0, 1, 0, 3, 10},
         "item 8 after the flag is out of range (-1)"},
        {"bedtime 31", WithTail(locked, {1, 0, 31}), {1, 0, 1, 1, 0, 0}, "item 9 after the flag is out of range (31)"},
        {"bedtime cut short", Plus(WithTail(locked, {1, 2}), {10, 0}), {1, 0, 1, 1, 2, 0},
         "item 9 after the flag is cut short"},
    };
    const int first = 3;  // tailItems' index of item 4
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(file, c.bytes);
        // What a run before might have held, in range but never the value expected: none of
        // it may survive the load.
        for (int i = 0; i < 6; ++i) {
            // The expected value is mirrored within the item's own range. For a volume from 0 to
            // 3, an expected 2 is preset to 0 + 3 - 2 = 1. The two would be equal just for the
            // exact middle of a range, so a new case must not expect bedtime 15.
            const CInitialization::TailItem& item = CInitialization::tailItems[first + i];
            *item.value = item.lowest + item.highest - c.items[i];
        }
        LogCapture log;
        options.SetDirectory(folder.Path());
        // Checked in all cases: damage to a later item must not disturb the three items before it.
        EXPECT_EQ(0, CInitialization::musicOn);
        EXPECT_EQ(13, CInitialization::lastPage);
        EXPECT_EQ(1, CInitialization::windowed);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(c.items[i], *CInitialization::tailItems[first + i].value) << "item " << 4 + i;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(std::string("CInitialization::DeSerialize: ") + c.logged));
            // A damaged file is written back complete, with the fallbacks in place of the bad
            // items.
            EXPECT_EQ(Written(0, 0, 13, 1, c.items[0], c.items[1], c.items[2], c.items[3], c.items[4], c.items[5]),
                      ReadFileBytes(file));
        } else {
            EXPECT_FALSE(log.Contains("CInitialization::DeSerialize"));
            EXPECT_EQ(c.bytes, ReadFileBytes(file));
        }
    }
}

TEST_F(CInitializationTest, BytesAfterTheLastKnownItemAreKeptWhenTheFileIsRewritten) {
    const Bytes known = Written(0, 0, 13, 1);
    // Lengths of 1, 4 and 11 bytes: the tail is kept as plain bytes and need not be a whole number
    // of integers. Since all nine known items were read before it, a short remainder is not
    // reported as an item cut short.
    const Bytes newer[] = {{0x01}, {9, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
    for (const Bytes& more : newer) {
        SCOPED_TRACE(more.size());
        WriteFileBytes(file, Plus(known, more));
        LogCapture log;
        options.SetDirectory(folder.Path());
        EXPECT_EQ(0, CInitialization::musicOn);
        EXPECT_EQ(13, CInitialization::lastPage);
        EXPECT_EQ(1, CInitialization::windowed);
        EXPECT_FALSE(log.Contains("CInitialization::DeSerialize"));
        // A setting changes and the file is written again: the newer bytes stay.
        CInitialization::lastPage = 4;
        options.Save();
        // The changed page lies before the unknown bytes, so the save has to write the known items
        // anew and then put the kept bytes behind them.
        EXPECT_EQ(Plus(Written(0, 0, 4, 1), more), ReadFileBytes(file));
    }
    // A fresh instance (a new run) forgets them.
    CInitialization fresh;
    // Otherwise the tail of one file would be appended to another file saved later in the same
    // process.
    EXPECT_TRUE(CInitialization::unknownTail.empty());
}

// Fails after writing the first `items` items, as a disk that fills up would.
class FailingOptions : public CInitialization {
public:
    explicit FailingOptions(int items) : items(items) {}
    // Each count adds one item: 0 throws before anything is written, 3 throws after the flag and 4
    // after the music. The items come in the real order, so the temporary file is a true beginning
    // of an options file.
    void Serialize(Serializer& out) override {
        if (items > 0) out.PutString(headerText);
        if (items > 1) out.PutInt(optionsVersion);
        if (items > 2) out.PutInt(showDirections);
        if (items > 3) out.PutInt(musicOn);
        // Save has to catch this itself; the test calls it without a handler, so an escaping
        // exception would fail the test.
        throw TextError("file write failed");
    }

private:
    int items;
};

TEST_F(CInitializationTest, ASaveThatFailsPartWayKeepsThePreviousFile) {
    // A complete, valid file, so the SetDirectory below just reads it and the failing Serialize is
    // not reached until Save.
    const Bytes previous = Written(1, 0, 4);
    for (int items = 0; items < 5; ++items) {
        WriteFileBytes(file, previous);
        FailingOptions failing(items);
        failing.SetDirectory(folder.Path());
        // The file says 1, so a flag of 0 in it would betray a partial save, and a flag of 1 in
        // memory would betray a reload.
        CInitialization::showDirections = 0;
        failing.Save();
        EXPECT_EQ(previous, ReadFileBytes(file)) << items;
        EXPECT_FALSE(FileExists(TempPathFor(file))) << items;
        // The run goes on with what it holds, so the directions are not shown twice.
        EXPECT_EQ(0, CInitialization::showDirections);
    }
}

// An options file that cannot be written (a folder in its place): the values hold for
// the run, the log says why, every save tries again, and the state can be read.
TEST_F(CInitializationTest, OptionsThatCannotBeSavedHoldForTheRunAndAreSavedOnceTheyCan) {
    LogCapture log;
    // A folder with the file's name can neither be read as options nor be replaced by a file, so
    // the very first load already ends in a failed save.
    ASSERT_TRUE(CreateDirectoryA(file.c_str(), nullptr));
    options.SetDirectory(folder.Path());
    EXPECT_TRUE(CInitialization::unsaved);
    EXPECT_TRUE(log.Contains("CInitialization::Save: " + file + ": replacing the file failed"));
    CInitialization::musicOn = 0;
    CInitialization::lastPage = 17;
    options.Save();
    EXPECT_TRUE(CInitialization::unsaved);
    EXPECT_EQ(0, CInitialization::musicOn);
    EXPECT_EQ(17, CInitialization::lastPage);

    // With the obstacle gone the same Save call succeeds and clears the unsaved mark; no new load
    // is needed.
    ASSERT_TRUE(RemoveDirectoryA(file.c_str()));
    options.Save();
    EXPECT_FALSE(CInitialization::unsaved);
    // The values set while saving was impossible are what reaches the file: music 0 and page 17,
    // with the flag still at its first-run 1.
    EXPECT_EQ(Written(1, 0, 17), ReadFileBytes(file));
}

TEST_F(CInitializationTest, AMissingDirectoryIsNoCrashAndWritesNothing) {
    // The folder is never created, so both the load and the save that follows it fail, and the
    // first-run values stay in use.
    options.SetDirectory(folder / "gone");
    EXPECT_EQ(1, CInitialization::showDirections);
    EXPECT_FALSE(FileExists(folder / "gone\\options2.dta"));
}

TEST_F(CInitializationTest, ATemporaryLeftByACrashIsIgnoredAndRemoved) {
    WriteFileBytes(file, OptionsFile("PUZLOPTN", 512, 0));
    // The two files differ in the flag, so the value loaded tells which was read: 0 is the real
    // file, 1 would be the temporary.
    WriteFileBytes(TempPathFor(file), OptionsFile("PUZLOPTN", 512, 1));
    options.SetDirectory(folder.Path());
    EXPECT_EQ(0, CInitialization::showDirections);
    EXPECT_FALSE(FileExists(TempPathFor(file)));
    // Removing the leftover is no reason to rewrite: the good 20-byte file keeps its old, short
    // form.
    EXPECT_EQ(OptionsFile("PUZLOPTN", 512, 0), ReadFileBytes(file));
}

}  // namespace
