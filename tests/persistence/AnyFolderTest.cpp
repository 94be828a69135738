/*
 * Runs the directory helpers, CFile, safe replacement with the serializer streams, the options
 * file and the capture of the game folder inside two awkward scratch folders. The folder name is
 * the test parameter, so each body runs once for the name in several scripts and once for the very
 * long path. Bodies that change the process-wide captured directory rely on the fixture to put it
 * back, so one test's folder does not reach the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/CFile.h"
#include "persistence/CInitialization.h"
#include "persistence/DeSerializer.h"
#include "persistence/Paths.h"
#include "persistence/SafeReplace.h"
#include "persistence/Serializer.h"
#include "support/TestFiles.h"

namespace {

// Every file operation the game does, in folders that once broke it: a name outside the
// system's code page, and a path past the classic length limit.
struct AnyFolderTest : ::testing::TestWithParam<std::string> {
    ScratchFolder folder{GetParam()};
    // Copied while the fixture is built, before a body can assign through the reference that
    // currentDirectory() hands out.
    std::string savedDirectory = currentDirectory();
    void TearDown() override { currentDirectory() = savedDirectory; }
};

std::string LongName() {
    // Three levels of 100 characters: a folder path of well over 300.
    const std::string level(100, 'x');
    // Each name stays below the 255 characters a file system usually allows for one component, so
    // just the whole path is too long: 5 + 101 + 101 + 100 = 307 characters, even before the
    // scratch root in front.
    return "long\\" + level + "\\" + level + "\\" + level;
}

INSTANTIATE_TEST_SUITE_P(Folders, AnyFolderTest,
                         ::testing::Values(std::string(u8"Jeux d'\u00e9t\u00e9 \u00dcn\u00ef\u011f \u0418\u0433\u0440\u044b \u03a0\u03b1\u03b9\u03c7\u03bd\u03af\u03b4\u03b9\u03b1 \u904a\u622f"),
                                           LongName()));

TEST_P(AnyFolderTest, DirectoriesAreFoundAndMade) {
    ASSERT_GT(folder.Path().size(), GetParam().size());
    EXPECT_TRUE(DirectoryExists(folder.Path()));
    const std::string saves = folder / "save2";
    EXPECT_FALSE(DirectoryExists(saves));
    EnsureDirectory(saves);
    EXPECT_TRUE(DirectoryExists(saves));
}

TEST_P(AnyFolderTest, FilesAreWrittenAndReadThroughTheFolder) {
    currentDirectory() = folder.Path();
    for (bool mapping : {false, true}) {
        CFile out(false);
        ASSERT_TRUE(out.OpenWrite("\\data.bin"));
        ASSERT_TRUE(out.Write("abcd", 4));
        ASSERT_TRUE(out.Close());
        CFile in(mapping);
        ASSERT_TRUE(in.OpenRead("\\data.bin")) << mapping;
        char text[5] = {};
        EXPECT_TRUE(in.Read(text, 4));
        EXPECT_STREQ("abcd", text);
        EXPECT_TRUE(in.Close());
    }
}

TEST_P(AnyFolderTest, SafeReplacementAndTheStreamsWorkThere) {
    const std::string path = folder / "page01.sav";
    ASSERT_TRUE(ReplaceFileSafely(path, [](const std::string& temp) {
        Serializer out(temp);
        out.PutString("PUZLPAGE");
        out.PutInt(512);
    }));
    EXPECT_FALSE(FileExists(TempPathFor(path)));
    DeSerializer in(path);
    EXPECT_EQ("PUZLPAGE", in.GetString());
    EXPECT_EQ(512, in.GetInt());

    WriteFileBytes(folder / "left.sav.tmp", {1});
    RemoveLeftoverTempFiles(folder.Path());
    EXPECT_FALSE(FileExists(folder / "left.sav.tmp"));
    EXPECT_TRUE(FileExists(path));
}

TEST_P(AnyFolderTest, TheOptionsFileIsWrittenAndReadThere) {
    {
        CInitialization options;
        options.SetDirectory(folder.Path());
        CInitialization::lastPage = 12;
        options.Save();
    }
    // A fresh instance puts the shared static values back to first run, lastPage to 1, so the 12
    // expected below must come from the file.
    CInitialization reader;
    reader.SetDirectory(folder.Path());
    EXPECT_EQ(12, CInitialization::lastPage);
    EXPECT_TRUE(FileExists(folder / "options2.dta"));
}

TEST_P(AnyFolderTest, TheGameFolderIsTheWorkingFolderWhenItHoldsThePictures) {
    EnsureDirectory(folder / "Data2");
    // The call returns the length without the terminating null, so the resize cuts the oversized
    // buffer to the path itself.
    const std::wstring saved = [] {
        std::wstring here(MAX_PATH * 4, L'\0');
        here.resize(GetCurrentDirectoryW(static_cast<DWORD>(here.size()), &here[0]));
        return here;
    }();
    // Windows keeps the current directory within the classic limit.
    if (!SetCurrentDirectoryW(SystemPath(folder.Path()).c_str())) GTEST_SKIP() << "cannot enter the folder";
    CaptureGameFolder();
    // Leave before the fixture ends: Windows keeps the working folder open, and it could not be
    // deleted while the process is in it.
    SetCurrentDirectoryW(saved.c_str());
    EXPECT_EQ(folder.Path(), currentDirectory());
}

}  // namespace
