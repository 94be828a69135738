#pragma once

#include <vector>

#include <windows.h>

// Rectangle helpers with the platform's rules: right and bottom are exclusive and a
// rectangle without area meets nothing.
bool RectIsEmpty(const RECT& r);
// The overlap of a and b; false (and an all-zero result) when they do not overlap.
bool RectIntersect(const RECT& a, const RECT& b, RECT* result);
// The smallest rectangle holding both; an empty one is left out.
RECT RectUnion(const RECT& a, const RECT& b);

// The areas of the board waiting to be recomposed and copied to the window. A new
// rectangle that overlaps the first entry grows that entry; any other is appended.
// Only the first entry is ever merged with: that keeps the common case of a drag (old
// and new place of one piece) to one entry at almost no cost.
class CDirtyRects {
public:
    void Add(const RECT& r);
    void Clear() { rects.clear(); }
    bool IsEmpty() const { return rects.empty(); }
    size_t Count() const { return rects.size(); }
    const RECT& operator[](size_t i) const { return rects[i]; }
    const std::vector<RECT>& All() const { return rects; }

private:
    std::vector<RECT> rects;
};
