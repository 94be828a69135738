/*
 * Looks misses up with find, so asking never adds an entry.
 */
#include "anim/CMissCounter.h"

int CMissCounter::Misses(int piece) const {
    const auto found = misses.find(piece);
    return found == misses.end() ? 0 : found->second;
}
