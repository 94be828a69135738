#pragma once
#include <string>

// How big each kind of thing is in life, as a rank: a larger rank is a bigger thing, and
// a page never draws it smaller than a thing of lower rank. Things the scenes always put
// far away (the sun, a plane in the sky) are marked far and may be drawn small.
struct KindSize {
    const char* kind;
    int rank;
    bool far;
};

// The kind's entry, or null for a kind the table lacks.
const KindSize* FindKindSize(const std::string& kind);

// Writes the table, one kind a line ("house 20 near"), for the tests; fails when a kind
// shown on a page has no entry.
bool WriteKindSizes(const std::string& path);
