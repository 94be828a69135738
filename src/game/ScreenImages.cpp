#include "game/ScreenImages.h"

#include "base/Commands.h"

namespace {

const struct FrameRect titleFrame[] = {{0, 0, 460, 468}};

struct LabelCells {
    struct FrameRect cells[31];
    LabelCells() {
        for (int k = 0; k < 31; ++k) cells[k] = {0, 40 * k, 106, 40};
    }
};
const LabelCells labelCells;

const struct FrameRect playFrames[] = {{0, 0, 124, 50}, {0, 50, 124, 50}};
const struct FrameRect smallButtonFrames[] = {{0, 0, 60, 59}, {0, 59, 60, 59}};
const struct FrameRect clearFrames[] = {{0, 0, 128, 59}, {0, 59, 128, 59}};

struct ButtonDescriptor {
    const struct FrameRect* frames;
    const char* fileName;
    int commandId;
};

const ButtonDescriptor boardButtons[boardButtonCount] = {
    {smallButtonFrames, "\\data2\\m0002.dat", ID_QUIT},
    {smallButtonFrames, "\\data2\\m0003.dat", ID_INFO},
    {smallButtonFrames, "\\data2\\m0004.dat", ID_PREVPAGE},
    {smallButtonFrames, "\\data2\\m0005.dat", ID_NEXTPAGE},
    {clearFrames, "\\data2\\m0006.dat", ID_CLEAR},
};

}  // namespace

const FrameSet titlePictureFrames = {1, titleFrame, "\\data2\\m0008.dat", 0};
const FrameSet titleTileFrames = {1, titleFrame, "\\data2\\m0009.dat", 0};
const FrameSet pageLabelFrames = {31, labelCells.cells, "\\data2\\m0010.dat", 0};

FrameSet playButtonFrames = {0, nullptr, nullptr, 0};
FrameSet boardButtonFrames[boardButtonCount] = {};

void FillPlayButtonFrames() { playButtonFrames = {2, playFrames, "\\data2\\m0001.dat", ID_PLAY}; }

void FillBoardButtonFrames() {
    for (int b = 0; b < boardButtonCount; ++b)
        boardButtonFrames[b] = {2, boardButtons[b].frames, boardButtons[b].fileName,
                                boardButtons[b].commandId};
}
