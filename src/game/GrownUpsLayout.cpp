/*
 * Lays the buttons out on a grid of rows and slots and ties each one to its id, value and faces in
 * a single table. The dialog's ids lead back to table entries through GrownUpsButtonById. The
 * remaining boxes are fixed places, some in the pixels of the whole picture and some in those of
 * the word strip or the About picture.
 */
#include "game/GrownUpsLayout.h"

namespace {

// Row 1, slot 2 starts at x = 320 + 2 * 170 = 660 and y = 96 + 84 = 180. Faces are smaller than
// the steps, which leaves 20 pixels between slots and 8 between rows.
constexpr GrownUpsBox Slot(int row, int slot) {
    return GrownUpsBox{grownUpsSlotLeft + slot * grownUpsSlotStep, grownUpsRowTop + row * grownUpsRowStep,
                       grownUpsFaceWidth, grownUpsFaceHeight};
}

}  // namespace

// Fills the last two fields at once: "Music0" gives "GrownUpsMusic0Up" and "GrownUpsMusic0On".
#define GROWNUPS_FACE(name) "GrownUps" name "Up", "GrownUps" name "On"

// Ids must rise by one in table order, because the lookup uses them as indexes. Value and slot are
// separate: the lock and help rows put on (1) in the first slot and off (0) in the second.
const GrownUpsButton grownUpsButtons[grownUpsButtonCount] = {
    {grownUpsFirstId + 0, GrownUpsMusic, 0, Slot(GrownUpsMusic, 0), GROWNUPS_FACE("Music0")},
    {grownUpsFirstId + 1, GrownUpsMusic, 1, Slot(GrownUpsMusic, 1), GROWNUPS_FACE("Music1")},
    {grownUpsFirstId + 2, GrownUpsMusic, 2, Slot(GrownUpsMusic, 2), GROWNUPS_FACE("Music2")},
    {grownUpsFirstId + 3, GrownUpsMusic, 3, Slot(GrownUpsMusic, 3), GROWNUPS_FACE("Music3")},
    {grownUpsFirstId + 4, GrownUpsSounds, 0, Slot(GrownUpsSounds, 0), GROWNUPS_FACE("Sounds0")},
    {grownUpsFirstId + 5, GrownUpsSounds, 1, Slot(GrownUpsSounds, 1), GROWNUPS_FACE("Sounds1")},
    {grownUpsFirstId + 6, GrownUpsSounds, 2, Slot(GrownUpsSounds, 2), GROWNUPS_FACE("Sounds2")},
    {grownUpsFirstId + 7, GrownUpsSounds, 3, Slot(GrownUpsSounds, 3), GROWNUPS_FACE("Sounds3")},
    {grownUpsFirstId + 8, GrownUpsScreen, 0, Slot(GrownUpsScreen, 0), GROWNUPS_FACE("Screen0")},
    {grownUpsFirstId + 9, GrownUpsScreen, 1, Slot(GrownUpsScreen, 1), GROWNUPS_FACE("Screen1")},
    {grownUpsFirstId + 10, GrownUpsLock, 1, Slot(GrownUpsLock, 0), GROWNUPS_FACE("Lock1")},
    {grownUpsFirstId + 11, GrownUpsLock, 0, Slot(GrownUpsLock, 1), GROWNUPS_FACE("Lock0")},
    {grownUpsFirstId + 12, GrownUpsHelp, 1, Slot(GrownUpsHelp, 0), GROWNUPS_FACE("Help1")},
    {grownUpsFirstId + 13, GrownUpsHelp, 0, Slot(GrownUpsHelp, 1), GROWNUPS_FACE("Help0")},
    {grownUpsFirstId + 14, GrownUpsBedtime, 0, Slot(GrownUpsBedtime, 0), GROWNUPS_FACE("Bedtime0")},
    {grownUpsFirstId + 15, GrownUpsBedtime, 10, Slot(GrownUpsBedtime, 1), GROWNUPS_FACE("Bedtime10")},
    {grownUpsFirstId + 16, GrownUpsBedtime, 20, Slot(GrownUpsBedtime, 2), GROWNUPS_FACE("Bedtime20")},
    {grownUpsFirstId + 17, GrownUpsBedtime, 30, Slot(GrownUpsBedtime, 3), GROWNUPS_FACE("Bedtime30")},
    {grownUpsFirstId + 18, GrownUpsFresh, 1, Slot(GrownUpsFresh, 0), GROWNUPS_FACE("Fresh")},
};

#undef GROWNUPS_FACE

// Id 110 gives index 10, the button that turns the lock on; an id outside 100 to 118 gives null.
const GrownUpsButton* GrownUpsButtonById(int id) {
    const int index = id - grownUpsFirstId;
    return index >= 0 && index < grownUpsButtonCount ? &grownUpsButtons[index] : nullptr;
}

// Centred under the rows, on the plain paper: the About picture's OK button faces fit it.
const GrownUpsBox grownUpsOk = {448, 698, 128, 50};
// Right of each row's picture (grownUpsRowPictures), left of its buttons.
const GrownUpsBox grownUpsWords = {100, 16, 210, 664};
// It ends at 16 + 64 = 80 on the whole picture, above the first row at 96.
const GrownUpsBox grownUpsTitleBox = {0, 0, 210, 64};

// Subtracting the strip's top changes picture pixels into strip pixels: row 0 gives 96 - 16 + 38 =
// 118, row 1 gives 202.
int GrownUpsRowNameY(int row) {
    return grownUpsRowTop - grownUpsWords.y + row * grownUpsRowStep + grownUpsFaceHeight / 2;
}

// In the About picture's bottom right corner, clear of its words and of its OK button.
const GrownUpsBox aboutGear = {304, 302, 40, 40};

// Scales the point back to the picture's own size before testing it: (650, 640) on a picture shown
// 720 x 720 becomes (325, 320), which is on the gear. An empty size is refused first, as it would
// divide by zero.
bool AboutGearAt(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0 || x < 0 || y < 0) return false;
    return aboutGear.Contains(x * aboutPictureSize / width, y * aboutPictureSize / height);
}
