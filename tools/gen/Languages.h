#pragma once

#include <vector>

// The words the game's pictures show, in every language the game speaks. Each language's
// pictures go into the exe under its own language tag, so the platform's own resource
// lookup picks the player's language; English is the fallback for every other one.
struct DialogWords {
    // The about picture.
    const char* tagline;
    const char* madeByCode;
    const char* madeBy;
    const char* musicKey;
    const char* lockKeys;  // how the child lock goes on and off
    // The one-time directions.
    const char* putEachPiece;
    const char* morePictures;
    const char* startAgain;
    // The goodbye picture.
    const char* byeBye;
    const char* seeYouSoon;
    // The sleepy picture of bedtime.
    const char* goodNight;
    const char* timeForBed;
};

struct Language {
    const char* code;  // the folder its pictures go to; "" for English
    // The platform's language id its pictures are tagged with: the primary language
    // alone (so every country's variant of it matches), and US English for English, the
    // language the platform's resource lookup falls back to.
    int languageId;
    DialogWords words;
};

// English first.
const std::vector<Language>& Languages();
