#pragma once

#include <windows.h>

#include <cstdint>

// Where a CFile reads and writes: either a mapped view of the whole file or a handle
// with a position of our own. The platform's file pointer is set before every handle
// transfer, so seeking is only bookkeeping.
struct CFileCursor {
    const unsigned char* view = nullptr;
    HANDLE ioHandle = INVALID_HANDLE_VALUE;
    int32_t base = 0;      // file offset that position 0 stands for
    int32_t size = 0;      // readable bytes; set by OpenRead only
    int32_t position = 0;  // relative to base
    HANDLE fileHandle = INVALID_HANDLE_VALUE;
    HANDLE mappingHandle = nullptr;

    void Reset();
    bool Read(void* buffer, int32_t count, int32_t* countRead);
    bool Write(const void* buffer, int32_t count, int32_t* countWritten);
    bool Seek(int32_t offset, int origin);
};
