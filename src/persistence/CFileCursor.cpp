/*
 * Moves bytes between a caller's buffer and either a mapped view or a file handle, keeping the
 * position itself. Read uses the view when there is one, while Write knows only the handle.
 * Position advances only by the bytes a successful transfer reports. Seek keeps it between 0 and
 * size, which the view branch of Read relies on when it works out how much is left.
 */
#include "persistence/CFileCursor.h"

#include <cstring>

void CFileCursor::Reset() {
    view = nullptr;
    ioHandle = INVALID_HANDLE_VALUE;
    base = 0;
    size = 0;
    position = 0;
    fileHandle = INVALID_HANDLE_VALUE;
    mappingHandle = nullptr;
}

bool CFileCursor::Read(void* buffer, int32_t count, int32_t* countRead) {
    // A negative count would become a huge unsigned request to ReadFile or memcpy.
    if (count < 0) {
        if (countRead) *countRead = 0;
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    bool result = true;
    if (view) {
        if (size == 0) {
            count = 0;
            result = false;
        } else if (count > size - position) {
            // Hand out what is left and say the request was too long.
            count = size - position;
            SetLastError(ERROR_INVALID_PARAMETER);
            result = false;
        }
        // With size 10, position 8 and count 5, two bytes are copied, position ends at 10 and the
        // result is still false.
        if (count > 0) {
            std::memcpy(buffer, view + position, count);
            position += count;
        }
    } else if (ioHandle == INVALID_HANDLE_VALUE || position == size) {
        // At the end of the file a handle read fails even for a count of 0, which a view that is
        // not empty accepts.
        count = 0;
        result = false;
    } else {
        if (SetFilePointer(ioHandle, base + position, nullptr, FILE_BEGIN) ==
            INVALID_SET_FILE_POINTER)
            return false;
        DWORD got = 0;
        // Unlike the view branch, a request running past the end succeeds here: with size 10,
        // position 8 and count 5 the result is true and countRead is 2. Callers that need every
        // byte must compare the count.
        result = ReadFile(ioHandle, buffer, static_cast<DWORD>(count), &got, nullptr) != 0;
        count = static_cast<int32_t>(got);
        if (result && count > 0) position += count;
    }
    if (countRead) *countRead = count;
    return result;
}

bool CFileCursor::Write(const void* buffer, int32_t count, int32_t* countWritten) {
    // Cleared first, so each failing return below reports nothing written.
    if (countWritten) *countWritten = 0;
    if (ioHandle == INVALID_HANDLE_VALUE) return false;
    // A negative count would make WriteFile read far past the caller's buffer.
    if (count < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (SetFilePointer(ioHandle, base + position, nullptr, FILE_BEGIN) ==
        INVALID_SET_FILE_POINTER)
        return false;
    DWORD put = 0;
    const bool result =
        WriteFile(ioHandle, buffer, static_cast<DWORD>(count), &put, nullptr) != 0;
    if (result && put > 0) {
        position += static_cast<int32_t>(put);
        if (countWritten) *countWritten = static_cast<int32_t>(put);
    }
    return result;
}

bool CFileCursor::Seek(int32_t offset, int origin) {
    // 64-bit arithmetic so extreme offsets clamp instead of wrapping around.
    int64_t target;
    switch (origin) {
    case 0: target = offset; break;
    case 1: target = int64_t(position) + offset; break;
    case 2: target = int64_t(size) - offset; break;  // a positive offset counts back
    default: return false;
    }
    bool result = true;
    if (target < 0) {
        target = 0;
        result = false;
    } else if (target > size) {
        target = size;
        result = false;
    }
    // A seek out of range still moves: with size 100 and position 90, an offset of 20 from the
    // current position lands on 100 and returns false. An unknown origin returns earlier and
    // leaves position alone.
    if (!result) SetLastError(ERROR_INVALID_PARAMETER);
    position = static_cast<int32_t>(target);
    return result;
}
