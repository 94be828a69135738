/*
 * Tests the folder by really loading the two pictures into local objects that are dropped on
 * return, and holds the message for when that fails.
 */
#include "game/GameFolderCheck.h"

#include "game/ScreenLayout.h"
#include "game/ScreenImages.h"
#include "imaging/CDIBImage.h"
#include "imaging/CFramedDIBSection.h"

const char gameFolderNotWholeText[] =
    "Brixola2 cannot find its pictures.\n\n"
    "The game's folder must be copied whole, with its Data2 folder, and the game "
    "started from there.";

bool GameFolderIsWhole() {
    CFramedDIBSection title;
    title.SetFrameSet(&titlePictureFrames());
    title.LoadFrames(nullptr);
    // A missing title settles the answer before the background is tried.
    if (!title.GetBitmap() || !title.GetPixels()) return false;
    CDIBImage background(32, 32);
    return background.ReadPath(boardBackground.fileName) == 1;
}
