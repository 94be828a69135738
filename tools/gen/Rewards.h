#pragma once
#include <string>

// What a finished page plays and shows, all in the resource folder:
// - FanfareWAVE.wav, a short rising fanfare, louder than any place sound;
// - SparkleSheet.dat, the big stars that burst from the last piece over the card: the
//   kinds in rows (gold, sky blue, pink), the frames of a twinkle in columns (growing,
//   full, turned, half-turned), one sparkleCell square cell each;
// - ConfettiSheet.dat, the confetti falling over the board: colours in rows, the frames
//   of a tumble in columns, one confettiCell square cell each.
// Both sheets are in the game's bitmap format; what is not a shape is the colour key.
// Every shape is ringed dark outside and white inside, so it shows on any picture.
bool WriteRewards(const std::string& folder);

const int sparkleCell = 96, sparkleKinds = 3, sparkleFrames = 4;
const int confettiCell = 32, confettiColours = 6, confettiFrames = 4;
