#pragma once

#include "game/CBedtime.h"

// The system's millisecond tick count, for the bedtime clock in the running game.
class CSystemTickClock : public CTickClock {
public:
    uint32_t Now() override;
    static CSystemTickClock& Instance();
};
