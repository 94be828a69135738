#pragma once

#include <cstdint>

// Where pictures get their pixel arrays and give them back. Arrays of 64 KiB or more
// that are given back are kept (up to 64 of them, 24 MiB in all) for the next pictures
// of about their size (an array serves up to about twice the size asked for): a page
// turn frees one page's pictures and reads the next page's at once, and under Wine
// touching fresh memory for the first time costs almost as much as reading the files
// into it. Only the user-interface thread handles pictures, so there is no locking.
namespace PixelArrays {

// An array of at least bytes bytes, or null when memory could not be had.
unsigned char* New(int64_t bytes);
// Takes back an array from New (null is ignored).
void Delete(unsigned char* array);

}  // namespace PixelArrays
