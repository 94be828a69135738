#include "FuzzSupport.h"

#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/Log.h"

// Every line the readers log is formatted, so a format that does not meet its
// arguments is caught, and then dropped: nothing is written.
int logEnabled = logFormatOnly;

namespace {

std::atomic<size_t> largest{0};
std::atomic<int> inTarget{0};

void OnMalloc(const volatile void*, size_t size) {
    if (!inTarget.load(std::memory_order_relaxed)) return;
    for (size_t seen = largest.load(); size > seen && !largest.compare_exchange_weak(seen, size);) {
    }
}
void OnFree(const volatile void*) {}

void Report() { std::fprintf(stderr, "largest allocation: %zu bytes\n", largest.load()); }

struct Hooks {
    Hooks() {
        __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
        std::atexit(Report);
    }
} hooks;

}  // namespace

const std::string& InputAsFile(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/brixfuzz-" + std::to_string(getpid()) + ".in";
    }();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

InputFile::InputFile(const uint8_t* data, size_t size) : CFile(true) {
    cursor.view = data;
    cursor.size = static_cast<int32_t>(size);
}

InputFile::~InputFile() { cursor.Reset(); }  // the view is the fuzzer's, not a mapping

TargetScope::TargetScope() { ++inTarget; }
TargetScope::~TargetScope() { --inTarget; }

void Broken(const char* what) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}
