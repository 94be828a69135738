#pragma once

// Where a board button's face shows besides its own window: the board scene keeps a
// sprite under each button that must show the same face, or the off-screen board
// would disagree with the button window.
class CButtonFaceSink {
public:
    // The sprite with the button's command id shows face row (0 up, 1 pushed).
    virtual void SetSpriteRow(int id, int row) = 0;

protected:
    // Never deleted through this interface.
    ~CButtonFaceSink() = default;
};
