/*
 * Builds the image descriptors and button window definitions from the layout tables. Each accessor
 * returns a reference to one static object, so what a Fill function or a window's creation writes
 * there is seen by later callers. A FrameSet points to its rectangles and does not own them, so
 * these are static as well.
 */
#include "game/ScreenImages.h"

namespace {

// The two faces of a button, stacked in its file: up above pushed.
struct ButtonFaces {
    struct FrameRect faces[2];
};

ButtonFaces FacesOf(const ScreenButton& button) {
    // The pushed face starts one button height down: for a height of 40, the faces begin at y 0
    // and 40.
    return {{{0, 0, button.width, button.height}, {0, button.height, button.width, button.height}}};
}

// The result points into faces, which must therefore outlive it; a temporary would leave the
// pointer dangling.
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
    // Cells are stacked downwards from cell 0, so with a cell height of 20, cell 3 starts at y 60.
    for (int k = 0; k < pageLabelCellCount; ++k)
        made.cells[k] = {0, strip.cellHeight * k, strip.cellWidth, strip.cellHeight};
    return made;
}

void FillPlayButtonFrames() {
    static const ButtonFaces faces = FacesOf(titleButtons[0]);
    playButtonFrames() = FacesFrameSet(faces, titleButtons[0]);
}

void FillBoardButtonFrames() {
    // One entry per button, because each descriptor keeps a pointer to its own pair; a single
    // reused pair would give all buttons the last one's faces.
    static ButtonFaces faces[boardButtonCount];
    for (int b = 0; b < boardButtonCount; ++b) {
        faces[b] = FacesOf(boardButtons[b]);
        boardButtonFrames()[b] = FacesFrameSet(faces[b], boardButtons[b]);
    }
}

// All read from the layout's constant tables, which are complete before any of these is
// made.
const FrameSet& titlePictureFrames() {
    static const struct FrameRect frame = WholeFrame(titlePicture);
    static const FrameSet frames = {1, &frame, titlePicture.fileName, 0};
    return frames;
}

const FrameSet& titleTileFrames() {
    static const struct FrameRect frame = WholeFrame(titleTile);
    static const FrameSet frames = {1, &frame, titleTile.fileName, 0};
    return frames;
}

const FrameSet& pageLabelFrames() {
    static const LabelCells cells = CellsOf(pageLabelStrip);
    static const FrameSet frames = {pageLabelCellCount, cells.cells, pageLabelStrip.fileName, 0};
    return frames;
}

// Empty until the screens fill them.
FrameSet& playButtonFrames() {
    static FrameSet frames = {0, nullptr, nullptr, 0};
    return frames;
}

FrameSet* boardButtonFrames() {
    static FrameSet frames[boardButtonCount] = {};
    return frames;
}

ButtonDef (&titleButtonDefs())[titleButtonCount] {
    static ButtonDef defs[titleButtonCount] = {WindowOf(titleButtons[0])};
    return defs;
}

ButtonDef (&boardButtonDefs())[boardButtonCount] {
    // Entries are listed by hand: if boardButtonCount grows, the added ones stay zeroed until
    // listed here.
    static ButtonDef defs[boardButtonCount] = {
        WindowOf(boardButtons[0]), WindowOf(boardButtons[1]), WindowOf(boardButtons[2]),
        WindowOf(boardButtons[3]), WindowOf(boardButtons[4]),
    };
    return defs;
}
