/*
 * Drives ReplaceFileSafely with writers that succeed, throw part way or cannot open their file,
 * and checks what is left on disk. The function hands the writer a temporary path; when the writer
 * returns, the new contents take the target's place, and when it throws, the target keeps its
 * bytes, the temporary is gone and the error's text lands in the optional string. The fixture puts
 * an old page file into a scratch folder before each test. The last tests cover the sweep that
 * removes temporaries left behind earlier.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <string>

#include "persistence/SafeReplace.h"
#include "persistence/Serializer.h"
#include "support/TestFiles.h"

namespace {

// Bytes that no writer below produces, so a comparison tells the old contents from new ones.
const Bytes kOld = {'o', 'l', 'd', ' ', 's', 't', 'a', 't', 'e'};

struct SafeReplaceTest : ::testing::Test {
    ScratchFolder folder{"safe_replace"};
    // Built from folder, which must therefore stay declared above it: members are initialised in
    // declaration order.
    std::string target = folder / "page01.sav";
    void SetUp() override { WriteFileBytes(target, kOld); }
};

TEST_F(SafeReplaceTest, NewContentsReplaceTheOldAndNoTemporaryStays) {
    EXPECT_TRUE(ReplaceFileSafely(target, [](const std::string& temp) {
        // The stream is local to the writer, so the file is closed before the replacement starts;
        // Windows normally refuses to rename a file that is still open.
        Serializer out(temp);
        out.PutString("BRIXOLA2");
        out.PutInt(512);
    }));
    Bytes expected;
    AppendString(expected, "BRIXOLA2");
    AppendInt(expected, 512);
    EXPECT_EQ(expected, ReadFileBytes(target));
    EXPECT_FALSE(FileExists(TempPathFor(target)));
}

TEST_F(SafeReplaceTest, AFileThatDidNotExistIsCreated) {
    const std::string fresh = folder / "options2.dta";
    std::string why = "untouched on success";
    EXPECT_TRUE(ReplaceFileSafely(fresh, [](const std::string& temp) { Serializer(temp).PutInt(7); }, &why));
    EXPECT_EQ("untouched on success", why);
    EXPECT_EQ((Bytes{7, 0, 0, 0}), ReadFileBytes(fresh));
}

TEST_F(SafeReplaceTest, AWriteThatFailsPartWayLeavesTheOldFileExactlyAsItWas) {
    // Each writer gets some bytes into the temporary before it fails, as a full disk would.
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in this table cannot capture anything.
        void (*write)(const std::string&);
        const char* why;  // what the log is told
    } failures[] = {
        {"text error after one item",
         [](const std::string& t) {
             // Unwinding destroys out and closes the temporary before the caller handles the
             // error; while open, it could not be deleted.
             Serializer out(t);
             out.PutInt(1);
             throw TextError("file write failed");
         },
         "file write failed"},
        {"other error after two items",
         [](const std::string& t) {
             Serializer out(t);
             out.PutString("BRIXOLA2");
             out.PutInt(512);
             // An error that is not a TextError has to be caught too, and its text passed on in
             // the same way.
             throw std::runtime_error("device error");
         },
         "device error"},
        {"the temporary cannot be made",
         [](const std::string& t) { Serializer(t + "\\no\\such\\folder").PutInt(1); }, "couldn't open file"},
    };
    for (const auto& f : failures) {
        std::string why;
        EXPECT_FALSE(ReplaceFileSafely(target, f.write, &why)) << f.what;
        EXPECT_EQ(f.why, why) << f.what;
        EXPECT_EQ(kOld, ReadFileBytes(target)) << f.what;
        EXPECT_FALSE(FileExists(TempPathFor(target))) << f.what;
    }
}

TEST_F(SafeReplaceTest, ATargetThatCannotBeReplacedFailsAndTheTemporaryGoes) {
    // A folder in the file's place: the rename cannot put a file there.
    const std::string blocked = folder / "options2.dta";
    CreateDirectoryA(blocked.c_str(), nullptr);
    // Keeps the folder from being empty, and shows afterwards that a failed replacement did not
    // touch what is inside.
    WriteFileBytes(blocked + "\\inside", kOld);
    std::string why;
    EXPECT_FALSE(ReplaceFileSafely(blocked, [](const std::string& temp) { Serializer(temp).PutInt(1); }, &why));
    // Position 0 means the text starts this way; the number that follows comes from the platform
    // and is not compared.
    EXPECT_EQ(0u, why.find("replacing the file failed (error ")) << why;
    EXPECT_EQ(kOld, ReadFileBytes(blocked + "\\inside"));
    EXPECT_FALSE(FileExists(TempPathFor(blocked)));
}

TEST_F(SafeReplaceTest, AMissingFolderIsAFailureNotACrash) {
    const std::string lost = folder / "save2\\page01.sav";
    EXPECT_FALSE(ReplaceFileSafely(lost, [](const std::string& temp) { Serializer(temp).PutInt(1); }));
    EXPECT_FALSE(FileExists(lost));
}

TEST_F(SafeReplaceTest, ALeftoverTemporaryIsOverwrittenNotAppendedTo) {
    // Longer than the new contents, 100 bytes against 4, so both appending and overwriting without
    // truncation would show.
    WriteFileBytes(TempPathFor(target), Bytes(100, 0xEE));
    EXPECT_TRUE(ReplaceFileSafely(target, [](const std::string& temp) { Serializer(temp).PutInt(2); }));
    EXPECT_EQ((Bytes{2, 0, 0, 0}), ReadFileBytes(target));
}

TEST_F(SafeReplaceTest, LeftoverTemporariesAreRemovedAndNothingElse) {
    const char* const leftovers[] = {"page01.sav.tmp", "page30.sav.TMP", "options2.dta.tmp"};
    // On Windows the pattern *.tmp can match notes.tmpl through its short 8.3 name, so a wildcard
    // alone would not spare it.
    const char* const kept[] = {"page01.sav", "notes.tmpl", "page02.sav.tmp.bak"};
    for (const char* name : leftovers) WriteFileBytes(folder / name, {1});
    for (const char* name : kept) WriteFileBytes(folder / name, {2});
    CreateDirectoryA((folder / "folder.tmp").c_str(), nullptr);

    RemoveLeftoverTempFiles(folder.Path());

    for (const char* name : leftovers) EXPECT_FALSE(FileExists(folder / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(FileExists(folder / name)) << name;
    // FileExists is true for a folder as well, which lets it show that the sweep left this one
    // alone.
    EXPECT_TRUE(FileExists(folder / "folder.tmp"));
}

TEST_F(SafeReplaceTest, RemovingLeftoversFromAMissingFolderDoesNothing) {
    RemoveLeftoverTempFiles(folder / "missing");
    EXPECT_EQ(kOld, ReadFileBytes(target));
}

}  // namespace
