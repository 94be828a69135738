#pragma once

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/WidePath.h"

// Whole-file helpers for tests that check files byte for byte. Paths are UTF-8, as in the
// game, and may be longer than the classic limit.
using Bytes = std::vector<unsigned char>;

inline Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(SystemPath(path).c_str(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(SystemPath(path).c_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline bool FileExists(const std::string& path) {
    return GetFileAttributesW(SystemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The stream encoding, for building fixtures: a little-endian integer, a counted string.
inline void AppendInt(Bytes& out, int value) {
    const unsigned bits = static_cast<unsigned>(value);
    const std::size_t at = out.size();
    out.resize(at + 4);
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(bits >> (8 * i));
}

inline void AppendString(Bytes& out, const std::string& text) {
    AppendInt(out, static_cast<int>(text.size()));
    for (char c : text) out.push_back(static_cast<unsigned char>(c));
}

// An empty folder of the given name (UTF-8, may hold backslashes for a nested one) under
// the test's working directory, made afresh and removed again with everything in it;
// Path() is absolute.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) {
        const DWORD length = GetCurrentDirectoryW(0, nullptr);
        std::wstring here(length, L'\0');
        here.resize(GetCurrentDirectoryW(length, &here[0]));
        path = Utf8FromWide(here) + "\\" + name;
        Remove(path);
        // Every level of a nested name.
        for (std::size_t at = path.find('\\', Utf8FromWide(here).size() + 1); at != std::string::npos;
             at = path.find('\\', at + 1))
            CreateDirectoryW(SystemPath(path.substr(0, at)).c_str(), nullptr);
        CreateDirectoryW(SystemPath(path).c_str(), nullptr);
    }
    ~ScratchFolder() { Remove(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "\\" + name; }

private:
    static void Remove(const std::string& folder) {
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW(SystemPath(folder + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = Utf8FromWide(found.cFileName);
                if (name == "." || name == "..") continue;
                const std::string inner = folder + "\\" + name;
                SetFileAttributesW(SystemPath(inner).c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    Remove(inner);
                else
                    DeleteFileW(SystemPath(inner).c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(SystemPath(folder).c_str());
    }
    std::string path;
};
