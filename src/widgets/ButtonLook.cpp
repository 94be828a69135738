#include "widgets/ButtonLook.h"

ButtonLook NextButtonLook(ButtonLook current, int requested, int frameCount) {
    ButtonLook next = current;
    if (requested == ButtonInitial) next.state = ButtonUp;
    else if (current.state == ButtonLatched) next.state = ButtonLatched;
    else next.state = requested;

    if (frameCount == 2) {
        // Two frames: up and down; the other looks keep what is shown.
        if (next.state == ButtonUp) next.frame = 0;
        else if (next.state == ButtonDown) next.frame = 1;
    } else if (frameCount == 4) {
        if (next.state >= ButtonUp && next.state <= ButtonLatched) next.frame = next.state;
    }
    return next;
}
