#include "game/CRandomSource.h"

#include <cstdlib>

#include <windows.h>
#include <mmsystem.h>

namespace {

unsigned long SystemMilliseconds() { return timeGetTime(); }

// Draws before the generator is seeded again from the clock.
const int kDrawsPerSeed = 500;

}  // namespace

CRandomSource::CRandomSource(ClockFunction clockFunction)
    : draws(0), clock(clockFunction ? clockFunction : SystemMilliseconds) {
    Seed();
}

CRandomSource::~CRandomSource() {}

CRandomSource* CRandomSource::Instance() {
    static CRandomSource source;
    return &source;
}

void CRandomSource::Seed() { std::srand(static_cast<unsigned>(clock())); }

int CRandomSource::Random(int low, int high) {
    if (++draws > kDrawsPerSeed) {
        Seed();
        draws = 0;
    }
    int r;
    if (high < 32767) {
        r = std::rand();
    } else {
        int upper = std::rand();
        r = (upper << 15) | std::rand();
    }
    // An empty or single-value range has only one answer (and would divide by zero).
    if (high <= low) return low;
    return low + r % (high - low + 1);
}
