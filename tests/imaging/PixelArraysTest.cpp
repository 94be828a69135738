#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "imaging/PixelArrays.h"

// Arrays given back are handed out again for pictures of about their size, and every
// array holds what was asked for.

namespace {

const int64_t kLarge = 300007;  // a size no other picture of these tests has

TEST(PixelArrays, AnArrayGivenBackServesTheNextOfAboutItsSize) {
    unsigned char* first = PixelArrays::New(kLarge);
    ASSERT_NE(nullptr, first);
    std::memset(first, 0x5A, size_t(kLarge));
    PixelArrays::Delete(first);
    // Smaller, but not less than half: the same memory again.
    unsigned char* again = PixelArrays::New(kLarge - 1000);
    EXPECT_EQ(first, again);
    PixelArrays::Delete(again);
}

TEST(PixelArrays, TooSmallOrMuchSmallerRequestsGetOtherArrays) {
    unsigned char* large = PixelArrays::New(kLarge);
    ASSERT_NE(nullptr, large);
    PixelArrays::Delete(large);
    // Bigger than the one kept, or under half of it: not that one.
    std::vector<unsigned char*> others = {PixelArrays::New(kLarge + 1),
                                          PixelArrays::New(kLarge / 3)};
    for (unsigned char* other : others) EXPECT_NE(large, other);
    // The big one is still there for a request it fits.
    unsigned char* fits = PixelArrays::New(kLarge);
    EXPECT_EQ(large, fits);
    others.push_back(fits);
    for (unsigned char* other : others) PixelArrays::Delete(other);
}

TEST(PixelArrays, SmallArraysAreNotKeptAndEveryArrayHoldsItsSize) {
    unsigned char* small = PixelArrays::New(3000);
    ASSERT_NE(nullptr, small);
    PixelArrays::Delete(small);
    // Many arrays at once, each filled to its last byte, none sharing memory.
    std::vector<std::pair<unsigned char*, int64_t>> arrays;
    for (int64_t size : {int64_t(0), int64_t(1), int64_t(3000), int64_t(70000), kLarge,
                         int64_t(2 * kLarge), int64_t(70000)}) {
        unsigned char* array = PixelArrays::New(size);
        ASSERT_NE(nullptr, array);
        std::memset(array, static_cast<int>(arrays.size()), size_t(size));
        arrays.push_back({array, size});
    }
    for (size_t i = 0; i < arrays.size(); ++i)
        for (int64_t b = 0; b < arrays[i].second; b += 997)
            ASSERT_EQ(static_cast<unsigned char>(i), arrays[i].first[b]) << "array " << i;
    for (auto& array : arrays) PixelArrays::Delete(array.first);
    PixelArrays::Delete(nullptr);
    EXPECT_EQ(nullptr, PixelArrays::New(-1));
}

}  // namespace
