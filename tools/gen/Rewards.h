#pragma once
#include <string>

// What a finished page plays and shows: FanfareWAVE.wav, a short rising fanfare, and
// SparkleSheet.dat, the sparkles that burst from the card, in the game's bitmap format.
// The sheet has the sparkle kinds in rows (a gold star, a white twinkle, a red star) and
// the frames of a twinkle in columns (small, full, turned, half-turned), one 32 x 32 cell
// each; what is not a sparkle is the colour key.
bool WriteRewards(const std::string& folder);
