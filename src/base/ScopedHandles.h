#pragma once

// Windows handles that give themselves back when they go out of scope, so no way out
// of a paint or load routine can leak a device context or a bitmap, or leave an
// object selected into a context. One small class per kind of handle; none can be
// copied.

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
    ~BasicScopedGetDC() {
        if (dc) Calls::Release(window, dc);
    }
    BasicScopedGetDC(const BasicScopedGetDC&) = delete;
    BasicScopedGetDC& operator=(const BasicScopedGetDC&) = delete;

    HDC Get() const { return dc; }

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

// A memory device context like `like` (CreateCompatibleDC), deleted at the end.
class ScopedMemoryDC {
public:
    explicit ScopedMemoryDC(HDC like) : dc(CreateCompatibleDC(like)) {}
    ~ScopedMemoryDC() {
        if (dc) DeleteDC(dc);
    }
    ScopedMemoryDC(const ScopedMemoryDC&) = delete;
    ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;

    HDC Get() const { return dc; }

private:
    HDC dc;
};

// Selects object into dc and selects back what it replaced at the end. Declared after
// the context and the object it holds, so it ends before either of them.
class ScopedSelectObject {
public:
    ScopedSelectObject(HDC dc, HGDIOBJ object)
        : dc(dc), previous(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelectObject() {
        if (previous) SelectObject(dc, previous);
    }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

private:
    HDC dc;
    HGDIOBJ previous;
};

// A GDI object the holder made (bitmap, brush, ...), deleted at the end unless it was
// handed on with Release.
template <typename Handle>
class ScopedGdiObject {
public:
    explicit ScopedGdiObject(Handle object) : object(object) {}
    ~ScopedGdiObject() {
        if (object) DeleteObject(object);
    }
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;

    Handle Get() const { return object; }
    // The object is the caller's from now on.
    Handle Release() {
        Handle kept = object;
        object = nullptr;
        return kept;
    }

private:
    Handle object;
};

// A kernel handle (a file from CreateFile, a mapping, ...), closed at the end. Both
// failure values of the kernel calls, null and INVALID_HANDLE_VALUE, hold nothing.
class ScopedHandle {
public:
    explicit ScopedHandle(HANDLE handle) : handle(handle) {}
    ~ScopedHandle() {
        if (IsOpen()) CloseHandle(handle);
    }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;

    HANDLE Get() const { return handle; }
    bool IsOpen() const { return handle && handle != INVALID_HANDLE_VALUE; }
    // Closes now; true when the handle was open and closed cleanly, the way a writer
    // learns that its last data reached the file.
    bool Close() {
        const bool closed = IsOpen() && CloseHandle(handle);
        handle = nullptr;
        return closed;
    }

private:
    HANDLE handle;
};

// A C stream (fopen), closed at the end.
class ScopedStdFile {
public:
    ScopedStdFile(const char* path, const char* mode) : file(std::fopen(path, mode)) {}
    ~ScopedStdFile() {
        if (file) std::fclose(file);
    }
    ScopedStdFile(const ScopedStdFile&) = delete;
    ScopedStdFile& operator=(const ScopedStdFile&) = delete;

    FILE* Get() const { return file; }

private:
    FILE* file;
};
