#pragma once

// The pointer shapes the board view chooses between while the player hovers over,
// picks up and drops pieces. The app's cursor set is the one that loads and shows them.
class CCursorChoice {
public:
    enum Kind { Arrow = 0, Hand = 1, SecondHand = 2 };

    // Makes kind the one shown from now on; the window shows it on its next WM_SETCURSOR.
    virtual void Select(int kind) = 0;
    // Shows the selected kind at once.
    virtual void Apply() const = 0;
    virtual int Selected() const = 0;

protected:
    // Never deleted through this interface.
    ~CCursorChoice() = default;
};
