#include <gtest/gtest.h>

#include <windows.h>

#include "imaging/CDIBImage.h"
#include "persistence/CResourceFile.h"
#include "support/ContentFiles.h"

// A data resource of the game's exe read like a file: the same bytes as the file the
// generator made, and the game's image reader takes it as it is.

namespace {

struct CResourceFileTest : ::testing::Test {
    void SetUp() override { ASSERT_NE(nullptr, exe); }
    void TearDown() override { FreeLibrary(exe); }
    HMODULE exe = LoadLibraryExA("..\\..\\Brixola2.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
};

TEST_F(CResourceFileTest, HoldsTheGeneratedFileByteForByte) {
    const Bytes expected = ReadFileBytes(ContentPath("res/SparkleSheet.dat"));
    ASSERT_FALSE(expected.empty());
    CResourceFile file(exe);
    ASSERT_TRUE(file.OpenRead("SparkleSheet"));
    ASSERT_EQ(static_cast<int32_t>(expected.size()), file.GetSize());
    Bytes got(expected.size() + 10, 0);
    int32_t count = 0;
    // Asked for more than there is: what there is, and a false result.
    EXPECT_FALSE(file.Read(got.data(), static_cast<int32_t>(got.size()), &count));
    ASSERT_EQ(static_cast<int32_t>(expected.size()), count);
    got.resize(count);
    EXPECT_EQ(expected, got);
    EXPECT_EQ(count, file.GetPosition());

    EXPECT_TRUE(file.Seek(2, 0));
    unsigned char two[2] = {};
    EXPECT_TRUE(file.Read(two, 2, &count));
    EXPECT_EQ(expected[2], two[0]);
    EXPECT_EQ(expected[3], two[1]);
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.Read(two, 2, &count));
    EXPECT_EQ(0, count);
}

TEST_F(CResourceFileTest, TheImageReaderTakesTheSparkleSheet) {
    CResourceFile file(exe);
    ASSERT_TRUE(file.OpenRead("SparkleSheet"));
    CDIBImage sheet(1, 1);
    ASSERT_EQ(1, sheet.Read(file));
    // Four frames of three kinds of star, 96 pixels square each.
    EXPECT_EQ(4 * 96, sheet.GetWidth());
    EXPECT_EQ(3 * 96, sheet.GetHeight());
}

TEST_F(CResourceFileTest, MissingResourcesAndWritesFail) {
    CResourceFile file(exe);
    EXPECT_FALSE(file.OpenRead("NoSuchResource"));
    EXPECT_FALSE(file.OpenRead("FanfareWAVE"));  // a resource, but not a data one
    EXPECT_FALSE(file.OpenWrite("SparkleSheet"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    ASSERT_TRUE(file.OpenRead("SparkleSheet"));
    int32_t written = 5;
    EXPECT_FALSE(file.Write("x", 1, &written));
    EXPECT_EQ(0, written);
}

}  // namespace
