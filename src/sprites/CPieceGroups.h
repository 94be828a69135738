#pragma once

// Which sprite identifiers make up the four groups of the page on the board. Piece k
// (0 <= k < count) is the loose sprite looseBase + k, the hole holeBase + k, the placed
// piece placedBase + k and the lifted piece liftedBase + k. Every field is -1 until the
// document builds a page, so no identifier belongs to any group before that.
class CPieceGroups {
public:
    // The one process-wide record, created on first use and destroyed at exit.
    static CPieceGroups& Instance();

    CPieceGroups() = default;
    virtual ~CPieceGroups() {}

    // The tests compare as unsigned numbers, so -1 fields (and negative ids) match nothing.
    bool IsLiftedId(int id) const;
    bool IsHoleId(int id) const;

    int looseBase = -1;
    int holeBase = -1;
    int placedBase = -1;
    int liftedBase = -1;
    int count = -1;
    int current = -1;  // the piece being dragged or examined, -1 for none
};
