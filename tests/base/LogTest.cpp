/*
 * Checks LogMessage in the modes that logEnabled selects: 0 for off, logFormatOnly for building
 * lines without writing them, and 1 for appending to log.txt. The tests call it and then look at
 * the file itself, through fopen or LogFileLines. Since both the switch and the file outlast a
 * test, the fixture clears them around each one.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "support/LogFile.h"

namespace {

struct LogFixture : ::testing::Test {
    // Lines are appended, so a file left by an earlier run would add to the counts.
    void SetUp() override { std::remove("log.txt"); }
    void TearDown() override {
        logEnabled = 0;
        std::remove("log.txt");
    }
};

TEST_F(LogFixture, OffWritesNothingAndReportsSuccess) {
    EXPECT_EQ(1, LogMessage("VK_RETURN"));
    EXPECT_EQ(nullptr, std::fopen("log.txt", "r"));
}

// Formatting only: every line is built (long ones too) and none is written.
TEST_F(LogFixture, FormatOnlyWritesNothingAndReportsSuccess) {
    logEnabled = logFormatOnly;
    EXPECT_EQ(1, LogMessage("PuzzleFileOps::WriteSprites: %s: %s", "C:\\game\\save2\\page01.sav", "couldn't open file"));
    EXPECT_EQ(1, LogMessage("%s", std::string(5000, 'x').c_str()));
    EXPECT_EQ(nullptr, std::fopen("log.txt", "r"));
}

TEST_F(LogFixture, OnAppendsStampedLinesInOrder) {
    logEnabled = 1;
    EXPECT_EQ(1, LogMessage("WM_Activateapp: wParam = %i", 1));
    EXPECT_EQ(1, LogMessage("%s and %u", "text", 7u));
    const auto lines = LogFileLines();
    ASSERT_EQ(2u, lines.size());
    long first = 0, second = 0;
    char rest[128];
    // A line is a number, a colon, two spaces and the text. The width 127 leaves room for the
    // terminator in rest.
    ASSERT_EQ(2, std::sscanf(lines[0].c_str(), "%ld:  %127[^\n]", &first, rest));
    EXPECT_STREQ("WM_Activateapp: wParam = 1", rest);
    ASSERT_EQ(2, std::sscanf(lines[1].c_str(), "%ld:  %127[^\n]", &second, rest));
    EXPECT_STREQ("text and 7", rest);
    // Equal stamps are allowed, as both lines may be written within one tick.
    EXPECT_LE(first, second);
    // The colon follows the digits without padding: a stamp of 1234 puts it at index 4.
    EXPECT_EQ(lines[0].find(":  "), std::to_string(first).size());
}

// LogMessage ends the line itself, so a break in the text makes a second one.
TEST_F(LogFixture, TrailingLineBreakLeavesAnEmptyLine) {
    logEnabled = 1;
    LogMessage("line\n");
    const auto lines = LogFileLines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("", lines[1]);
}

TEST_F(LogFixture, UnopenableFileReportsFailureAndLeavesTheCallerAlone) {
    // A folder of that name cannot be opened for appending.
    ASSERT_TRUE(CreateDirectoryA("log.txt", nullptr));
    logEnabled = 1;
    EXPECT_EQ(0, LogMessage("VK_Q"));
    EXPECT_EQ(0, LogMessage("%s", "again"));
    RemoveDirectoryA("log.txt");
    // Once it can be opened again, writing resumes.
    EXPECT_EQ(1, LogMessage("VK_Q"));
    ASSERT_EQ(1u, LogFileLines().size());
}

}  // namespace
