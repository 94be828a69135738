#include "game/BoardSprites.h"

// rows, columns, row, column, x, y, z, visible, id

SpriteSpec BoardButtonSprite(const ScreenButton& button) {
    return {2, 1, 0, 0, button.x, button.y, 10, 1, button.commandId};
}

SpriteSpec PageLabelSprite(int page) {
    return {pageLabelCellCount, 1, page, 0, pageLabelStrip.x, pageLabelStrip.y, 10, 1,
            pageLabelId};
}
