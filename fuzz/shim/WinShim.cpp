// The Windows calls of windows.h and mmsystem.h beside this file, carried out with POSIX
// files, memory and clocks. Each does what the platform does for the arguments the game
// passes, and reports failure the Windows way (a false or invalid result and the last
// error).

#include <windows.h>
#include <mmsystem.h>

#include <fcntl.h>
#include <glob.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Kept per thread, as on Windows, so a failure on one thread does not replace the code another is
// about to read. Calls that succeed leave it alone, so it means something only right after a call
// that reported failure.
thread_local DWORD lastError = 0;

// Stands behind both file and mapping handles: CloseHandle and MapViewOfFile cast to it without
// asking which of the two they were given.
struct ShimFile {
    int fd;
};
struct ShimMapping {
    int fd;
    size_t size;
};
// The whole result of a search, gathered when it starts; next is the index of the name that
// FindNextFileA hands out next.
struct ShimSearch {
    std::vector<std::string> names;
    size_t next;
};

// The length of each mapped view by its address, because munmap needs a length and UnmapViewOfFile
// is given only the address.
std::map<const void*, size_t>& Views() {
    static std::map<const void*, size_t> views;
    return views;
}

// Windows names use backslashes; the data directory is an ordinary POSIX path.
std::string PosixPath(const char* name) {
    std::string path = name;
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// Passes errno on untranslated, with 1 when errno is zero, so a failure never reads as no error.
// It must run before another call can change errno. Its FALSE is also the zero that
// GetCurrentDirectoryA returns on failure.
BOOL Fail() {
    lastError = errno ? static_cast<DWORD>(errno) : 1;
    return FALSE;
}

// Gives the name without its directory, as the platform does: "save/a.dat" is reported as "a.dat".
// If stat fails, the zeroed info makes the entry an ordinary file.
void Fill(WIN32_FIND_DATAA* found, const std::string& path) {
    struct stat info = {};
    stat(path.c_str(), &info);
    found->dwFileAttributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    const size_t slash = path.rfind('/');
    std::snprintf(found->cFileName, sizeof found->cFileName, "%s",
                  path.c_str() + (slash == std::string::npos ? 0 : slash + 1));
}

}  // namespace

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD, void*, DWORD creation, DWORD, HANDLE) {
    int flags = (access & GENERIC_WRITE) ? ((access & GENERIC_READ) ? O_RDWR : O_WRONLY) : O_RDONLY;
    // Only CREATE_ALWAYS creates or empties a file; with the other creation values a missing file
    // is a failure.
    if (creation == CREATE_ALWAYS) flags |= O_CREAT | O_TRUNC;
    const int fd = open(PosixPath(name).c_str(), flags, 0644);
    if (fd < 0) {
        Fail();
        return INVALID_HANDLE_VALUE;
    }
    return new ShimFile{fd};
}

// End of file is a success with *got at 0, so a caller has to compare *got with count to notice a
// short read. Clearing *got first keeps an old count from surviving a failure.
BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* got, void*) {
    if (got) *got = 0;
    const ssize_t n = read(static_cast<ShimFile*>(file)->fd, buffer, count);
    if (n < 0) return Fail();
    if (got) *got = static_cast<DWORD>(n);
    return TRUE;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* put, void*) {
    if (put) *put = 0;
    const ssize_t n = write(static_cast<ShimFile*>(file)->fd, buffer, count);
    if (n < 0) return Fail();
    // A partial write still returns TRUE; only *put tells how much went out.
    if (put) *put = static_cast<DWORD>(n);
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* high, DWORD method) {
    const int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    const off_t at = lseek(static_cast<ShimFile*>(file)->fd, distance, whence);
    if (at < 0) {
        Fail();
        return INVALID_SET_FILE_POINTER;
    }
    // The position comes back in two halves: 0x100000005 gives *high = 1 and a result of 5.
    if (high) *high = static_cast<LONG>(static_cast<int64_t>(at) >> 32);
    return static_cast<DWORD>(at);
}

DWORD GetFileSize(HANDLE file, DWORD* high) {
    struct stat info = {};
    if (fstat(static_cast<ShimFile*>(file)->fd, &info) != 0) {
        Fail();
        return INVALID_FILE_SIZE;
    }
    if (high) *high = static_cast<DWORD>(static_cast<uint64_t>(info.st_size) >> 32);
    return static_cast<DWORD>(info.st_size);
}

BOOL FlushFileBuffers(HANDLE file) { return fsync(static_cast<ShimFile*>(file)->fd) == 0 ? TRUE : Fail(); }

BOOL CloseHandle(HANDLE object) {
    // A file and a mapping each hold a descriptor of their own.
    ShimFile* file = static_cast<ShimFile*>(object);
    const int result = close(file->fd);
    // The record is freed even when close fails, so a handle must not be used or closed again
    // whatever the result.
    delete file;
    return result == 0 ? TRUE : Fail();
}

// Nothing is mapped yet: this only refuses an empty file and makes the handle, and MapViewOfFile
// does the mapping.
HANDLE CreateFileMappingA(HANDLE file, void*, DWORD, DWORD, DWORD, LPCSTR) {
    const DWORD size = GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE || size == 0) {
        lastError = 1006;  // ERROR_FILE_INVALID: an empty file cannot be mapped
        return nullptr;
    }
    // A handle of its own, as on Windows: closing the file leaves the mapping usable.
    return new ShimFile{dup(static_cast<ShimFile*>(file)->fd)};
}

// Maps the whole file from its start, with the length measured now rather than when the mapping
// handle was made. The pages are read-only, so writing through the view faults. The view outlives
// both handles and lasts until UnmapViewOfFile.
LPVOID MapViewOfFile(HANDLE mapping, DWORD, DWORD, DWORD, size_t) {
    const int fd = static_cast<ShimFile*>(mapping)->fd;
    struct stat info = {};
    // The comma records the error first and then returns a null view.
    if (fstat(fd, &info) != 0) return Fail(), nullptr;
    void* view = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (view == MAP_FAILED) return Fail(), nullptr;
    Views()[view] = static_cast<size_t>(info.st_size);
    return view;
}

BOOL UnmapViewOfFile(const void* view) {
    // Only the exact address MapViewOfFile returned is found; a pointer further into the view is
    // refused, and so is a view already unmapped.
    const auto found = Views().find(view);
    if (found == Views().end()) {
        lastError = ERROR_INVALID_PARAMETER;
        return FALSE;
    }
    // The length is read from the entry, so the entry can be erased only afterwards.
    munmap(const_cast<void*>(view), found->second);
    Views().erase(found);
    return TRUE;
}

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD code) { lastError = code; }

DWORD GetFileAttributesA(LPCSTR name) {
    struct stat info = {};
    if (stat(PosixPath(name).c_str(), &info) != 0) {
        Fail();
        return INVALID_FILE_ATTRIBUTES;
    }
    return S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

// Makes the last directory of the path only, and an existing one counts as a failure with EEXIST
// as the last error.
BOOL CreateDirectoryA(LPCSTR name, void*) { return mkdir(PosixPath(name).c_str(), 0755) == 0 ? TRUE : Fail(); }

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    char here[4096];
    if (!getcwd(here, sizeof here)) return Fail();
    const DWORD length = static_cast<DWORD>(std::strlen(here));
    // The length leaves out the ending zero, but the size must include it. For "/data", a size of
    // 5 returns 6 and writes nothing, while a size of 6 copies six bytes and returns 5. A result
    // of at least size therefore means the buffer was too small.
    if (!buffer || size <= length) return length + 1;
    std::memcpy(buffer, here, length + 1);
    return length;
}

BOOL DeleteFileA(LPCSTR name) { return unlink(PosixPath(name).c_str()) == 0 ? TRUE : Fail(); }

// An existing target is replaced by rename, whatever the flags say.
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD) {
    return rename(PosixPath(from).c_str(), PosixPath(to).c_str()) == 0 ? TRUE : Fail();
}

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* found) {
    glob_t matches = {};
    std::vector<std::string> names;
    // All matches are copied out at once, since globfree releases glob's own strings. Files that
    // appear or vanish later do not change the list.
    if (glob(PosixPath(pattern).c_str(), 0, nullptr, &matches) == 0)
        for (size_t i = 0; i < matches.gl_pathc; ++i) names.push_back(matches.gl_pathv[i]);
    globfree(&matches);
    if (names.empty()) {
        lastError = 2;  // ERROR_FILE_NOT_FOUND
        return INVALID_HANDLE_VALUE;
    }
    // The first name is returned by this call, so the search goes on from index 1.
    ShimSearch* search = new ShimSearch{names, 1};
    Fill(found, names[0]);
    return search;
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* found) {
    ShimSearch* search = static_cast<ShimSearch*>(handle);
    if (search->next >= search->names.size()) {
        lastError = 18;  // ERROR_NO_MORE_FILES
        return FALSE;
    }
    Fill(found, search->names[search->next++]);
    return TRUE;
}

// Search handles end here and not in CloseHandle, which would take the record for a ShimFile.
BOOL FindClose(HANDLE search) {
    delete static_cast<ShimSearch*>(search);
    return TRUE;
}

int wsprintfA(LPSTR buffer, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    // The limit counts the ending zero, so 1025 lets 1024 characters through. The size of the
    // buffer is unknown here, so the caller must have room for the whole text.
    const int n = std::vsnprintf(buffer, 1025, format, args);  // wsprintf stops at 1024
    va_end(args);
    return n;
}

LPSTR lstrcpynA(LPSTR to, LPCSTR from, int size) {
    // Without this, size - 1 would wrap to a huge count for a size of 0.
    if (size <= 0) return to;
    std::strncpy(to, from, static_cast<size_t>(size) - 1);
    // strncpy writes no ending zero when the source fills the space: "Synth" with size 4 copies
    // "Syn", and this line ends it.
    to[size - 1] = 0;
    return to;
}

int _stricmp(const char* a, const char* b) { return strcasecmp(a, b); }

namespace {

// Keeps the low byte of each character, so only characters up to 255 come back unchanged through
// Widen.
std::string Narrow(LPCWSTR wide) {
    std::string text;
    for (; *wide; ++wide) text += static_cast<char>(*wide);
    return text;
}

void Widen(const char* text, wchar_t* wide, size_t size) {
    size_t i = 0;
    // The unsigned cast keeps byte 0xE9 as character 0xE9 instead of a sign-extended value. One
    // place is held back for the ending zero, so size must be at least 1.
    for (; text[i] && i + 1 < size; ++i) wide[i] = static_cast<unsigned char>(text[i]);
    wide[i] = 0;
}

void Widen(const WIN32_FIND_DATAA& narrow, WIN32_FIND_DATAW* wide) {
    wide->dwFileAttributes = narrow.dwFileAttributes;
    Widen(narrow.cFileName, wide->cFileName, MAX_PATH);
}

}  // namespace

// One byte becomes one character, so the length asked for with a null wide is simply count. At
// most size characters are written, and no ending zero is added beyond what count covers.
int MultiByteToWideChar(UINT, DWORD, LPCSTR text, int count, LPWSTR wide, int size) {
    if (!wide) return count;
    const int n = count < size ? count : size;
    for (int i = 0; i < n; ++i) wide[i] = static_cast<unsigned char>(text[i]);
    return n;
}

int WideCharToMultiByte(UINT, DWORD, LPCWSTR wide, int count, LPSTR text, int size, LPCSTR, BOOL*) {
    if (!text) return count;
    const int n = count < size ? count : size;
    for (int i = 0; i < n; ++i) text[i] = static_cast<char>(wide[i]);
    return n;
}

HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD share, void* security, DWORD creation, DWORD flags,
                   HANDLE templateFile) {
    // The narrowed name is a temporary that lives until this call returns, which is enough because
    // CreateFileA uses it only during the call.
    return CreateFileA(Narrow(name).c_str(), access, share, security, creation, flags, templateFile);
}
DWORD GetFileAttributesW(LPCWSTR name) { return GetFileAttributesA(Narrow(name).c_str()); }
BOOL GetFileAttributesExW(LPCWSTR name, GET_FILEEX_INFO_LEVELS, void* data) {
    struct stat info = {};
    if (stat(PosixPath(Narrow(name).c_str()).c_str(), &info) != 0) return Fail();
    WIN32_FILE_ATTRIBUTE_DATA* out = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(data);
    *out = {};
    out->dwFileAttributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    // A size of 0x140000000 is split into a high half of 1 and a low half of 0x40000000.
    out->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    out->nFileSizeLow = static_cast<DWORD>(size);
    // In 100 ns steps, as the platform counts them; only compared, never shown.
    const uint64_t time = uint64_t(info.st_mtim.tv_sec) * 10000000u + uint64_t(info.st_mtim.tv_nsec) / 100u;
    // The count starts at 1970, not at the 1601 of a real FILETIME, so these times compare only
    // with one another.
    out->ftLastWriteTime = {static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
    return TRUE;
}
BOOL CreateDirectoryW(LPCWSTR name, void* security) { return CreateDirectoryA(Narrow(name).c_str(), security); }
DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer) {
    char here[4096];
    const DWORD length = GetCurrentDirectoryA(sizeof here, here);
    if (!buffer || size <= length) return length + 1;
    Widen(here, buffer, size);
    return length;
}
DWORD GetModuleFileNameW(HINSTANCE, LPWSTR buffer, DWORD size) {
    // The readers never need it; a zero length is the call's failure.
    if (size) buffer[0] = 0;
    return 0;
}
BOOL DeleteFileW(LPCWSTR name) { return DeleteFileA(Narrow(name).c_str()); }
BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
    return MoveFileExA(Narrow(from).c_str(), Narrow(to).c_str(), flags);
}
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found) {
    WIN32_FIND_DATAA narrow = {};
    const HANDLE search = FindFirstFileA(Narrow(pattern).c_str(), &narrow);
    // On failure the caller's record stays untouched. The handle is the same ShimSearch as in the
    // narrow call, so FindClose ends either kind.
    if (search != INVALID_HANDLE_VALUE) Widen(narrow, found);
    return search;
}
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found) {
    WIN32_FIND_DATAA narrow = {};
    if (!FindNextFileA(search, &narrow)) return FALSE;
    Widen(narrow, found);
    return TRUE;
}
int _wcsicmp(const wchar_t* a, const wchar_t* b) { return _stricmp(Narrow(a).c_str(), Narrow(b).c_str()); }

// GDI. A section is sized as GDI sizes it, so a reader that writes past it is caught.
struct ShimBitmap {
    void* bits;
};

BOOL IsWindow(HWND) { return FALSE; }

// Not null, so a caller's check passes; no call here reads through it.
HDC GetDC(HWND) { return reinterpret_cast<HDC>(1); }
int ReleaseDC(HWND, HDC) { return 1; }

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD) {
    // Cleared before any check, so a refused header leaves the caller with a null pointer.
    if (bits) *bits = nullptr;
    if (!info) return nullptr;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const WORD depth = h.biBitCount;
    const bool knownDepth = depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    const bool knownCompression = h.biCompression == BI_RGB || (h.biCompression == 3 && (depth == 16 || depth == 32));
    if (h.biSize < 40 || h.biPlanes != 1 || !knownDepth || !knownCompression || h.biWidth <= 0 ||
        h.biHeight == 0)
        return nullptr;
    // Widened before the sign is turned, because the lowest 32-bit height has no positive
    // counterpart in 32 bits.
    const uint64_t rows = h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight;
    // Rows are rounded up to four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 words
    // or 12 bytes, so two rows take 24. In 64 bits even the largest width, depth and height do not
    // overflow, so the limit below sees the true size.
    const uint64_t size = (uint64_t(h.biWidth) * depth + 31) / 32 * 4 * rows;
    if (size > 0x7FFFFFFFu) return nullptr;
    void* memory = std::calloc(1, static_cast<size_t>(size));
    if (!memory) return nullptr;
    if (bits) *bits = memory;
    // The section owns its pixels: the pointer given through bits is valid only until
    // DeleteObject.
    return reinterpret_cast<HBITMAP>(new ShimBitmap{memory});
}

BOOL DeleteObject(HGDIOBJ object) {
    ShimBitmap* bitmap = static_cast<ShimBitmap*>(object);
    if (!bitmap) return FALSE;
    std::free(bitmap->bits);
    delete bitmap;
    return TRUE;
}

HDC CreateCompatibleDC(HDC) { return reinterpret_cast<HDC>(2); }
BOOL DeleteDC(HDC) { return TRUE; }
// Selections are not tracked, so there is no previous object to return; a caller that later
// deletes the null gets FALSE from DeleteObject.
HGDIOBJ SelectObject(HDC, HGDIOBJ) { return nullptr; }
BOOL BitBlt(HDC, int, int, int, int, HDC, int, int, DWORD) { return TRUE; }
int SetStretchBltMode(HDC, int) { return COLORONCOLOR; }

void Sleep(DWORD milliseconds) { usleep(static_cast<useconds_t>(milliseconds) * 1000); }

// The performance counter in nanoseconds of the monotonic clock.
BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Must stay in step with QueryPerformanceFrequency: 2 s and 500000000 ns give 2500000000
    // counts, which its 1000000000 per second turns into 2.5 s.
    count->QuadPart = int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
    return TRUE;
}
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    frequency->QuadPart = 1000000000;
    return TRUE;
}

// No MIDI device and no multimedia timer, as on a machine without sound.
UINT midiOutGetNumDevs() { return 0; }
MMRESULT midiOutGetDevCapsA(UINT_PTR, MIDIOUTCAPSA*, UINT) { return MMSYSERR_BADDEVICEID; }
MMRESULT midiOutOpen(HMIDIOUT* device, UINT, DWORD_PTR, DWORD_PTR, DWORD) {
    if (device) *device = nullptr;
    return MMSYSERR_BADDEVICEID;
}
MMRESULT midiOutReset(HMIDIOUT) { return MMSYSERR_BADDEVICEID; }
MMRESULT midiOutShortMsg(HMIDIOUT, DWORD) { return MMSYSERR_BADDEVICEID; }
MMRESULT midiOutClose(HMIDIOUT) { return MMSYSERR_BADDEVICEID; }
// Succeeds with a wide range of periods although timeSetEvent then refuses every timer, so a
// caller learns of the missing timer only there.
MMRESULT timeGetDevCaps(TIMECAPS* caps, UINT) {
    caps->wPeriodMin = 1;
    caps->wPeriodMax = 1000000;
    return TIMERR_NOERROR;
}
MMRESULT timeBeginPeriod(UINT) { return TIMERR_NOERROR; }
MMRESULT timeEndPeriod(UINT) { return TIMERR_NOERROR; }
// Zero is this call's failure value, and the callback is never run.
UINT timeSetEvent(UINT, UINT, LPTIMECALLBACK, DWORD_PTR, UINT) { return 0; }
MMRESULT timeKillEvent(UINT) { return TIMERR_NOCANDO; }
DWORD timeGetTime() {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 5 s and 250000000 ns give 5250. The value wraps after about 49.7 days, so times should be
    // compared by unsigned difference.
    return static_cast<DWORD>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}
