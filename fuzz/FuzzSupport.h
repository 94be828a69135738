#pragma once

// What every fuzz target shares: the input as a file, the input as a mapped CFile, a
// check that stops the run when a reader broke its promise, and the largest block the
// readers asked for, reported when the run ends.

#include <cstddef>
#include <cstdint>
#include <string>

#include "persistence/CFile.h"

// The input written to this process's scratch file, whose path is returned.
const std::string& InputAsFile(const uint8_t* data, size_t size);

// A CFile whose mapped view is the input itself: the readers go through the same cursor
// code as on a mapped game file.
class InputFile : public CFile {
public:
    InputFile(const uint8_t* data, size_t size);
    ~InputFile() override;
};

// Counts the allocations made while one lives (the target at work, not the fuzzer).
class TargetScope {
public:
    TargetScope();
    ~TargetScope();
};

// A broken promise of a reader: printed, then the run stops as a crash.
[[noreturn]] void Broken(const char* what);
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : Broken(#condition))
