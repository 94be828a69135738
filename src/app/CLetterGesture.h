#pragma once

#include <string>

// A word typed with Ctrl and Shift held, one letter key after another: no toddler
// mashing the keyboard finds it, a grown-up easily does. Any other key, or a letter
// without both modifiers held, starts the word again; the modifier keys themselves do
// not count, so they may be pressed again between the letters.
class CLetterGesture {
public:
    // Upper-case letters, as their virtual keys are.
    explicit CLetterGesture(std::string word) : word(std::move(word)) {}

    // A key went down with the modifiers as given. True when it completed the word.
    bool Feed(unsigned key, bool ctrl, bool shift);
    size_t Typed() const { return typed; }

private:
    std::string word;
    size_t typed = 0;
};
