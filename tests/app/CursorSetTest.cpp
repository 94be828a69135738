#include <gtest/gtest.h>

#include "app/CCursorSet.h"

namespace {

TEST(CursorSet, StartsWithTheArrowAndNoCursorsLoaded) {
    CCursorSet fresh;
    EXPECT_EQ(CCursorSet::Arrow, fresh.current);
    for (const CAppCursor& cursor : fresh.cursors) EXPECT_EQ(nullptr, cursor.handle);
}

TEST(CursorSet, ApplySetsTheSelectedKindsCursor) {
    CCursorSet set;
    // System cursors stand in for the game's resources; they must not be destroyed,
    // so the handles are handed back before the set goes.
    set.cursors[0].handle = LoadCursor(nullptr, IDC_ARROW);
    set.cursors[1].handle = LoadCursor(nullptr, IDC_HAND);
    set.cursors[2].handle = LoadCursor(nullptr, IDC_CROSS);
    for (int kind : {2, 0, 1}) {
        SCOPED_TRACE(kind);
        set.Select(kind);
        set.Apply();
        EXPECT_EQ(set.cursors[kind].handle, GetCursor());
    }
    for (CAppCursor& cursor : set.cursors) cursor.handle = nullptr;
}

TEST(CursorSet, MissingResourceLeavesNoHandle) {
    CAppCursor cursor;
    EXPECT_FALSE(cursor.Load(GetModuleHandleA(nullptr), "NoSuchCursor"));
    EXPECT_EQ(nullptr, cursor.handle);
}

}  // namespace
