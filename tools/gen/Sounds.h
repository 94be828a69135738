#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The 23 event sounds as 16-bit mono PCM .wav files, named like their resources:
// ChangePageWAVE.wav, ClearWAVE.wav, PickupWAVE.wav, Place01WAVE.wav ... Place20WAVE.wav.
bool WriteSounds(const std::string& folder);

// A .wav file of 16-bit mono samples at the given rate.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate);
