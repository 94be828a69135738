#include "game/ScreenImages.h"

namespace {

// The two faces of a button, stacked in its file: up above pushed.
struct ButtonFaces {
    struct FrameRect faces[2];
};

ButtonFaces FacesOf(const ScreenButton& button) {
    return {{{0, 0, button.width, button.height}, {0, button.height, button.width, button.height}}};
}

FrameSet FacesFrameSet(const ButtonFaces& faces, const ScreenButton& button) {
    return {2, faces.faces, button.fileName, button.commandId};
}

ButtonDef WindowOf(const ScreenButton& button) {
    return {nullptr, button.commandId, button.x, button.y, button.width, button.height};
}

}  // namespace

struct FrameRect WholeFrame(const ScreenPicture& picture) {
    return {0, 0, picture.width, picture.height};
}

LabelCells CellsOf(const LabelStrip& strip) {
    LabelCells made;
    for (int k = 0; k < pageLabelCellCount; ++k)
        made.cells[k] = {0, strip.cellHeight * k, strip.cellWidth, strip.cellHeight};
    return made;
}

void FillPlayButtonFrames() {
    static const ButtonFaces faces = FacesOf(titleButtons[0]);
    playButtonFrames = FacesFrameSet(faces, titleButtons[0]);
}

void FillBoardButtonFrames() {
    static ButtonFaces faces[boardButtonCount];
    for (int b = 0; b < boardButtonCount; ++b) {
        faces[b] = FacesOf(boardButtons[b]);
        boardButtonFrames[b] = FacesFrameSet(faces[b], boardButtons[b]);
    }
}

// Read from the layout's constant tables, which are complete before any of this runs.
ButtonDef titleButtonDefs[titleButtonCount] = {WindowOf(titleButtons[0])};
ButtonDef boardButtonDefs[boardButtonCount] = {
    WindowOf(boardButtons[0]), WindowOf(boardButtons[1]), WindowOf(boardButtons[2]),
    WindowOf(boardButtons[3]), WindowOf(boardButtons[4]),
};
