#include "imaging/PixelArrays.h"

#include <new>

namespace PixelArrays {

namespace {

// Each array is preceded by its capacity, in a prefix that keeps the array 16-byte
// aligned relative to the block.
const int64_t kPrefix = 16;
const int kKeptMax = 64;
const int64_t kKeptBytesMax = int64_t(24) << 20;
// Smaller arrays come from memory the heap has touched already.
const int64_t kKeptSmallest = 64 << 10;

// Plain data with no destructor, so arrays given back while the program's globals are
// destroyed still find it; what is kept at the end is left to the process's exit. The
// one record is a function-local static, zero from the start.
struct Kept {
    unsigned char* arrays[kKeptMax];
    int count;
    int64_t bytes;
};

Kept& KeptArrays() {
    static Kept kept;
    return kept;
}

int64_t& Capacity(unsigned char* array) { return *reinterpret_cast<int64_t*>(array - kPrefix); }

}  // namespace

unsigned char* New(int64_t bytes) {
    if (bytes < 0) return nullptr;
    Kept& kept = KeptArrays();
    // The smallest kept array that holds bytes, if it is not more than twice as big.
    int best = -1;
    for (int i = 0; i < kept.count; ++i) {
        const int64_t capacity = Capacity(kept.arrays[i]);
        if (capacity >= bytes && capacity <= 2 * bytes + 4096 &&
            (best < 0 || capacity < Capacity(kept.arrays[best])))
            best = i;
    }
    if (best >= 0) {
        unsigned char* array = kept.arrays[best];
        kept.arrays[best] = kept.arrays[--kept.count];
        kept.bytes -= Capacity(array);
        return array;
    }
    unsigned char* block = new (std::nothrow) unsigned char[size_t(bytes + kPrefix)];
    if (!block) return nullptr;
    unsigned char* array = block + kPrefix;
    Capacity(array) = bytes;
    return array;
}

void Delete(unsigned char* array) {
    if (!array) return;
    Kept& kept = KeptArrays();
    const int64_t capacity = Capacity(array);
    if (capacity >= kKeptSmallest && kept.count < kKeptMax &&
        kept.bytes + capacity <= kKeptBytesMax) {
        kept.arrays[kept.count++] = array;
        kept.bytes += capacity;
        return;
    }
    delete[] (array - kPrefix);
}

}  // namespace PixelArrays
