#include "persistence/SafeReplace.h"

#include <windows.h>

#include <cwchar>
#include <exception>
#include <string>

#include "base/ScopedHandles.h"
#include "base/WidePath.h"
#include "persistence/TextError.h"

std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

namespace {

// The rename only makes the new file visible at once; the bytes must be on the disk
// before it, or a power cut could leave the new name on an empty file.
bool FlushToDisk(const std::string& path) {
    ScopedHandle file(CreateFileW(SystemPath(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) return false;
    const bool flushed = FlushFileBuffers(file.Get()) != 0;
    return file.Close() && flushed;
}

}  // namespace

bool RenameReplacing(const std::string& from, const std::string& to) {
    return MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool ReplaceFileSafely(const std::string& path, const std::function<void(const std::string&)>& write,
                       std::string* why) {
    const std::string temp = TempPathFor(path);
    std::string reason;
    // Whatever goes wrong goes wrong in the temporary; the old file is not touched.
    try {
        write(temp);
        if (!FlushToDisk(temp))
            reason = "flushing the new file failed (error " + std::to_string(GetLastError()) + ")";
        else if (!RenameReplacing(temp, path))
            reason = "replacing the file failed (error " + std::to_string(GetLastError()) + ")";
    } catch (TextError error) {
        reason = error;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
        reason = "writing the new file failed";
    }
    if (reason.empty()) return true;
    DeleteFileW(SystemPath(temp).c_str());
    if (why) *why = reason;
    return false;
}

void RemoveLeftoverTempFiles(const std::string& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(SystemPath(folder + "\\*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        // The pattern also matches through short 8.3 names ("x.tmpl" is "X~1.TMP"), so
        // the long name is checked as well.
        const std::size_t length = std::wcslen(found.cFileName);
        const bool ours = length > 4 && _wcsicmp(found.cFileName + length - 4, L".tmp") == 0;
        if (ours && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileW(SystemPath(folder + "\\" + Utf8FromWide(found.cFileName)).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}
