#pragma once

// Scaling the samples of a .wav file image, so a sound can be played quieter than it
// was made without any help from the sound device.

#include <cstddef>
#include <cstdint>
#include <vector>

// Copies the RIFF WAVE image `wave` of `size` bytes into `out` with every PCM sample
// multiplied by gain256 / 256 (8-bit samples about their midpoint 128). False, leaving
// `out` empty, for anything but a well-formed 8- or 16-bit PCM file.
bool ScaleWave(const uint8_t* wave, size_t size, int gain256, std::vector<uint8_t>& out);
