/*
 * Builds the event sounds from sine waves and noise and saves them as .wav files. Generators
 * return waves of doubles at soundRate without caring about level; ToPcm then scales and fades
 * them, EncodeWav adds the header, and WriteSounds stores the result. Chime serves both the
 * placing notes and the clearing run, and MixIn layers one wave onto another before the scaling.
 */
#include "Sounds.h"

#include <cmath>
#include <cstdio>

#include "Image.h"
#include "Paint.h"

std::vector<int16_t> ToPcm(const std::vector<double>& wave, double peak) {
    // The tiny starting value keeps the division below defined for a silent or empty wave.
    double loudest = 1e-9;
    for (double v : wave) loudest = std::fmax(loudest, std::fabs(v));
    std::vector<int16_t> out;
    // With peak 0.7 and a loudest value of 2.0, the gain is about 11468, so that value becomes
    // 22937. A peak above 1 would overflow 16 bits.
    const double gain = peak * 32767 / loudest;
    for (size_t i = 0; i < wave.size(); ++i) {
        // Short fades at both ends so no sound starts or stops with a click.
        const double fade = std::fmin(1.0, std::fmin(i / 60.0, (wave.size() - 1 - i) / 200.0));
        out.push_back(int16_t(std::lround(wave[i] * gain * fade)));
    }
    return out;
}

// A struck wooden chime: a few partials dying away, with a soft knock at the start.
std::vector<double> Chime(double frequency, double seconds) {
    std::vector<double> w(size_t(seconds * soundRate));
    Dice dice(uint32_t(frequency * 10));
    double knock = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / soundRate;
        // Higher partials die away faster, so the tone starts bright and mellows. The third is
        // tuned to 3.01 and not 3, slightly off the harmonic as in struck wood.
        const double body = std::sin(2 * M_PI * frequency * t) * std::exp(-t * 5.0) +
                            0.35 * std::sin(2 * M_PI * frequency * 2.0 * t) * std::exp(-t * 9.0) +
                            0.15 * std::sin(2 * M_PI * frequency * 3.01 * t) * std::exp(-t * 14.0);
        // Smoothing the noise dulls the knock; its decay of 90 per second leaves about 1% after
        // 0.05 s.
        knock = 0.8 * knock + 0.2 * (dice.Unit() * 2 - 1);
        w[i] = body + 0.5 * knock * std::exp(-t * 90.0);
    }
    return w;
}

// Overlapping samples are summed and may pass 1, which ToPcm later levels out. `at` must not be
// negative; 0.5 starts at sample 5512.
void MixIn(std::vector<double>& into, const std::vector<double>& part, double at, double level) {
    const size_t start = size_t(at * soundRate);
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i) into[start + i] += part[i] * level;
}

namespace {

// Page turn: a rustle of filtered noise that rises and falls.
std::vector<double> Rustle() {
    std::vector<double> w(size_t(0.32 * soundRate));
    Dice dice(99);
    double low = 0, band = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / w.size();
        const double noise = dice.Unit() * 2 - 1;
        // t runs from 0 to 1 over the whole sound here, not in seconds, so the sine envelope below
        // starts and ends at silence.
        const double f = 0.08 + 0.25 * t;  // the filter opens as the page flips over
        low += f * (noise - low);
        band += 0.5 * (low - band);
        // The difference of the two low-pass filters keeps a middle band of the noise, and the
        // last factor ripples its level between 0.4 and 1.6.
        w[i] = (low - band) * std::sin(M_PI * t) * (1.0 + 0.6 * std::sin(t * 40));
    }
    return w;
}

// Pick-up: a quick rising "bloop".
std::vector<double> Bloop() {
    std::vector<double> w(size_t(0.13 * soundRate));
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / soundRate;
        // The phase is summed step by step because the pitch slides from 380 to about 718 Hz;
        // multiplying the current frequency by t would make it climb too fast.
        phase += 2 * M_PI * (380 + 2600 * t) / soundRate;
        w[i] = std::sin(phase) * std::exp(-t * 18.0);
    }
    return w;
}

// Clear: a quick run of chimes down the scale, everything going home.
std::vector<double> RunDown() {
    const double notes[] = {1046.5, 880.0, 784.0, 659.3, 587.3, 523.3};
    const size_t step = size_t(0.07 * soundRate);
    // Notes start 771 samples apart and last 3307, so they overlap and are added. The last ends at
    // 7162, within the 7933 allotted.
    std::vector<double> w(step * 6 + size_t(0.3 * soundRate), 0.0);
    for (int n = 0; n < 6; ++n) {
        const std::vector<double> c = Chime(notes[n], 0.3);
        for (size_t i = 0; i < c.size(); ++i) w[n * step + i] += c[i] * 0.8;
    }
    return w;
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
    std::vector<uint8_t> out;
    auto put32 = [&](uint32_t v) {
        // Shifting bytes out lowest first gives the little-endian order WAV needs on any machine:
        // 11025 becomes 11 2B 00 00 in hex.
        for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](uint32_t v) {
        out.push_back(v & 0xFF);
        out.push_back((v >> 8) & 0xFF);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(t[i]));
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    tag("RIFF");
    // This size leaves out the first 8 bytes of the file: 5512 samples make 11024 data bytes, so
    // 11060 is written here and the file is 11068 long.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(sampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
    // mono 16-bit and must change together.
    put32(sampleRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (int16_t s : samples) put16(uint16_t(s));
    return out;
}

bool WriteSounds(const std::string& folder) {
    bool ok = WriteFile(folder + "/ChangePageWAVE.wav", EncodeWav(ToPcm(Rustle()), soundRate));
    ok &= WriteFile(folder + "/ClearWAVE.wav", EncodeWav(ToPcm(RunDown()), soundRate));
    ok &= WriteFile(folder + "/PickupWAVE.wav", EncodeWav(ToPcm(Bloop()), soundRate));
    // Twenty notes of the major scale upward from middle C.
    const int steps[] = {0, 2, 4, 5, 7, 9, 11};
    for (int k = 0; k < 20; ++k) {
        // k = 7 gives 12 semitones, an octave up; k = 19 gives 33, about 1760 Hz. Chime's highest
        // partial is then near 5298 Hz, just under half of soundRate, so it does not fold back as
        // a false tone.
        const int semitones = 12 * (k / 7) + steps[k % 7];
        const double frequency = 261.63 * std::pow(2.0, semitones / 12.0);
        char name[32];
        std::snprintf(name, sizeof name, "/Place%02dWAVE.wav", k + 1);
        ok &= WriteFile(folder + name, EncodeWav(ToPcm(Chime(frequency, 0.5)), soundRate));
    }
    return ok;
}
