/*
 * Opens and closes files through the Windows API and leaves transfers and seeking to the cursor,
 * whose fields the open methods fill in. A successful open sets either the cursor's view or its
 * ioHandle, and that choice decides how later reads travel; an empty file opened for mapping gets
 * neither. A Close belongs between two opens, because OpenHandle overwrites the file handle it
 * finds.
 */
#include "persistence/CFile.h"

#include "base/WidePath.h"

CFile::CFile(bool useMapping) : useMapping(useMapping) {}

bool CFile::OpenHandle(const std::string& name, DWORD access, DWORD share, DWORD creation) {
    std::string path;
    MakePath(path, name);
    cursor.fileHandle =
        CreateFileW(SystemPath(path).c_str(), access, share, nullptr, creation, FILE_ATTRIBUTE_NORMAL,
                    nullptr);
    return cursor.fileHandle != INVALID_HANDLE_VALUE;
}

bool CFile::OpenRead(const std::string& name) {
    if (!OpenHandle(name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING)) return false;

    const DWORD size = GetFileSize(cursor.fileHandle, nullptr);
    if (size == INVALID_FILE_SIZE) {
        ReleaseAfterFailedOpen();
        return false;
    }
    cursor.size = static_cast<int32_t>(size);
    if (!useMapping) {
        // ioHandle is set only on this path. With mapping it stays invalid, which is what makes
        // reads of an empty file fail in the cursor.
        cursor.ioHandle = cursor.fileHandle;
        cursor.base = 0;
    } else if (cursor.size > 0) {
        // An empty file cannot be mapped; it is simply left without a view, so every
        // read returns nothing.
        cursor.mappingHandle =
            CreateFileMappingA(cursor.fileHandle, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (!cursor.mappingHandle) {
            ReleaseAfterFailedOpen();
            return false;
        }
        cursor.view = static_cast<const unsigned char*>(
            MapViewOfFile(cursor.mappingHandle, FILE_MAP_READ, 0, 0, 0));
        if (!cursor.view) {
            ReleaseAfterFailedOpen();
            return false;
        }
    }
    return true;
}

void CFile::ReleaseAfterFailedOpen() {
    // Keep the code of the call that failed, not of the clean-up.
    const DWORD error = GetLastError();
    // Each test compares a field with its unopened value, so a failure at any stage of OpenRead
    // releases just what had been acquired by then.
    if (cursor.view) UnmapViewOfFile(cursor.view);
    if (cursor.mappingHandle) CloseHandle(cursor.mappingHandle);
    if (cursor.fileHandle != INVALID_HANDLE_VALUE) CloseHandle(cursor.fileHandle);
    cursor.Reset();
    SetLastError(error);
}

bool CFile::OpenWrite(const std::string& name) {
    // CREATE_ALWAYS truncates an existing file.
    if (!OpenHandle(name, GENERIC_WRITE, FILE_SHARE_WRITE, CREATE_ALWAYS)) return false;
    // From here on only position advances as bytes are written; the cursor's size is not updated.
    cursor.ioHandle = cursor.fileHandle;
    cursor.base = 0;
    return true;
}

bool CFile::Close() {
    DWORD error = 0;
    bool ok = true;
    // Every release is tried; only the first failure's code is kept.
    auto note = [&](BOOL released) {
        if (!released && ok) {
            // The code is read at once, since the next release could overwrite it.
            error = GetLastError();
            ok = false;
        }
    };
    // On a file that is not open no release runs, so Close returns true with a last-error code of
    // 0.
    if (cursor.view) note(UnmapViewOfFile(cursor.view));
    if (cursor.mappingHandle) note(CloseHandle(cursor.mappingHandle));
    if (cursor.fileHandle != INVALID_HANDLE_VALUE) note(CloseHandle(cursor.fileHandle));
    if (ok) cursor.Reset();
    SetLastError(error);
    return ok;
}

bool CFile::Read(void* buffer, int32_t count, int32_t* countRead) {
    return cursor.Read(buffer, count, countRead);
}

bool CFile::Seek(int32_t offset, int origin) { return cursor.Seek(offset, origin); }

bool CFile::Write(const void* buffer, int32_t count, int32_t* countWritten) {
    return cursor.Write(buffer, count, countWritten);
}
