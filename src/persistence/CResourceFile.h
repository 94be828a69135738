#pragma once

#include <windows.h>

#include "persistence/CFileBase.h"
#include "persistence/CFileCursor.h"

// A data resource (RCDATA) of a module read like a file, so what reads the game's files
// reads it unchanged. OpenRead takes the resource's name; nothing can be written.
class CResourceFile : public CFileBase {
public:
    // The module must stay loaded while a resource is open.
    explicit CResourceFile(HMODULE module);
    ~CResourceFile() override;

    // False (with the platform's error) when the module has no such resource.
    bool OpenRead(const std::string& name) override;
    // Always false, with ERROR_ACCESS_DENIED.
    bool OpenWrite(const std::string& name) override;
    bool Close() override;
    bool Read(void* buffer, int32_t count, int32_t* countRead = nullptr) override;
    bool Seek(int32_t offset, int origin) override;
    int32_t GetPosition() override;
    int32_t GetSize() override;
    bool Write(const void* buffer, int32_t count, int32_t* countWritten = nullptr) override;

private:
    HMODULE module;
    // A resource is memory that stays mapped with its module: it is read like a view.
    CFileCursor cursor;
};
