#pragma once

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Whole-file helpers for tests that check files byte for byte.
using Bytes = std::vector<unsigned char>;

inline Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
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

// An empty folder of the given name under the test's working directory, made afresh and
// removed again with everything in it; Path() is absolute.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) {
        char here[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, here);
        path = std::string(here) + "\\" + name;
        Remove(path);
        CreateDirectoryA(path.c_str(), nullptr);
    }
    ~ScratchFolder() { Remove(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "\\" + name; }

private:
    static void Remove(const std::string& folder) {
        WIN32_FIND_DATAA found;
        const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = found.cFileName;
                if (name == "." || name == "..") continue;
                const std::string inner = folder + "\\" + name;
                SetFileAttributesA(inner.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    Remove(inner);
                else
                    DeleteFileA(inner.c_str());
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(folder.c_str());
    }
    std::string path;
};
