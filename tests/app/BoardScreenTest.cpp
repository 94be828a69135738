#include <gtest/gtest.h>

#include <string>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/Globals.h"
#include "game/ScreenLayout.h"
#include "persistence/Paths.h"
#include "screens/CBoardScreen.h"
#include "support/BoardFixture.h"
#include "support/TestFiles.h"

namespace {

// The page label's picture, read at start behind the title, serves the board entered
// later even when its file has gone since; one that could not be read at start is read
// on entering the board.
TEST(BoardScreenTest, TheLabelReadAtStartServesTheBoardAndOneUnreadableThenIsReadOnEntering) {
    const std::string folder = currentDirectory();
    boardfixture::MakeGameDirectory("labelgame", {1});
    const std::string label = currentDirectory() + pageLabelStrip.fileName;
    const Bytes bytes = ReadFileBytes(label);
    HWND window = boardfixture::MakeWindow();
    for (bool readableAtStart : {true, false}) {
        SCOPED_TRACE(readableAtStart ? "readable at start" : "unreadable at start");
        CBoardScreen screen(document, view, boardButtonGroup);
        if (!readableAtStart) DeleteFileA(label.c_str());
        screen.ReadLabel(window);
        EXPECT_EQ(readableAtStart, screen.label.GetBitmap() != nullptr);
        if (readableAtStart)
            DeleteFileA(label.c_str());
        else
            WriteFileBytes(label, bytes);
        screen.Enter(window);
        EXPECT_NE(nullptr, screen.label.GetBitmap());
        EXPECT_EQ(bytes.size() - 54, size_t(screen.label.GetPixelBytes()));
        WriteFileBytes(label, bytes);
        document.DeleteContents();
    }
    view.ReleaseWindowDC();
    DestroyWindow(window);
    currentDirectory() = folder;
}

}  // namespace
