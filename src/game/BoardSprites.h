#pragma once

#include "game/ScreenLayout.h"
#include "game/SpriteSpec.h"

// The board scene's own sprites, made after a page's pieces from the screen layout:
// the five button images (two rows each: up and pushed) exactly under the button
// windows, with their commands as ids, and the page label (one row per cell, the row
// is the page number) with the id pageLabelId.
SpriteSpec BoardButtonSprite(const ScreenButton& button);
// Its row is the page shown.
SpriteSpec PageLabelSprite(int page);
