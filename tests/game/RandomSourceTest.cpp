/*
 * Draws from CRandomSource and checks range limits, reseeding and repeatability. The range tests
 * use the default clock and assert only what must hold for any seed. The last two tests pass in
 * CountingClock, whose shared counter shows how often the source has reseeded, so they reset it
 * before building a source.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/CRandomSource.h"

namespace {

int clockCalls = 0;
// Increments first, so after a reset the seeds run 12346, 12347 and so on, a new one per call.
unsigned long CountingClock() {
    ++clockCalls;
    return 12345 + clockCalls;
}

}  // namespace

TEST(RandomSource, StaysWithinInclusiveBounds) {
    CRandomSource source;
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = source.Random(3, 22);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 22);
        seen.insert(v);
    }
    EXPECT_EQ(20u, seen.size());  // both ends are reached
}

TEST(RandomSource, WideRangeUsesThirtyBits) {
    CRandomSource source;
    int above15Bits = 0;
    for (int i = 0; i < 1000; ++i) {
        int v = source.Random(0, 1 << 30);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 1 << 30);
        // 32767 is RAND_MAX in the Windows C library, so one plain rand() could never pass it.
        if (v > 32767) ++above15Bits;
    }
    EXPECT_GT(above15Bits, 900);
}

TEST(RandomSource, NegativeAndSingleValueRanges) {
    CRandomSource source;
    for (int i = 0; i < 200; ++i) {
        int v = source.Random(-5, 5);
        ASSERT_GE(v, -5);
        ASSERT_LE(v, 5);
        ASSERT_EQ(7, source.Random(7, 7));
    }
}

TEST(RandomSource, ReversedRangeAnswersLowInsteadOfDividingByZero) {
    CRandomSource source;
    // The span high - low + 1 is 0 here and -8 on the next line.
    EXPECT_EQ(5, source.Random(5, 4));
    EXPECT_EQ(9, source.Random(9, 0));
}

TEST(RandomSource, ReseedsFromTheClockAfterFiveHundredDraws) {
    clockCalls = 0;
    CRandomSource source(CountingClock);
    EXPECT_EQ(1, clockCalls);  // seeded at creation
    for (int i = 0; i < 500; ++i) source.Random(0, 9);
    EXPECT_EQ(1, clockCalls);
    EXPECT_EQ(500, source.draws);
    // The reseeding draw leaves the count at 0, not 1, so 500 more draws fit before the next
    // reseed.
    source.Random(0, 9);  // the 501st
    EXPECT_EQ(2, clockCalls);
    EXPECT_EQ(0, source.draws);
    for (int i = 0; i < 500; ++i) source.Random(0, 9);
    EXPECT_EQ(2, clockCalls);
    source.Random(0, 9);
    EXPECT_EQ(3, clockCalls);
}

TEST(RandomSource, SameSeedSameSequence) {
    // The draws follow the C library generator seeded with the clock value.
    clockCalls = 0;
    CRandomSource a(CountingClock);
    int first[10];
    for (int& v : first) v = a.Random(0, 1000);
    // Gives b the seed a had, 12346.
    clockCalls = 0;
    CRandomSource b(CountingClock);
    for (int v : first) EXPECT_EQ(v, b.Random(0, 1000));
}
