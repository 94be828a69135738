/*
 * Holds the cast of every page as one fixed table and can write that table out as plain text. Both
 * functions work from the same rows, so the written list cannot drift from the table. A row's
 * position is its page number less one, which makes the order of the rows part of the data.
 */
#include "Themes.h"

#include <cstdio>

// tools/layout/solve_layout.py reads this table too (for the shapes' proportions),
// so keep one page per line in this form.
const std::vector<PageTheme>& PageThemes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; C++ makes threads that arrive during that first call wait for it. A backdrop does not
    // identify a page: "sky" serves pages 5, 11 and 24. Rows differ in length, from 4 kinds to 12.
    // Moving a kind within its row gives it to another piece.
    static const std::vector<PageTheme> themes = {
        {"meadow", {"sun", "cloud", "bird", "tree", "rabbit", "flower", "house", "butterfly"}},
        {"sea", {"sun", "bird", "fish", "octopus", "crab", "turtle"}},
        {"table", {"apple", "pear", "cherry", "strawberry"}},
        {"night", {"moon", "star", "ufo", "house", "tree", "cat"}},
        {"sky", {"balloon", "kite", "airballoon", "bird"}},
        {"road", {"sun", "car", "bus", "tractor"}},
        {"room", {"balloon", "cat", "train", "teddy"}},
        {"garden", {"sun", "butterfly", "bee", "flower", "tree", "mushroom", "snail", "frog"}},
        {"farm", {"sun", "cloud", "bird", "barn", "tree", "horse", "cow", "sheep", "hen", "rabbit", "duck", "tractor"}},
        {"snow", {"cloud", "sun", "snowman", "fir", "house", "penguin"}},
        {"sky", {"cloud", "plane", "helicopter", "rainbow"}},
        {"room", {"balloon", "clock", "teddy", "ball", "train", "blocks", "drum", "car"}},
        {"table", {"apple", "pear", "cherry", "strawberry", "banana", "lemon", "grapes", "watermelon", "carrot", "cup"}},
        {"space", {"moon", "sun", "star", "rocket", "planet", "ufo", "comet", "earth"}},
        {"road", {"sun", "airballoon", "bird", "house", "tree", "trafficlight", "car", "bus", "truck", "tractor"}},
        {"sea", {"sun", "bird", "boat", "fish", "whale", "octopus", "crab", "starfish", "shell", "turtle"}},
        {"garden", {"sun", "cloud", "butterfly", "bee", "flower", "carrot", "snail", "frog", "mushroom", "rabbit"}},
        {"rain", {"cloud", "rainbow", "umbrella", "duck", "frog", "house"}},
        {"road", {"sun", "helicopter", "bird", "plane", "house", "tree", "fir", "trafficlight", "car", "bus", "tractor", "butterfly"}},
        {"meadow", {"sun", "kite", "bird", "butterfly", "tree", "rabbit", "apple", "carrot", "cup", "cake"}},
        {"farm", {"cloud", "bird", "barn", "tree", "cow", "sheep", "dog", "pig"}},
        {"party", {"balloon", "heart", "star", "present", "cake", "icecream", "teddy", "train", "car", "drum"}},
        {"garden", {"sun", "cloud", "tree", "fir", "mushroom", "snail", "ladybug", "owl"}},
        {"sky", {"sun", "cloud", "plane", "helicopter", "airballoon", "kite"}},
        {"beach", {"sun", "boat", "umbrella", "sandcastle", "bucket", "ball", "crab"}},
        {"night", {"moon", "star", "cloud", "owl", "house", "fir", "rabbit"}},
        {"sea", {"sun", "bird", "boat", "whale", "starfish"}},
        {"table", {"cup", "cake", "lemon", "banana", "grapes", "cherry", "pear"}},
        {"party", {"balloon", "star", "heart", "present", "icecream", "cake", "teddy", "train", "drum", "cup", "clock"}},
        {"bedroom", {"clock", "lamp", "bed", "teddy", "blocks", "ball"}},
    };
    return themes;
}

bool WriteCastList(const std::string& path) {
    // Binary mode keeps each line end a single \n on Windows too, and an older list is replaced.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    int page = 1;
    for (const PageTheme& theme : PageThemes()) {
        std::fprintf(f, "page %d %s:", page++, theme.backdrop);
        // The blank goes before each kind, so no line ends in one: the fourth row gives "page 4
        // night: moon star ufo house tree cat".
        for (const char* kind : theme.kinds) std::fprintf(f, " %s", kind);
        std::fprintf(f, "\n");
    }
    // Closing flushes the text still buffered, so a failure there is reported as false and main
    // returns 1.
    return std::fclose(f) == 0;
}
