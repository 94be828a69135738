#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The 23 event sounds as 16-bit mono PCM .wav files, named like their resources:
// ChangePageWAVE.wav, ClearWAVE.wav, PickupWAVE.wav, Place01WAVE.wav ... Place20WAVE.wav.
bool WriteSounds(const std::string& folder);

// A .wav file of 16-bit mono samples at the given rate.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate);

// Samples per second of every sound: plenty for chimes and pops, and half the size.
const int soundRate = 11025;
// A wave of any level as 16-bit samples whose loudest is `peak` of full scale (by
// default a comfortable level), with short fades at both ends so it starts and stops
// without a click.
std::vector<int16_t> ToPcm(const std::vector<double>& wave, double peak = 0.7);
// A struck wooden chime of that pitch, dying away over the given time.
std::vector<double> Chime(double frequency, double seconds);
// Adds `part` times `level` into `into` from `at` seconds on, lengthening it as needed.
void MixIn(std::vector<double>& into, const std::vector<double>& part, double at, double level);
