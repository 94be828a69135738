// The start-up check for the game's own pictures: a folder copied without Data2, or with
// the title picture or board background missing or damaged, is found out.
#include <gtest/gtest.h>

#include <windows.h>

#include "game/GameFolderCheck.h"
#include "persistence/Paths.h"
#include "support/BoardFixture.h"
#include "support/TestFiles.h"

namespace {

// Builds a folder with just the two pictures the tests damage, 460 x 468 and 1024 x 768, and
// points currentDirectory() at it. That setting outlives a single test, so TearDown() puts the old
// one back, which happens before the folder member is destroyed.
struct GameFolderCheckTest : ::testing::Test {
    ScratchFolder folder{"copiedgame"};
    std::string saved;
    void SetUp() override {
        saved = currentDirectory();
        currentDirectory() = folder.Path();
        CreateDirectoryA((folder / "Data2").c_str(), nullptr);
        boardfixture::WriteImage(folder / "Data2\\m0008.dat", 460, 468, [](int x, int) { return x; });
        boardfixture::WriteImage(folder / "Data2\\m0011.dat", 1024, 768, boardfixture::BackgroundColour);
    }
    void TearDown() override { currentDirectory() = saved; }
};

TEST_F(GameFolderCheckTest, AWholeFolderPasses) { EXPECT_TRUE(GameFolderIsWhole()); }

TEST_F(GameFolderCheckTest, MissingOrDamagedPicturesAreFoundOut) {
    const Bytes title = ReadFileBytes(folder / "Data2\\m0008.dat");
    const Bytes board = ReadFileBytes(folder / "Data2\\m0011.dat");
    Bytes oneBitTitle = title;
    // This byte makes the header claim 1 bit a pixel while the rest stays as it was, so the file's
    // length does not give the damage away.
    oneBitTitle[28] = 1;
    const struct {
        const char* what;
        const char* file;
        Bytes bytes;
    } cases[] = {
        {"title picture missing", "Data2\\m0008.dat", {}},
        {"board background missing", "Data2\\m0011.dat", {}},
        {"title picture cut", "Data2\\m0008.dat", Bytes(title.begin(), title.begin() + 1000)},
        {"board background cut", "Data2\\m0011.dat", Bytes(board.begin(), board.end() - 1)},
        {"title picture of 1 bit", "Data2\\m0008.dat", oneBitTitle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes whole = ReadFileBytes(folder / c.file);
        // Empty bytes mean that the file is deleted, not written with no content.
        if (c.bytes.empty())
            DeleteFileA((folder / c.file).c_str());
        else
            WriteFileBytes(folder / c.file, c.bytes);
        EXPECT_FALSE(GameFolderIsWhole());
        // Each case mends its damage and checks again, so the next one starts from a whole folder
        // and a failure belongs to its own picture.
        WriteFileBytes(folder / c.file, whole);
        EXPECT_TRUE(GameFolderIsWhole());
    }
}

TEST_F(GameFolderCheckTest, AFolderWithoutData2IsFoundOut) {
    ScratchFolder exeOnly("exeonly");
    currentDirectory() = exeOnly.Path();
    EXPECT_FALSE(GameFolderIsWhole());
}

}  // namespace
