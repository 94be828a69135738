#include "Casting.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Themes.h"
#include "game/PageTable.h"

namespace {

// One look a page; every scene's looks are drawn by Scenery.cpp. Outdoor pages spread
// over the times of day and the seasons so that few cards are the same blue over green.
const char* const looks[] = {
    "day",      "day",    "red",    "night",  "day",     // pages 1-5
    "morning",  "blue",   "day",    "day",    "day",     // 6-10
    "sunrise",  "green",  "blue",   "space",  "evening", // 11-15
    "tropical", "spring", "rain",   "autumn", "morning", // 16-20
    "evening",  "pink",   "dusk",   "golden", "day",     // 21-25
    "night",    "sunset", "green",  "lilac",  "night",   // 26-30
};
static_assert(sizeof looks / sizeof *looks == pageCount, "one look a page");

// Whether a space-separated list names the word.
bool Lists(const char* list, const char* word) {
    const size_t n = std::strlen(word);
    for (const char* at = std::strstr(list, word); at; at = std::strstr(at + 1, word))
        if ((at == list || at[-1] == ' ') && (at[n] == ' ' || at[n] == 0)) return true;
    return false;
}

// Whether a drawing may go on a page: its scene or its backdrop's look suits it and no
// kind on the page has an outline like its own.
bool Suits(const char* kind, int shape, const PageTheme& page, const char* look) {
    const char* scenes = ShapeScenes(kind, shape);
    if (scenes && !Lists(scenes, page.backdrop) && !Lists(scenes, look)) return false;
    if (const char* notWith = ShapeNotWith(kind, shape))
        for (const char* other : page.kinds)
            if (Lists(notWith, other)) return false;
    return true;
}

// Every piece's drawing, chosen in page order: of the drawings that suit the page, one
// not shown on the previous page, then the one shown least so far, then the next in turn
// after the kind's last one. Where none suits, the kind's first drawing is shown, and
// the content tests name the page.
std::vector<std::vector<ObjectLook>> ChooseLooks() {
    struct Seen {
        std::vector<int> uses;
        int lastPage = -10, lastShape = -1;
    };
    std::map<std::string, Seen> seen;
    std::vector<std::vector<ObjectLook>> pages;
    int page = 1;
    for (const PageTheme& theme : PageThemes()) {
        std::vector<ObjectLook> pieces;
        for (const char* kind : theme.kinds) {
            Seen& s = seen[kind];
            const int n = ShapeCount(kind);
            s.uses.resize(n > 0 ? n : 1);
            int best = 0;
            long bestScore = -1;
            for (int shape = 0; shape < n; ++shape) {
                if (!Suits(kind, shape, theme, looks[page - 1])) continue;
                const bool again = shape == s.lastShape && s.lastPage == page - 1;
                const int turn = (shape - s.lastShape - 1 + 2 * n) % n;
                const long score = (again ? 1000000L : 0) + s.uses[shape] * 1000L + turn;
                if (bestScore < 0 || score < bestScore) best = shape, bestScore = score;
            }
            ++s.uses[best];
            s.lastPage = page, s.lastShape = best;
            ObjectLook look;
            look.shape = best;
            look.colours = page;
            look.moonlit = !std::strcmp(theme.backdrop, "night");
            pieces.push_back(look);
        }
        pages.push_back(pieces);
        ++page;
    }
    return pages;
}

const std::vector<std::vector<ObjectLook>>& Looks() {
    static const std::vector<std::vector<ObjectLook>> chosen = ChooseLooks();
    return chosen;
}

}  // namespace

ObjectLook PieceLook(int page, int piece) { return Looks()[page - 1][piece]; }

const char* BackdropLook(int page) { return looks[page - 1]; }

bool WriteDrawingList(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    int page = 1;
    for (const PageTheme& theme : PageThemes()) {
        std::fprintf(f, "page %d %s/%s:", page, theme.backdrop, BackdropLook(page));
        for (size_t j = 0; j < theme.kinds.size(); ++j)
            std::fprintf(f, " %s/%d", theme.kinds[j], PieceLook(page, int(j)).shape);
        std::fprintf(f, "\n");
        ++page;
    }
    return std::fclose(f) == 0;
}
