/*
 * Checks that the scoped holders give back what they hold exactly once, at scope end, on Reset or
 * when a move replaces it. Window contexts are mostly tested through RecordingDCCalls, whose
 * static lists show which window each context went back to. The GDI, file and stream tests use
 * real system objects and ask the system afterwards whether they still exist or are still locked.
 * The recorded lists are shared between tests, so each test that uses them clears them first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "base/ScopedHandles.h"
#include "support/TestWindow.h"

namespace {

// Stands in for GetDC and ReleaseDC: hands out a made-up context per window and keeps
// every release it is asked for.
struct RecordingDCCalls {
    struct Release {
        HWND window;
        HDC dc;
    };
    // The window is recorded before the value is made, so each call since the last clear yields a
    // different context: 0x4D1, then 0x4D2. A failed call is recorded too, but returns null.
    static HDC Get(HWND window) {
        gets.push_back(window);
        return window == noContext ? nullptr : reinterpret_cast<HDC>(0x4D0 + gets.size());
    }
    static int Release(HWND window, HDC dc) {
        releases.push_back({window, dc});
        return 1;
    }
    // Lets a test present a window as destroyed, so that a kept context isn't released to it.
    static bool Exists(HWND window) { return window != destroyed; }
    static HWND noContext;
    static HWND destroyed;
    static std::vector<HWND> gets;
    // The word struct is needed because the static function Release hides the type of the same
    // name.
    static std::vector<struct Release> releases;
};
HWND RecordingDCCalls::noContext = reinterpret_cast<HWND>(0xBAD);
HWND RecordingDCCalls::destroyed = reinterpret_cast<HWND>(0xDEAD);
std::vector<HWND> RecordingDCCalls::gets;
std::vector<struct RecordingDCCalls::Release> RecordingDCCalls::releases;

TEST(ScopedGetDC, ReleasesToTheWindowTheContextCameFrom) {
    const HWND a = reinterpret_cast<HWND>(0x100);
    const HWND b = reinterpret_cast<HWND>(0x200);
    const struct {
        const char* what;
        HWND window;
        bool released;
    } cases[] = {
        {"a window", a, true},
        {"another window", b, true},
        {"the screen (null window)", nullptr, true},
        {"a window without a context", RecordingDCCalls::noContext, false},
    };
    // A null window is a valid request for the screen's context, so it must be released like the
    // others. Only a null context means that there is nothing to give back.
    for (const auto& c : cases) {
        RecordingDCCalls::gets.clear();
        RecordingDCCalls::releases.clear();
        HDC taken = nullptr;
        {
            BasicScopedGetDC<RecordingDCCalls> dc(c.window);
            // Kept outside the inner scope, to be compared with what the destructor released.
            taken = dc.Get();
            EXPECT_TRUE(RecordingDCCalls::releases.empty()) << c.what << ": released too early";
        }
        ASSERT_EQ(1u, RecordingDCCalls::gets.size()) << c.what;
        EXPECT_EQ(c.window, RecordingDCCalls::gets[0]) << c.what;
        if (!c.released) {
            EXPECT_EQ(nullptr, taken) << c.what;
            EXPECT_TRUE(RecordingDCCalls::releases.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(1u, RecordingDCCalls::releases.size()) << c.what;
        EXPECT_EQ(c.window, RecordingDCCalls::releases[0].window) << c.what;
        EXPECT_EQ(taken, RecordingDCCalls::releases[0].dc) << c.what;
    }
}

// For gives back the context it holds before taking one for a different window, so at most one is
// held at a time. Five contexts are asked for and three released: the destroyed window and the one
// without a context account for the other two.
TEST(KeptWindowDC, TakesOncePerWindowAndGivesBackToThatWindow) {
    const HWND a = reinterpret_cast<HWND>(0x100);
    const HWND b = reinterpret_cast<HWND>(0x200);
    const HWND gone = RecordingDCCalls::destroyed;
    RecordingDCCalls::gets.clear();
    RecordingDCCalls::releases.clear();
    HDC firstOfA = nullptr, ofA = nullptr, ofB = nullptr, ofGone = nullptr;
    {
        BasicKeptWindowDC<RecordingDCCalls> kept;
        firstOfA = kept.For(a);
        EXPECT_EQ(firstOfA, kept.For(a));  // kept: not taken again
        ofB = kept.For(b);            // another window: a's goes back to a first
        ofGone = kept.For(gone);      // b's goes back to b
        kept.Release();               // a destroyed window gets nothing back
        EXPECT_EQ(nullptr, kept.For(RecordingDCCalls::noContext));
        // The first context of a has been given back by now, so this is a new one: the fifth
        // request, 0x4D5 against 0x4D1 for the first.
        ofA = kept.For(a);
    }  // the end gives a's back
    EXPECT_EQ((std::vector<HWND>{a, b, gone, RecordingDCCalls::noContext, a}), RecordingDCCalls::gets);
    const struct {
        HWND window;
        HDC dc;
    } expected[] = {{a, firstOfA}, {b, ofB}, {a, ofA}};
    ASSERT_EQ(3u, RecordingDCCalls::releases.size());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(expected[i].window, RecordingDCCalls::releases[i].window) << i;
        EXPECT_EQ(expected[i].dc, RecordingDCCalls::releases[i].dc) << i;
    }
    // A context was really taken for the destroyed window, so its missing release isn't due to a
    // null context.
    EXPECT_NE(nullptr, ofGone);
}

TEST(ScopedGetDC, RealWindowContextIsUsableInsideTheScope) {
    TestWindow window;
    ScopedGetDC dc(window.hwnd);
    ASSERT_NE(nullptr, dc.Get());
    EXPECT_EQ(window.hwnd, WindowFromDC(dc.Get()));
}

// A 2 x 2 bitmap compatible with the screen.
HBITMAP SmallBitmap() {
    // The screen's context serves as the model because a new memory context holds a monochrome
    // bitmap, and a bitmap made to match it would be monochrome too. The context ends with this
    // function, while the caller must delete the bitmap.
    ScopedGetDC screen(nullptr);
    return CreateCompatibleBitmap(screen.Get(), 2, 2);
}

TEST(ScopedGdiHandles, MemoryContextObjectAndSelectionEndWithTheirScope) {
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ original = nullptr;
    {
        ScopedMemoryDC dc(nullptr);
        memory = dc.Get();
        ASSERT_NE(nullptr, memory);
        // A new memory context comes with a default bitmap, which has to be selected again before
        // the context goes.
        original = GetCurrentObject(memory, OBJ_BITMAP);
        ScopedGdiObject<HBITMAP> made(SmallBitmap());
        bitmap = made.Get();
        ASSERT_NE(nullptr, bitmap);
        {
            // The inner scope ends the selection before the bitmap's holder runs: GDI doesn't
            // delete a bitmap that is still selected into a context.
            ScopedSelectObject select(memory, bitmap);
            EXPECT_EQ(bitmap, GetCurrentObject(memory, OBJ_BITMAP));
        }
        // What was there before is back, so the bitmap can be deleted.
        EXPECT_EQ(original, GetCurrentObject(memory, OBJ_BITMAP));
        EXPECT_EQ(static_cast<DWORD>(OBJ_BITMAP), GetObjectType(bitmap));
        EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), GetObjectType(memory));
    }
    // GetObjectType returns 0 for a handle that no longer names an object, so the raw copies made
    // above reveal the deletion.
    EXPECT_EQ(0u, GetObjectType(bitmap));
    EXPECT_EQ(0u, GetObjectType(memory));
}

TEST(ScopedGdiHandles, ReleasedObjectOutlivesItsHolder) {
    HBITMAP kept = nullptr;
    {
        ScopedGdiObject<HBITMAP> made(SmallBitmap());
        // Release hands over ownership without deleting, which is why the test has to delete the
        // bitmap itself.
        kept = made.Release();
        EXPECT_EQ(nullptr, made.Get());
    }
    EXPECT_EQ(static_cast<DWORD>(OBJ_BITMAP), GetObjectType(kept));
    DeleteObject(kept);
}

TEST(ScopedGdiHandles, NullObjectsAreNeitherSelectedNorDeleted) {
    ScopedMemoryDC dc(nullptr);
    const HGDIOBJ original = GetCurrentObject(dc.Get(), OBJ_BITMAP);
    {
        ScopedSelectObject none(dc.Get(), nullptr);
        ScopedGdiObject<HBITMAP> empty(nullptr);
    }
    EXPECT_EQ(original, GetCurrentObject(dc.Get(), OBJ_BITMAP));
}

// One context of a passes through three holders. The counts after each step show that only a
// holder that still has something releases it, and the last check covers all three destructors.
TEST(ScopedGetDC, MovedContextIsReleasedOnceByItsLastHolder) {
    RecordingDCCalls::gets.clear();
    RecordingDCCalls::releases.clear();
    const HWND a = reinterpret_cast<HWND>(0x100);
    const HWND b = reinterpret_cast<HWND>(0x200);
    {
        BasicScopedGetDC<RecordingDCCalls> first(a);
        const HDC taken = first.Get();
        BasicScopedGetDC<RecordingDCCalls> second(std::move(first));
        EXPECT_EQ(nullptr, first.Get());
        EXPECT_EQ(taken, second.Get());
        BasicScopedGetDC<RecordingDCCalls> other(b);
        // The order matters: b's context is released here, while a's is only handed over and stays
        // unreleased until the Reset below.
        other = std::move(second);  // gives b's context back now
        ASSERT_EQ(1u, RecordingDCCalls::releases.size());
        EXPECT_EQ(b, RecordingDCCalls::releases[0].window);
        other.Reset();
        ASSERT_EQ(2u, RecordingDCCalls::releases.size());
        EXPECT_EQ(a, RecordingDCCalls::releases[1].window);
        EXPECT_EQ(taken, RecordingDCCalls::releases[1].dc);
    }
    EXPECT_EQ(2u, RecordingDCCalls::releases.size()) << "released twice";
}

// Three bitmaps cover three ways to let go: the first is replaced by Reset, the third by a move
// assignment, and the second is deleted by its last holder at the end of the scope.
TEST(ScopedGdiHandles, ResetAndMoveDeleteEachObjectOnceWhenItsLastHolderLetsGo) {
    HBITMAP first = SmallBitmap();
    HBITMAP second = SmallBitmap();
    HBITMAP third = SmallBitmap();
    {
        ScopedGdiObject<HBITMAP> held(first);
        held.Reset(second);
        EXPECT_EQ(0u, GetObjectType(first)) << "the object replaced is deleted";
        EXPECT_EQ(second, held.Get());

        ScopedGdiObject<HBITMAP> moved(std::move(held));
        EXPECT_EQ(nullptr, held.Get());
        EXPECT_EQ(second, moved.Get());

        ScopedGdiObject<HBITMAP> member;  // empty, as a member starts
        EXPECT_EQ(nullptr, member.Get());
        // The temporary dies at the end of this statement, so the bitmap survives only if the move
        // emptied it.
        member = ScopedGdiObject<HBITMAP>(third);
        member = std::move(moved);
        EXPECT_EQ(0u, GetObjectType(third)) << "the object a move replaces is deleted";
        EXPECT_EQ(static_cast<DWORD>(OBJ_BITMAP), GetObjectType(second));
    }
    EXPECT_EQ(0u, GetObjectType(second));
}

TEST(ScopedGdiHandles, MovedSelectionSelectsBackOnceAndResetDoesItNow) {
    ScopedMemoryDC dc;
    // A default holder has no context at all, whereas passing nullptr creates a memory context
    // that matches the screen.
    EXPECT_EQ(nullptr, dc.Get());
    dc = ScopedMemoryDC(nullptr);
    ASSERT_NE(nullptr, dc.Get());
    const HGDIOBJ original = GetCurrentObject(dc.Get(), OBJ_BITMAP);
    ScopedGdiObject<HBITMAP> a(SmallBitmap());
    ScopedGdiObject<HBITMAP> b(SmallBitmap());
    {
        ScopedSelectObject member;
        // The temporary ends right here. Had the move left it active, its destructor would already
        // have selected the original bitmap back.
        member = ScopedSelectObject(dc.Get(), a.Get());
        EXPECT_EQ(a.Get(), GetCurrentObject(dc.Get(), OBJ_BITMAP)) << "a moved selection stays";
        ScopedSelectObject taken(std::move(member));
        member.Reset();  // holds nothing any more: selects nothing back
        EXPECT_EQ(a.Get(), GetCurrentObject(dc.Get(), OBJ_BITMAP));
        taken.Reset();
        EXPECT_EQ(original, GetCurrentObject(dc.Get(), OBJ_BITMAP));
        // The original bitmap is selected again at this point, so this selection remembers it and
        // not a, and the end of the scope brings it back.
        taken = ScopedSelectObject(dc.Get(), b.Get());
        EXPECT_EQ(b.Get(), GetCurrentObject(dc.Get(), OBJ_BITMAP));
    }
    EXPECT_EQ(original, GetCurrentObject(dc.Get(), OBJ_BITMAP));
    const HDC memory = dc.Get();
    dc.Reset();
    EXPECT_EQ(0u, GetObjectType(memory));
}

TEST(ScopedHandle, ResetAndMoveCloseTheHandleTheyLetGo) {
    const char* path = "scoped_reset.tmp";
    // Share mode 0 makes a second open fail for as long as any handle to the file is open, so
    // whether a handle was closed can be read from a new attempt.
    auto open = [&] {
        return CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    };
    // The probe closes its own handle on return, so asking doesn't keep the file locked for the
    // next step.
    auto isFree = [&] {
        ScopedHandle probe(open());
        return probe.IsOpen();
    };
    {
        ScopedHandle held(open());
        ASSERT_TRUE(held.IsOpen());
        ASSERT_FALSE(isFree());
        ScopedHandle moved(std::move(held));
        EXPECT_FALSE(held.IsOpen());
        EXPECT_FALSE(isFree()) << "a move closes nothing";
        moved.Reset();
        EXPECT_TRUE(isFree()) << "Reset closes";
        ScopedHandle member;
        member = ScopedHandle(open());
        EXPECT_FALSE(isFree());
        // Assigning an empty holder works like Reset: the old handle is closed and nothing takes
        // its place.
        member = ScopedHandle();
        EXPECT_TRUE(isFree()) << "the handle a move replaces is closed";
    }
    DeleteFileA(path);
}

TEST(ScopedHandle, FileIsClosedAtTheEndOfItsScope) {
    const char* path = "scoped_handle.tmp";
    {
        ScopedHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file.IsOpen());
        // Opened without sharing: nobody else gets it while it is held.
        HANDLE second = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(INVALID_HANDLE_VALUE, second);
        if (second != INVALID_HANDLE_VALUE) CloseHandle(second);
    }
    HANDLE again = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    // The same open that failed inside the scope succeeds now, and the only change is that the
    // holder has ended.
    EXPECT_NE(INVALID_HANDLE_VALUE, again) << "the first handle is still open";
    if (again != INVALID_HANDLE_VALUE) CloseHandle(again);
    DeleteFileA(path);
}

TEST(ScopedHandle, CloseReportsWhetherAnOpenHandleWasClosed) {
    const char* path = "scoped_close.tmp";
    ScopedHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Close());  // nothing left to close
    // Windows calls report failure in two ways: CreateFile returns INVALID_HANDLE_VALUE, while
    // others such as CreateThread return null. The holder must treat both as nothing to close.
    for (HANDLE nothing : {static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE}) {
        ScopedHandle failed(nothing);
        EXPECT_FALSE(failed.IsOpen());
        EXPECT_FALSE(failed.Close());
    }
    DeleteFileA(path);
}

TEST(ScopedStdFile, StreamIsClosedAtTheEndOfItsScope) {
    const char* path = "scoped_stream.tmp";
    {
        ScopedStdFile file(path, "wb");
        ASSERT_NE(nullptr, file.Get());
        std::fputs("kept", file.Get());
    }
    {
        // Closed means flushed: the text is in the file.
        ScopedStdFile read(path, "rb");
        ASSERT_NE(nullptr, read.Get());
        // Zero filled, so the four bytes read are followed by a terminator and can be compared as
        // a string.
        char text[8] = {};
        EXPECT_EQ(4u, std::fread(text, 1, sizeof text, read.Get()));
        EXPECT_STREQ("kept", text);
    }
    // Windows refuses to delete a file that a stream still holds open, so success shows that both
    // streams are closed.
    EXPECT_EQ(0, std::remove(path)) << "the stream is still open";
    // A failed open leaves a null stream, and the temporary's destructor has to cope with it.
    EXPECT_EQ(nullptr, ScopedStdFile("no_such_folder\\x.tmp", "rb").Get());
}

}  // namespace
