#pragma once

#include <windows.h>

#include <cstdint>

class CDIBImage;

// Lights up a rectangle of a picture: the pixels of `inner` go wash/256 of the way to
// white, and those around it, up to `reach` pixels away, towards `colour` (0xRRGGBB):
// by halo/256 up to half of reach, fading to nothing at reach. Only the part inside both the
// picture and `clip` is touched.
void DrawGlow(CDIBImage* picture, const RECT& inner, int reach, int wash, int halo, uint32_t colour,
              const RECT& clip);
