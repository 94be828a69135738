#pragma once

#include "Languages.h"
#include "game/GrownUpsLayout.h"

// The words of the grown-ups' picture: its title and the name of each row.
struct GrownUpsWords {
    const char* title;
    const char* rows[GrownUpsRowCount];
};

// The words in `language`; English for a language without its own.
const GrownUpsWords& GrownUpsWordsFor(const Language& language);
