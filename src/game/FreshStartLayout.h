#pragma once

// The yes-or-no picture that asks before every page goes back to new: its size, where
// its words and its two picture buttons lie, and the names of its bitmaps. Shared by the
// game and the content generator, which draws the picture and the button faces there.
// Free of any platform header.

// A place on the picture, in its own pixels.
struct PicturePlace {
    int x, y, width, height;
};

// Square, like the other small pictures.
const int freshStartPictureSize = 360;

// The question, centred on (freshStartWordsX, freshStartQuestionY), and the line under
// it that says what a yes does; both fitted to freshStartWordsWidth.
const int freshStartWordsX = 180;
const int freshStartQuestionY = 40;
const int freshStartSayY = 70;
const int freshStartWordsWidth = 320;

// The fresh page drawn between the words and the buttons.
extern const PicturePlace freshStartPagePlace;

// The yes button (a tick) on the left, the no button (a cross) on the right. Their
// places are even numbers: the dialog template counts in units of two pixels.
extern const PicturePlace freshStartYes;
extern const PicturePlace freshStartNo;

// The picture, one per language, and the faces of its buttons, which carry no words.
extern const char freshStartPicture[];
extern const char yesButtonUp[];
extern const char yesButtonDown[];
extern const char noButtonUp[];
extern const char noButtonDown[];
