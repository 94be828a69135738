/*
 * Constant tables of picture files and pixel positions for the title screen and the board; no code
 * runs here.
 */
#include "game/ScreenLayout.h"

const ScreenButton titleButtons[titleButtonCount] = {
    {ID_PLAY, "\\data2\\m0001.dat", 450, 542, 124, 50},
};

const ScreenButton boardButtons[boardButtonCount] = {
    {ID_QUIT, "\\data2\\m0002.dat", 20, buttonBarTop, 60, 59},
    {ID_INFO, "\\data2\\m0003.dat", 88, buttonBarTop, 60, 59},
    {ID_PREVPAGE, "\\data2\\m0004.dat", 399, buttonBarTop, 60, 59},
    {ID_NEXTPAGE, "\\data2\\m0005.dat", 565, buttonBarTop, 60, 59},
    {ID_CLEAR, "\\data2\\m0006.dat", 876, buttonBarTop, 128, 59},
};

const ScreenPicture titlePicture = {"\\data2\\m0008.dat", 282, 150, 460, 468};
const ScreenPicture titleTile = {"\\data2\\m0009.dat", 0, 0, 460, 468};
const ScreenPicture boardBackground = {"\\data2\\m0011.dat", 0, 0, 1024, 768};

// Fills the gap between the page buttons exactly: 399 + 60 = 459 and 459 + 106 = 565.
const LabelStrip pageLabelStrip = {"\\data2\\m0010.dat", 459, 704, 106, 40};
