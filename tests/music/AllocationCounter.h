#pragma once

#include <cstddef>

// Counts the blocks this test exe has allocated and not yet freed, so a test can show
// that a piece of code leaves nothing behind.
long LiveAllocations();

// The largest block asked for since the last reset, so a test can show that a size read
// from a file was not allocated.
std::size_t LargestAllocation();
void ResetLargestAllocation();
