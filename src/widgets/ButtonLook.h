#pragma once

// The looks a picture button can be asked for and the frame each one shows. Every
// button of the game has a set of two frames; the four-frame looks stay as the defined
// behaviour of a button for such a set (tests hold both).

enum ButtonState {
    ButtonUp = 0,
    ButtonExtra = 1,    // shown only by four-frame sets
    ButtonDown = 2,
    ButtonLatched = 3,  // once reached, kept until ButtonInitial is asked for
    ButtonInitial = 5,  // a fresh image; asking for it gives ButtonUp
};

struct ButtonLook {
    int state;
    int frame;
};

// The look after `requested` is asked of a button showing `current` with a frame
// set of `frameCount` frames.
ButtonLook NextButtonLook(ButtonLook current, int requested, int frameCount);
