#pragma once

#include <windows.h>

#include <cstdint>

// Where a CFile reads and writes: either a mapped view of the whole file or a handle
// with a position of our own. The platform's file pointer is set before every handle
// transfer, so seeking is only bookkeeping.
//
// The handles are plain values, not scoped ones, because each lives exactly as long as
// the open file, from OpenRead or OpenWrite to a Close that succeeds: Close must leave
// every field as it was when a release fails (so its owner can try again), and a CFile is
// not closed by its destructor, its owners close it. CFile's Close and its clean-up after
// a failed open are the only places that release them.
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
