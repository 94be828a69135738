#include "Art.h"

#include <string>

#include "Paint.h"

void DrawObject(cairo_t* cr, const char* kind, int variant, double bw) {
    uint32_t hash = 2166136261u;
    for (const char* c = kind; *c; ++c) hash = (hash ^ uint8_t(*c)) * 16777619u;
    const uint32_t colours[] = {0xF25C54, 0xFFD23F, 0x3BCEAC, 0x5E8BF2, 0xEE6FD8, 0xF7934C};
    Ellipse(cr, bw / 2, 50, bw / 2 - 2, 48);
    FillOutlined(cr, colours[(hash + variant) % 6], 4);
}
