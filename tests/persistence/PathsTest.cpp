/*
 * Checks that paths are built by plain concatenation onto one process-wide directory string, and
 * that directories are probed and created on the real file system. The string is shared state
 * reached through currentDirectory(), so the fixture saves it before a test and puts it back
 * afterwards. File and directory names are relative to the working directory of the test process,
 * and the fixture removes what the tests leave there.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "persistence/Paths.h"

namespace {

struct PathsFixture : ::testing::Test {
    std::string savedDirectory;
    void SetUp() override { savedDirectory = currentDirectory(); }
    void TearDown() override {
        // currentDirectory() returns a reference, so this assignment rewrites the shared string
        // itself.
        currentDirectory() = savedDirectory;
        RemoveDirectoryA("paths_made");
        std::remove("paths_plain.txt");
    }
};

TEST_F(PathsFixture, MakePathPutsTheDirectoryInFrontWithoutASeparator) {
    struct {
        const char* directory;
        const char* name;
        const char* path;
    } const cases[] = {
        {"", "\\options2.dta", "\\options2.dta"},
        {"", "", ""},
        {"C:\\Games", "\\save2\\page01.sav", "C:\\Games\\save2\\page01.sav"},
        {"C:\\Games", "", "C:\\Games"},
    };
    for (const auto& c : cases) {
        // MakePath takes the directory from the shared string, not from an argument, so it has to
        // be set before the call.
        currentDirectory() = c.directory;
        std::string out;
        MakePath(out, c.name);
        EXPECT_EQ(c.path, out);
    }
}

TEST_F(PathsFixture, CaptureCurrentDirectoryTakesWhatThePlatformReports) {
    currentDirectory().clear();
    CaptureCurrentDirectory();
    char expected[MAX_PATH] = {};
    ASSERT_NE(0u, GetCurrentDirectoryA(MAX_PATH, expected));
    EXPECT_EQ(expected, currentDirectory());
    ASSERT_FALSE(currentDirectory().empty());
    // Names given to MakePath bring their own leading backslash; one at the end here would double
    // it.
    EXPECT_NE('\\', currentDirectory().back());
}

TEST_F(PathsFixture, DirectoryExistsOnlyForDirectories) {
    EXPECT_TRUE(DirectoryExists("."));
    EXPECT_FALSE(DirectoryExists("paths_missing"));
    std::FILE* plain = std::fopen("paths_plain.txt", "w");
    ASSERT_NE(nullptr, plain);
    std::fclose(plain);
    EXPECT_FALSE(DirectoryExists("paths_plain.txt"));
}

TEST_F(PathsFixture, EnsureDirectoryCreatesOnceAndToleratesRepeats) {
    // A directory left by an interrupted run would spoil the first check; with none there, this
    // call just fails.
    RemoveDirectoryA("paths_made");
    ASSERT_FALSE(DirectoryExists("paths_made"));
    EnsureDirectory("paths_made");
    EXPECT_TRUE(DirectoryExists("paths_made"));
    EnsureDirectory("paths_made");
    EXPECT_TRUE(DirectoryExists("paths_made"));
    // A second plain create reports the platform's failure.
    EXPECT_FALSE(MakeDirectory("paths_made"));
    EXPECT_EQ(ERROR_ALREADY_EXISTS, GetLastError());
}

}  // namespace
