#pragma once

#include <map>

// How often each piece of the page went back where it lay after a drop. A piece that
// missed kMissesBeforeHint times gets a hint every time it is lifted again, until it is
// placed or the page changes.
class CMissCounter {
public:
    static const int kMissesBeforeHint = 2;

    void Missed(int piece) { ++misses[piece]; }
    // The piece is in its hole: its misses are forgotten.
    void Placed(int piece) { misses.erase(piece); }
    // A new page: no piece has missed yet.
    void Reset() { misses.clear(); }
    int Misses(int piece) const;
    bool HintDue(int piece) const { return Misses(piece) >= kMissesBeforeHint; }

private:
    std::map<int, int> misses;
};
