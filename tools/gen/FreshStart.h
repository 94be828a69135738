#pragma once
#include <cairo.h>

#include <functional>

#include "Image.h"
#include "Text.h"

struct Language;

// The yes-or-no picture of the fresh start (game/FreshStartLayout.h): the question and
// what a yes does in the language's words, a page card as a child first sees it, and the
// tick and the cross of the buttons. `fitted` hears how each text fitted its box.
Image DrawFreshStartPicture(const Language& language, const std::function<void(const TextFit&)>& fitted);

// The faces of the two buttons, cut from the picture they sit on; they carry no words.
Image FreshStartButtonFace(const Image& picture, bool yes, bool pushed);

// The words of the picture in the language whose folder is `code` ("" for English).
struct FreshStartWords {
    const char* question;   // a word or two
    const char* everyPage;  // what a yes does
};
const FreshStartWords& FreshStartWordsFor(const char* code);
