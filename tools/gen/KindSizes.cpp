/*
 * Keeps the fixed table of size ranks and serves it in two ways: finding one kind by name, and
 * writing the whole table out as text. The writer first runs the lookup over the kinds of every
 * page theme, so output starts only when the table covers them all. The table is constant, so
 * neither function needs a setup call.
 */
#include "KindSizes.h"

#include <cstdio>

#include "Themes.h"

namespace {

// tools/layout/solve_layout.py reads this table too, so keep one kind per line in this
// form. Ranks follow a thing's size in life; every train in the game is a toy in a room,
// so it ranks with the cat. Far things keep their rank for reference only.
const KindSize kindSizes[] = {
    {"sun", 30, true},
    {"star", 30, true},
    {"moon", 29, true},
    {"planet", 29, true},
    {"earth", 29, true},
    {"comet", 28, true},
    {"rainbow", 26, true},
    {"cloud", 25, true},
    {"plane", 22, true},
    {"rocket", 22, true},
    {"helicopter", 21, true},
    {"airballoon", 21, true},
    {"ufo", 21, true},
    {"kite", 13, true},
    {"house", 20, false},
    {"barn", 20, false},
    {"tree", 19, false},
    {"fir", 19, false},
    {"whale", 19, false},
    {"bus", 18, false},
    {"truck", 18, false},
    {"boat", 17, false},
    {"car", 17, false},
    {"tractor", 17, false},
    {"horse", 16, false},
    {"cow", 16, false},
    {"bed", 16, false},
    {"trafficlight", 16, false},
    {"snowman", 15, false},
    {"pig", 15, false},
    {"sheep", 15, false},
    {"penguin", 14, false},
    {"dog", 14, false},
    {"umbrella", 14, false},
    {"turtle", 14, false},
    {"octopus", 14, false},
    {"cat", 12, false},
    {"train", 12, false},
    {"lamp", 12, false},
    {"teddy", 11, false},
    {"rabbit", 11, false},
    {"hen", 11, false},
    {"duck", 11, false},
    {"owl", 11, false},
    {"drum", 11, false},
    {"sandcastle", 11, false},
    {"watermelon", 10, false},
    {"cake", 10, false},
    {"present", 10, false},
    {"balloon", 10, false},
    {"ball", 10, false},
    {"clock", 10, false},
    {"blocks", 9, false},
    {"bucket", 9, false},
    {"heart", 9, false},
    {"bird", 8, false},
    {"fish", 8, false},
    {"flower", 7, false},
    {"crab", 7, false},
    {"starfish", 7, false},
    {"carrot", 7, false},
    {"banana", 7, false},
    {"mushroom", 6, false},
    {"grapes", 6, false},
    {"cup", 6, false},
    {"icecream", 6, false},
    {"pear", 6, false},
    {"apple", 6, false},
    {"lemon", 5, false},
    {"shell", 5, false},
    {"frog", 5, false},
    {"butterfly", 4, false},
    {"snail", 3, false},
    {"strawberry", 3, false},
    {"cherry", 2, false},
    {"bee", 2, false},
    {"ladybug", 1, false},
};

}  // namespace

// Compares whole names, case included, from the top of the table, so the first of two entries with
// the same name would win. The pointer leads into the constant table itself: it stays valid for
// the whole run and must not be freed.
const KindSize* FindKindSize(const std::string& kind) {
    for (const KindSize& k : kindSizes)
        if (kind == k.kind) return &k;
    return nullptr;
}

bool WriteKindSizes(const std::string& path) {
    bool complete = true;
    for (const PageTheme& theme : PageThemes())
        for (const char* kind : theme.kinds)
            if (!FindKindSize(kind)) {
                // The loops go on after a miss, so one run names every gap; a missing kind is
                // printed again each time a theme lists it.
                std::fprintf(stderr, "brixgen: no size rank for a \"%s\"\n", kind);
                complete = false;
            }
    // Leaving before the file is opened keeps an earlier file at this path intact, because mode
    // "wb" empties it.
    if (!complete) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // The first entry comes out as "sun 30 far".
    for (const KindSize& k : kindSizes) std::fprintf(f, "%s %d %s\n", k.kind, k.rank, k.far ? "far" : "near");
    // Closing flushes the buffered text, so a write that fails only at that point still makes the
    // result false.
    return std::fclose(f) == 0;
}
