#pragma once
#include <cairo.h>

#include <string>

// What the game shows and plays at bedtime: the sleepy scene (a night sky, the moon and
// a yawning owl on a branch) drawn into the box (x, y, w, h) of the sleepy picture, whose
// words Dialogs.cpp adds in every language; and a soft lullaby of nine seconds, a tune
// for the sequencer written beside the game's own (lullabyFile), on a music box over a
// warm pad.
void DrawSleepyScene(cairo_t* cr, double x, double y, double w, double h);
bool WriteLullaby(const std::string& path);
extern const char lullabyFile[];
