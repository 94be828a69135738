#include "persistence/Paths.h"

#include <windows.h>

#include <vector>

#include "base/WidePath.h"

std::string& currentDirectory() {
    static std::string directory;
    return directory;
}

void MakePath(std::string& out, const std::string& name) {
    out += currentDirectory();
    out += name;
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MakeDirectory(const std::string& path) {
    return CreateDirectoryW(SystemPath(path).c_str(), nullptr) != 0;
}

void EnsureDirectory(const std::string& path) {
    if (!DirectoryExists(path)) MakeDirectory(path);
}

void CaptureCurrentDirectory() {
    // The first call, with no buffer, returns the length including the NUL.
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> text(length + 1, L'\0');
    GetCurrentDirectoryW(length, text.data());
    currentDirectory() = Utf8FromWide(text.data());
}

std::string ExeFolder() {
    // The call cuts the name short, without saying so but for filling the buffer, when
    // the buffer is too small: grow it until the name fits.
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return std::string();
        if (length < name.size()) break;
        name.resize(name.size() * 2);
    }
    std::wstring path(name.data());
    const std::size_t slash = path.find_last_of(L"\\/");
    path.erase(slash == std::wstring::npos ? 0 : slash);
    return Utf8FromWide(path);
}

void CaptureGameFolder() {
    CaptureCurrentDirectory();
    if (DirectoryExists(currentDirectory() + "\\Data2")) return;
    const std::string exeFolder = ExeFolder();
    if (!exeFolder.empty() && DirectoryExists(exeFolder + "\\Data2")) currentDirectory() = exeFolder;
}
