/*
 * Presents a resource embedded in a module as a read-only file by pointing the cursor's view at
 * the resource's bytes. OpenRead sets the view and size, and Read and Seek then work through the
 * cursor; a null view means nothing is open.
 */
#include "persistence/CResourceFile.h"

CResourceFile::CResourceFile(HMODULE module) : module(module) { cursor.Reset(); }

CResourceFile::~CResourceFile() {}

bool CResourceFile::OpenRead(const std::string& name) {
    // Dropping the earlier resource first means a failed open leaves nothing readable.
    Close();
    HRSRC found = FindResourceA(module, name.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return false;
    cursor.view = static_cast<const unsigned char*>(bytes);
    cursor.size = static_cast<int32_t>(SizeofResource(module, found));
    return true;
}

bool CResourceFile::OpenWrite(const std::string&) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
}

// Resources are freed with their module; there is nothing to release.
bool CResourceFile::Close() {
    // Unlike CFile, closing when nothing is open returns false.
    const bool wasOpen = cursor.view != nullptr;
    cursor.Reset();
    return wasOpen;
}

bool CResourceFile::Read(void* buffer, int32_t count, int32_t* countRead) {
    // Without a view the cursor would try its handle branch, so the call stops here with a fitting
    // error code.
    if (!cursor.view) {
        if (countRead) *countRead = 0;
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return cursor.Read(buffer, count, countRead);
}

bool CResourceFile::Seek(int32_t offset, int origin) { return cursor.Seek(offset, origin); }

int32_t CResourceFile::GetPosition() { return cursor.position; }

int32_t CResourceFile::GetSize() { return cursor.size; }

bool CResourceFile::Write(const void*, int32_t, int32_t* countWritten) {
    if (countWritten) *countWritten = 0;
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
}
