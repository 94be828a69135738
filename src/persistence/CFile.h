#pragma once

#include "persistence/CFileBase.h"
#include "persistence/CFileCursor.h"
#include "persistence/Paths.h"

// The one file implementation. With useMapping, OpenRead maps the whole file read-only
// and reads copy from the view; without it, reads go through the handle. Writes always
// go through the handle. The destructor does not close: owners call Close.
class CFile : public CFileBase {
public:
    explicit CFile(bool useMapping);
    ~CFile() override {}

    bool OpenRead(const std::string& name) override;
    bool OpenWrite(const std::string& name) override;
    // True when every release succeeded; the last-error code is then 0, otherwise the
    // code of the first release that failed (and the fields are left as they were).
    bool Close() override;
    bool Read(void* buffer, int32_t count, int32_t* countRead = nullptr) override;
    bool Seek(int32_t offset, int origin) override;
    int32_t GetPosition() override { return cursor.position; }
    int32_t GetSize() override { return cursor.size; }
    bool Write(const void* buffer, int32_t count, int32_t* countWritten = nullptr) override;

protected:
    CFileCursor cursor;
    bool useMapping;

private:
    bool OpenHandle(const std::string& name, DWORD access, DWORD share, DWORD creation);
    void ReleaseAfterFailedOpen();
};
