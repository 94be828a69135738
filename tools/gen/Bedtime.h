#pragma once
#include <cairo.h>

#include <string>

// What the game shows and plays at bedtime: the sleepy scene (a night sky, the moon and
// a yawning owl on a branch) drawn into the box (x, y, w, h) of the sleepy picture, whose
// words Dialogs.cpp adds in every language; and LullabyWAVE.wav, a soft lullaby a little
// under ten seconds long, the time the sleepy picture shows.
void DrawSleepyScene(cairo_t* cr, double x, double y, double w, double h);
bool WriteLullaby(const std::string& folder);

// The lullaby's loudest moment, of full scale: a good deal softer than the game's other
// sounds, which are made to 70 % of it.
const double lullabyPeak = 0.35;
