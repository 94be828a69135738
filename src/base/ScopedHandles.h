#pragma once

// Windows handles that give themselves back when they go out of scope, so no way out
// of a paint or load routine can leak a device context or a bitmap, or leave an
// object selected into a context. One small class per kind of handle; none can be
// copied, every one can be moved (the source then holds nothing) and reset, so a
// member can hold one for the life of its object and be given another.

#include <windows.h>

#include <cstdio>

// The calls behind ScopedGetDC and KeptWindowDC; a test puts recording ones in their
// place.
struct WindowDCCalls {
    static HDC Get(HWND window) { return GetDC(window); }
    static int Release(HWND window, HDC dc) { return ReleaseDC(window, dc); }
    static bool Exists(HWND window) { return IsWindow(window) != 0; }
};

// A window's device context (GetDC), released to the window it came from. A null
// window is the whole screen, as for GetDC itself.
template <class Calls = WindowDCCalls>
class BasicScopedGetDC {
public:
    explicit BasicScopedGetDC(HWND window) : window(window), dc(Calls::Get(window)) {}
    ~BasicScopedGetDC() { Reset(); }
    BasicScopedGetDC(const BasicScopedGetDC&) = delete;
    BasicScopedGetDC& operator=(const BasicScopedGetDC&) = delete;
    BasicScopedGetDC(BasicScopedGetDC&& other) noexcept : window(other.window), dc(other.dc) {
        other.dc = nullptr;
    }
    BasicScopedGetDC& operator=(BasicScopedGetDC&& other) noexcept {
        if (this != &other) {
            Reset();
            window = other.window;
            dc = other.dc;
            other.dc = nullptr;
        }
        return *this;
    }

    HDC Get() const { return dc; }
    // Gives the context back now.
    void Reset() {
        if (dc) Calls::Release(window, dc);
        dc = nullptr;
    }

private:
    HWND window;
    HDC dc;
};
using ScopedGetDC = BasicScopedGetDC<>;

// A window's device context kept from one use to the next, where taking it for every
// use would cost as much as the drawing: taken on first use for a window, and given back
// to the window it came from when another window is asked for, on Release and at the
// end. A window already destroyed took its context with it and gets nothing back.
template <class Calls = WindowDCCalls>
class BasicKeptWindowDC {
public:
    BasicKeptWindowDC() = default;
    ~BasicKeptWindowDC() { Release(); }
    BasicKeptWindowDC(const BasicKeptWindowDC&) = delete;
    BasicKeptWindowDC& operator=(const BasicKeptWindowDC&) = delete;

    // The context of window, taken now unless it is the one kept; null when none can be had.
    HDC For(HWND window) {
        if (window != owner || !dc) {
            Release();
            dc = Calls::Get(window);
            owner = dc ? window : nullptr;
        }
        return dc;
    }
    void Release() {
        if (dc && Calls::Exists(owner)) Calls::Release(owner, dc);
        dc = nullptr;
        owner = nullptr;
    }

private:
    HWND owner = nullptr;
    HDC dc = nullptr;
};
using KeptWindowDC = BasicKeptWindowDC<>;

// One handle that gives itself back (Traits::Free) at the end or on Reset; never copied,
// only moved, which hands the handle over and leaves the source holding nothing, so a
// member can hold one and be given a new one. Traits say what holds nothing (None) and
// whether a value holds something (Holds).
template <typename Traits>
class ScopedOwner {
public:
    using Handle = typename Traits::Handle;

    ScopedOwner() = default;
    explicit ScopedOwner(Handle handle) : handle(handle) {}
    ~ScopedOwner() { Reset(); }
    ScopedOwner(const ScopedOwner&) = delete;
    ScopedOwner& operator=(const ScopedOwner&) = delete;
    ScopedOwner(ScopedOwner&& other) noexcept : handle(other.Release()) {}
    ScopedOwner& operator=(ScopedOwner&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }

    Handle Get() const { return handle; }
    bool IsOpen() const { return Traits::Holds(handle); }
    // Gives back what is held now and holds replacement from then on.
    void Reset(Handle replacement = Traits::None()) {
        const Handle old = handle;
        handle = replacement;
        if (Traits::Holds(old)) Traits::Free(old);
    }
    // The handle is the caller's from now on.
    Handle Release() {
        const Handle kept = handle;
        handle = Traits::None();
        return kept;
    }

private:
    Handle handle = Traits::None();
};

// A GDI object the holder made (bitmap, brush, ...), deleted at the end unless it was
// handed on with Release.
template <typename H>
struct GdiObjectTraits {
    using Handle = H;
    static Handle None() { return nullptr; }
    static bool Holds(Handle object) { return object != nullptr; }
    static void Free(Handle object) { DeleteObject(object); }
};
template <typename Handle>
using ScopedGdiObject = ScopedOwner<GdiObjectTraits<Handle>>;

struct MemoryDCTraits {
    using Handle = HDC;
    static Handle None() { return nullptr; }
    static bool Holds(Handle dc) { return dc != nullptr; }
    static void Free(Handle dc) { DeleteDC(dc); }
};

// A memory device context like `like` (CreateCompatibleDC), deleted at the end.
class ScopedMemoryDC : public ScopedOwner<MemoryDCTraits> {
public:
    ScopedMemoryDC() = default;
    explicit ScopedMemoryDC(HDC like) : ScopedOwner(CreateCompatibleDC(like)) {}
};

// Selects object into dc and selects back what it replaced at the end or on Reset.
// Declared after the context and the object it holds, so it ends before either of them.
class ScopedSelectObject {
public:
    ScopedSelectObject() = default;
    ScopedSelectObject(HDC dc, HGDIOBJ object)
        : dc(dc), previous(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelectObject() { Reset(); }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;
    ScopedSelectObject(ScopedSelectObject&& other) noexcept
        : dc(other.dc), previous(other.previous) {
        other.previous = nullptr;
    }
    ScopedSelectObject& operator=(ScopedSelectObject&& other) noexcept {
        if (this != &other) {
            Reset();
            dc = other.dc;
            previous = other.previous;
            other.previous = nullptr;
        }
        return *this;
    }

    // Selects back now what the selection replaced.
    void Reset() {
        if (previous) SelectObject(dc, previous);
        previous = nullptr;
    }

private:
    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
};

// Both failure values of the kernel calls, null and INVALID_HANDLE_VALUE, hold nothing.
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle None() { return nullptr; }
    static bool Holds(Handle handle) { return handle && handle != INVALID_HANDLE_VALUE; }
    static void Free(Handle handle) { CloseHandle(handle); }
};

// A kernel handle (a file from CreateFile, a mapping, a mutex, ...), closed at the end.
class ScopedHandle : public ScopedOwner<KernelHandleTraits> {
public:
    ScopedHandle() = default;
    explicit ScopedHandle(HANDLE handle) : ScopedOwner(handle) {}
    // Closes now; true when the handle was open and closed cleanly, the way a writer
    // learns that its last data reached the file.
    bool Close() {
        const bool open = IsOpen();
        const HANDLE handle = Release();
        return open && CloseHandle(handle);
    }
};

struct GlobalMemoryTraits {
    using Handle = HGLOBAL;
    static Handle None() { return nullptr; }
    static bool Holds(Handle memory) { return memory != nullptr; }
    static void Free(Handle memory) { GlobalFree(memory); }
};

// A global memory block (GlobalAlloc), such as an in-memory dialog template, freed at the end.
using ScopedGlobal = ScopedOwner<GlobalMemoryTraits>;

struct StdFileTraits {
    using Handle = FILE*;
    static Handle None() { return nullptr; }
    static bool Holds(Handle file) { return file != nullptr; }
    static void Free(Handle file) { std::fclose(file); }
};

// A C stream (fopen), closed at the end.
class ScopedStdFile : public ScopedOwner<StdFileTraits> {
public:
    ScopedStdFile() = default;
    ScopedStdFile(const char* path, const char* mode) : ScopedOwner(std::fopen(path, mode)) {}
};
