#include <gtest/gtest.h>

#include <vector>

#include "anim/CDirtyRects.h"

namespace {

RECT R(int l, int t, int r, int b) { return RECT{l, t, r, b}; }

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void ExpectEntries(const CDirtyRects& list, const std::vector<RECT>& expected) {
    ASSERT_EQ(expected.size(), list.Count());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(Same(expected[i], list[i]))
            << "entry " << i << ": " << list[i].left << "," << list[i].top << ","
            << list[i].right << "," << list[i].bottom;
    }
}

}  // namespace

// Our helpers must decide exactly as the platform's rectangle calls do.
TEST(RectOps, AgreeWithPlatform) {
    const RECT cases[][2] = {
        {R(0, 0, 10, 10), R(5, 5, 15, 15)},     // overlap
        {R(0, 0, 10, 10), R(10, 0, 20, 10)},    // touch along an edge
        {R(0, 0, 10, 10), R(0, 10, 10, 20)},    // touch below
        {R(0, 0, 10, 10), R(2, 2, 4, 4)},       // inside
        {R(0, 0, 10, 10), R(20, 20, 30, 30)},   // apart
        {R(0, 0, 10, 10), R(3, 3, 3, 8)},       // empty, inside
        {R(5, 5, 5, 5), R(0, 0, 1, 1)},         // empty first
        {R(-5, -5, 3, 3), R(0, 0, 1024, 768)},  // partly outside the board
        {R(0, 0, 10, 10), R(9, 9, 11, 11)},     // one pixel in common
    };
    for (const auto& c : cases) {
        RECT mine, theirs;
        BOOL platform = IntersectRect(&theirs, &c[0], &c[1]);
        EXPECT_EQ(platform != 0, RectIntersect(c[0], c[1], &mine));
        EXPECT_TRUE(Same(theirs, mine));
        UnionRect(&theirs, &c[0], &c[1]);
        EXPECT_TRUE(Same(theirs, RectUnion(c[0], c[1])));
    }
}

// Each new rectangle merges with the first entry only, and only when they overlap (an
// edge touch is no overlap, an empty rectangle overlaps nothing); otherwise it is appended.
TEST(DirtyRects, ANewRectangleMergesWithTheFirstEntryOnly) {
    const struct {
        const char* what;
        std::vector<RECT> added;
        std::vector<RECT> entries;
    } cases[] = {
        {"an overlapping pair becomes their union", {R(10, 10, 50, 50), R(40, 30, 80, 90)}, {R(10, 10, 80, 90)}},
        // B misses A, C meets only B: three entries, none merged afterwards.
        {"only the first entry is merged with",
         {R(0, 0, 10, 10), R(100, 100, 120, 120), R(110, 110, 130, 130)},
         {R(0, 0, 10, 10), R(100, 100, 120, 120), R(110, 110, 130, 130)}},
        {"an edge touch is appended",
         {R(0, 0, 10, 10), R(10, 0, 20, 10), R(0, 10, 10, 20)},
         {R(0, 0, 10, 10), R(10, 0, 20, 10), R(0, 10, 10, 20)}},
        // A rectangle that meets the grown first entry (but not the original) merges too,
        // and later entries are left alone even when the union now covers them.
        {"the merged first entry keeps growing",
         {R(0, 0, 10, 10), R(50, 50, 60, 60), R(5, 5, 30, 30), R(25, 25, 55, 55)},
         {R(0, 0, 55, 55), R(50, 50, 60, 60)}},
        {"an empty rectangle is appended and never merged", {R(0, 0, 10, 10), R(5, 5, 5, 9)},
         {R(0, 0, 10, 10), R(5, 5, 5, 9)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDirtyRects list;
        for (const RECT& r : c.added) list.Add(r);
        ExpectEntries(list, c.entries);
    }
}

TEST(DirtyRects, ClearEmptiesTheList) {
    CDirtyRects list;
    list.Add(R(0, 0, 10, 10));
    list.Add(R(20, 0, 30, 10));
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    list.Add(R(1, 1, 2, 2));
    ExpectEntries(list, {R(1, 1, 2, 2)});
}
