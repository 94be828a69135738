#pragma once
#include <cstdint>
#include <vector>

// The background tune as a Standard MIDI File of format 1: a conductor track and six
// instrument tracks (melody, a second voice, chords, strings, bass, drums on channel 10).
// Eleven sections in four keys, each with its own instruments, accompaniment and beat,
// none played twice the same way. It sets every instrument and level at its start and
// ends softly on the dominant seventh exactly at a bar line, so it loops back to its
// quiet opening without a gap.
std::vector<uint8_t> ComposeTune();
