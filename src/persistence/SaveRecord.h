#pragma once

#include <cstdint>

class DeSerializer;
class Serializer;

// One sprite in a save file: six 32-bit integers in this order. The page save files
// hold one per piece sprite; a single-sprite file holds one alone.
struct SaveRecord {
    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 10;
    int32_t visible = 1;
    int32_t mirrored = 0;

    // The stream's errors reach the caller; a record cut short leaves this one as it was.
    void Read(DeSerializer& in);
    void Write(Serializer& out) const;
};
