#include "persistence/Paths.h"

#include <windows.h>

#include <vector>

void MakePath(std::string& out, const std::string& name) {
    out += currentDirectory;
    out += name;
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MakeDirectory(const std::string& path) {
    return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

void EnsureDirectory(const std::string& path) {
    if (!DirectoryExists(path)) MakeDirectory(path);
}

void CaptureCurrentDirectory() {
    // The first call, with no buffer, returns the length including the NUL.
    const DWORD length = GetCurrentDirectoryA(0, nullptr);
    std::vector<char> text(length + 1, '\0');
    GetCurrentDirectoryA(length, text.data());
    currentDirectory = text.data();
}
