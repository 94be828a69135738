#pragma once

// Bedtime's sleepy picture comes in two parts: the night scene, the same for every
// language, and a strip with its words in the player's language that lies on the
// scene's plain paper below the picture. Shared by the game and the content generator.

const int sleepyPictureSize = 360;  // square, like the other small pictures
const int sleepyWordsX = 20, sleepyWordsY = 266;
const int sleepyWordsWidth = 320, sleepyWordsHeight = 84;
