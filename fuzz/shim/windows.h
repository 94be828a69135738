#pragma once

// The few Windows types and calls the game's file readers use, for building them
// natively with the fuzzing tools. The types have their Windows widths (32-bit DWORD
// and LONG); the calls are carried out with POSIX files in WinShim.cpp, or, for GDI,
// with memory blocks sized the way GDI sizes them. Nothing here parses file contents.

#include <cstddef>
#include <cstdint>

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef int BOOL;
typedef unsigned int UINT;
typedef uintptr_t UINT_PTR;
typedef uintptr_t DWORD_PTR;
typedef intptr_t INT_PTR;
typedef void* HANDLE;
typedef void* HGLOBAL;
typedef void* LPVOID;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef const wchar_t* LPCWSTR;
typedef wchar_t* LPWSTR;
typedef struct ShimWindow* HWND;
typedef struct ShimDC* HDC;
typedef void* HGDIOBJ;  // every GDI handle converts to it, as in the platform's headers
typedef struct ShimBitmap* HBITMAP;
typedef struct ShimInstance* HINSTANCE;

#define WINAPI
#define CALLBACK
#define FALSE 0
#define TRUE 1
#define MAX_PATH 260

struct RECT {
    LONG left, top, right, bottom;
};
struct POINT {
    LONG x, y;
};

#pragma pack(push, 2)
struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
#pragma pack(pop)
struct RGBQUAD {
    BYTE rgbBlue, rgbGreen, rgbRed, rgbReserved;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "the file layout");
static_assert(sizeof(BITMAPINFO) == 44, "the Windows layout");

#define BI_RGB 0
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
#define SRCCOPY 0x00CC0020
#define COLORONCOLOR 3

// Files.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(-1))
#define INVALID_FILE_SIZE 0xFFFFFFFFu
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 1
#define FILE_SHARE_WRITE 2
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define FILE_ATTRIBUTE_DIRECTORY 0x10
#define FILE_ATTRIBUTE_NORMAL 0x80
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
#define PAGE_READONLY 2
#define FILE_MAP_READ 4
#define MOVEFILE_REPLACE_EXISTING 1
#define MOVEFILE_WRITE_THROUGH 8
#define ERROR_INVALID_PARAMETER 87

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    char cFileName[MAX_PATH];
};

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD share, void* security, DWORD creation,
                   DWORD flags, HANDLE templateFile);
BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* got, void* overlapped);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* put, void* overlapped);
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* high, DWORD method);
DWORD GetFileSize(HANDLE file, DWORD* high);
BOOL FlushFileBuffers(HANDLE file);
BOOL CloseHandle(HANDLE object);
// Declared for the scoped handles' header only: nothing the readers do allocates global
// memory, so nothing calls it and it has no definition here.
HGLOBAL GlobalFree(HGLOBAL memory);
HANDLE CreateFileMappingA(HANDLE file, void* security, DWORD protect, DWORD high, DWORD low,
                          LPCSTR name);
LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD high, DWORD low, size_t bytes);
BOOL UnmapViewOfFile(const void* view);
DWORD GetLastError();
void SetLastError(DWORD code);
DWORD GetFileAttributesA(LPCSTR name);
BOOL CreateDirectoryA(LPCSTR name, void* security);
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
BOOL DeleteFileA(LPCSTR name);
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags);
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* found);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* found);
BOOL FindClose(HANDLE search);

// The wide forms: here a wide character holds one byte of the narrow name, so a UTF-8
// path goes through them unchanged.
#define CP_UTF8 65001
struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    wchar_t cFileName[MAX_PATH];
};
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int count, LPWSTR wide, int size);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int count, LPSTR text, int size,
                        LPCSTR defaultChar, BOOL* usedDefault);
HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD share, void* security, DWORD creation,
                   DWORD flags, HANDLE templateFile);
DWORD GetFileAttributesW(LPCWSTR name);
struct FILETIME {
    DWORD dwLowDateTime, dwHighDateTime;
};
struct WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime, ftLastAccessTime, ftLastWriteTime;
    DWORD nFileSizeHigh, nFileSizeLow;
};
enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard };
BOOL GetFileAttributesExW(LPCWSTR name, GET_FILEEX_INFO_LEVELS level, void* data);
BOOL CreateDirectoryW(LPCWSTR name, void* security);
DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer);
DWORD GetModuleFileNameW(HINSTANCE module, LPWSTR buffer, DWORD size);
BOOL DeleteFileW(LPCWSTR name);
BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags);
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found);
int _wcsicmp(const wchar_t* a, const wchar_t* b);

// Text.
int wsprintfA(LPSTR buffer, LPCSTR format, ...);
LPSTR lstrcpynA(LPSTR to, LPCSTR from, int size);
int _stricmp(const char* a, const char* b);

// Windows: there are none here (the readers take a null reference window).
BOOL IsWindow(HWND window);

// GDI: device contexts are tokens; a DIB section is a block of the size GDI gives it.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits,
                         HANDLE section, DWORD offset);
BOOL DeleteObject(HGDIOBJ object);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL BitBlt(HDC dc, int x, int y, int w, int h, HDC source, int sx, int sy, DWORD rop);
int SetStretchBltMode(HDC dc, int mode);

// Kernel.
union LARGE_INTEGER {
    int64_t QuadPart;
};
void Sleep(DWORD milliseconds);
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
