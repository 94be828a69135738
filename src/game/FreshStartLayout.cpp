/*
 * Fixes where the fresh page and the two buttons lie on the picture, and the names its bitmaps go
 * by.
 */
#include "game/FreshStartLayout.h"

const PicturePlace freshStartPagePlace = {60, 88, 240, 140};
const PicturePlace freshStartYes = {36, 240, 128, 100};
// 196 + 128 = 324 leaves 36 on the right, matching the yes button's left margin.
const PicturePlace freshStartNo = {196, 240, 128, 100};

const char freshStartPicture[] = "FreshStartDialogBkg";
const char yesButtonUp[] = "YesButtonUp";
const char yesButtonDown[] = "YesButtonDown";
const char noButtonUp[] = "NoButtonUp";
const char noButtonDown[] = "NoButtonDown";
