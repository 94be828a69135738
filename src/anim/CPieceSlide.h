#pragma once

#include <windows.h>

// A piece gliding from where it was dropped into its place (the helping hand): where
// it is at any moment, given in ms by the caller, and when it has arrived.
class CPieceSlide {
public:
    static const DWORD kDuration = 180;

    void Start(int piece, POINT from, POINT to, DWORD now);
    // The piece has arrived or was taken away: no slide any more.
    void Clear() { piece = -1; }
    bool IsOn() const { return piece != -1; }
    int Piece() const { return piece; }
    POINT To() const { return to; }
    // Where the piece lies at now: from the start to `to`, slowing as it arrives.
    POINT At(DWORD now) const;
    bool Arrived(DWORD now) const { return now - start >= kDuration; }

private:
    int piece = -1;
    POINT from = {0, 0};
    POINT to = {0, 0};
    DWORD start = 0;
};
