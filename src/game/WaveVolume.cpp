/*
 * Walks the chunks of a wave image for its sample width and data, then scales the samples in a
 * copy. The copy is made only once the checks pass, so a rejected file leaves the output empty.
 * The input must not lie inside the output vector, which is cleared first.
 */
#include "game/WaveVolume.h"

namespace {

// The top byte is widened to unsigned before the shift, as 0x80 or more would not fit a signed
// int.
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool ScaleWave(const uint8_t* wave, size_t size, int gain256, std::vector<uint8_t>& out) {
    out.clear();
    if (!wave || size < 12 || Read32(wave) != 0x46464952 || Read32(wave + 8) != 0x45564157) return false;
    int bits = 0;
    size_t dataAt = 0, dataSize = 0;
    // Chunks follow the 12-byte header, each padded to an even length.
    for (size_t at = 12; at + 8 <= size;) {
        const uint32_t id = Read32(wave + at), length = Read32(wave + at + 4);
        // The loop condition keeps this subtraction from wrapping below zero.
        if (length > size - at - 8) return false;
        if (id == 0x20746D66 && length >= 16) {  // "fmt "
            if (Read16(wave + at + 8) != 1) return false;  // PCM only
            bits = Read16(wave + at + 22);
        } else if (id == 0x61746164) {  // "data"
            dataAt = at + 8;
            dataSize = length;
        }
        at += 8 + static_cast<size_t>(length) + (length & 1);
    }
    if (!dataAt || (bits != 8 && bits != 16)) return false;
    out.assign(wave, wave + size);
    uint8_t* samples = out.data() + dataAt;
    if (bits == 16) {
        // An odd last byte is no whole sample and stays as copied.
        for (size_t i = 0; i + 1 < dataSize; i += 2) {
            const int16_t s = static_cast<int16_t>(Read16(samples + i));
            // The product of a 16-bit sample and a gain up to 256 fits an int; no clipping below 256.
            const int scaled = s * gain256 / 256;
            const int clipped = scaled > 32767 ? 32767 : scaled < -32768 ? -32768 : scaled;
            samples[i] = static_cast<uint8_t>(clipped & 0xFF);
            samples[i + 1] = static_cast<uint8_t>((clipped >> 8) & 0xFF);
        }
    } else {
        for (size_t i = 0; i < dataSize; ++i) {
            // At gain 64 a sample of 28 becomes 128 - 100 * 64 / 256 = 103.
            const int scaled = 128 + (samples[i] - 128) * gain256 / 256;
            samples[i] = static_cast<uint8_t>(scaled > 255 ? 255 : scaled < 0 ? 0 : scaled);
        }
    }
    return true;
}
