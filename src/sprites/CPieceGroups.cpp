/*
 * Answers whether a sprite id is a lifted piece or a hole, for the sprite list's hit tests.
 */
#include "sprites/CPieceGroups.h"

CPieceGroups& CPieceGroups::Instance() {
    static CPieceGroups groups;
    return groups;
}

bool CPieceGroups::IsLiftedId(int id) const {
    const unsigned value = static_cast<unsigned>(id);
    const unsigned base = static_cast<unsigned>(liftedBase);
    // While base and count are -1 the range runs from 0xFFFFFFFF to 0xFFFFFFFE, so it is empty.
    return base <= value && value < base + static_cast<unsigned>(count);
}

bool CPieceGroups::IsHoleId(int id) const {
    const unsigned value = static_cast<unsigned>(id);
    return static_cast<unsigned>(holeBase) <= value && value < static_cast<unsigned>(placedBase);
}
