/*
 * Rectangle arithmetic and the list of areas waiting to be redrawn; Add relies on the overlap test
 * to choose between growing the first entry and appending.
 */
#include "anim/CDirtyRects.h"

#include <algorithm>

bool RectIsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

bool RectIntersect(const RECT& a, const RECT& b, RECT* result) {
    // Worked out in a local, so result may point at a or b themselves.
    RECT r;
    r.left = std::max(a.left, b.left);
    r.top = std::max(a.top, b.top);
    r.right = std::min(a.right, b.right);
    r.bottom = std::min(a.bottom, b.bottom);
    if (RectIsEmpty(r)) {
        r.left = r.top = r.right = r.bottom = 0;
        if (result) *result = r;
        return false;
    }
    if (result) *result = r;
    return true;
}

RECT RectUnion(const RECT& a, const RECT& b) {
    if (RectIsEmpty(a)) return RectIsEmpty(b) ? RECT{0, 0, 0, 0} : b;
    if (RectIsEmpty(b)) return a;
    RECT r;
    r.left = std::min(a.left, b.left);
    r.top = std::min(a.top, b.top);
    r.right = std::max(a.right, b.right);
    r.bottom = std::max(a.bottom, b.bottom);
    return r;
}

void CDirtyRects::Add(const RECT& r) {
    // Sharing an edge is no overlap: spans 0 to 10 and 10 to 20 give left 10 >= right 10, so the
    // second is appended.
    if (!rects.empty() && RectIntersect(r, rects.front(), 0)) {
        rects.front() = RectUnion(rects.front(), r);
        return;
    }
    rects.push_back(r);
}
