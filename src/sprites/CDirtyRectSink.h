#pragma once

#include <windows.h>

// Where the sprite list sends the board areas that must be recomposed and copied to the
// window: the animation view implements it.
class CDirtyRectSink {
public:
    virtual void AddDirtyRect(const RECT& rect) = 0;

protected:
    ~CDirtyRectSink() = default;
};
