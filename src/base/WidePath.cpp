/*
 * Converts paths between UTF-8 and UTF-16, and lengthens the classic path limit by prefix where a
 * path needs it. SystemPath measures the converted text, since the limit counts UTF-16 units and
 * not UTF-8 bytes.
 */
#include "base/WidePath.h"

#include <windows.h>

namespace {

// CreateDirectoryW's limit, the lowest of the classic ones: a folder path must leave
// room for an 8.3 file name inside it.
constexpr std::size_t kClassicLimit = MAX_PATH - 12;

bool IsDrivePath(const std::wstring& path) {
    return path.size() >= 3 && path[1] == L':' && path[2] == L'\\';
}

bool IsUncPath(const std::wstring& path) {
    return path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\';
}

}  // namespace

std::wstring WideFromUtf8(const std::string& utf8) {
    // The Windows call fails on a length of zero, so empty text returns early.
    if (utf8.empty()) return std::wstring();
    const int size = static_cast<int>(utf8.size());
    // The first call only measures; with an explicit size no terminating null is counted.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, &wide[0], length);
    return wide;
}

std::string Utf8FromWide(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &utf8[0], length, nullptr, nullptr);
    return utf8;
}

std::wstring SystemPath(const std::string& utf8Path) {
    std::wstring path = WideFromUtf8(utf8Path);
    // An existing prefix also starts with two backslashes, so it must be ruled out before
    // IsUncPath would accept it.
    if (path.size() < kClassicLimit || path.compare(0, 4, L"\\\\?\\") == 0) return path;
    if (IsDrivePath(path)) return L"\\\\?\\" + path;
    // Dropping one leading backslash turns \\server\share into \\?\UNC\server\share.
    if (IsUncPath(path)) return L"\\\\?\\UNC" + path.substr(1);
    return path;
}
