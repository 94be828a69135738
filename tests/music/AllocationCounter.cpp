/*
 * Replaces the global new and delete operators with versions built on malloc and free, which keep
 * a running count of live blocks and the largest size requested. Both totals are atomics, so
 * allocations from several threads are counted without a lock.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> live{0};
std::atomic<std::size_t> largest{0};

void* Allocate(std::size_t size) {
    // A failed exchange reloads seen, so the loop ends once the stored maximum is at least size,
    // whichever thread raised it. Recording comes before malloc, so a refused request counts too.
    for (std::size_t seen = largest.load(); size > seen && !largest.compare_exchange_weak(seen, size);) {
    }
    // malloc(0) may return null, which operator new would take for a failure.
    void* block = std::malloc(size ? size : 1);
    if (block) ++live;
    return block;
}

void Release(void* block) {
    if (!block) return;
    --live;
    std::free(block);
}
}  // namespace

long LiveAllocations() { return live.load(); }
std::size_t LargestAllocation() { return largest.load(); }
void ResetLargestAllocation() { largest = 0; }

void* operator new(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
