#pragma once

// Tells a tap on a piece from a drag. A press that starts a drag and is released less
// than kTapDistance from where it began, having never strayed that far, was a tap: with
// tap to carry the piece stays in the hand, following the pointer with no button held,
// until the next click drops it. Any other release drops it as a drag always has.
class CCarryGesture {
public:
    enum State {
        Idle = 0,      // no piece in the hand
        Pressed = 1,   // a piece lifted by a press, the button still held
        Carrying = 2,  // a piece carried after a tap, no button held
    };
    static const int kTapDistance = 5;

    // A press lifted a piece at (x, y).
    void Press(int x, int y);
    void Move(int x, int y);
    // The button is let go at (x, y). True when the piece goes on being carried (a tap
    // with tapToCarry on); false when it is to be dropped.
    bool Release(int x, int y, bool tapToCarry);
    // The piece left the hand: dropped, placed or sent back.
    void End() { state = Idle; }

    State GetState() const { return state; }
    bool IsCarrying() const { return state == Carrying; }

private:
    bool Strayed(int x, int y) const;

    State state = Idle;
    int pressX = 0, pressY = 0;
    bool strayed = false;
};
