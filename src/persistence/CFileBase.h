#pragma once

#include <cstdint>
#include <string>

// Byte access to one file. Every operation reports failure the Windows way: a false
// result, with the thread's last-error code telling why.
class CFileBase {
public:
    virtual ~CFileBase() {}
    // name is relative to the data directory and starts with a backslash.
    virtual bool OpenRead(const std::string& name) = 0;
    virtual bool OpenWrite(const std::string& name) = 0;
    virtual bool Close() = 0;
    virtual bool Read(void* buffer, int32_t count, int32_t* countRead = nullptr) = 0;
    // origin: 0 from the start, 1 from the current position, 2 back from the end.
    virtual bool Seek(int32_t offset, int origin) = 0;
    virtual int32_t GetPosition() = 0;
    virtual int32_t GetSize() = 0;
    virtual bool Write(const void* buffer, int32_t count, int32_t* countWritten = nullptr) = 0;
};
