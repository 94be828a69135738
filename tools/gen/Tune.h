#pragma once
#include <cstdint>
#include <vector>

// The background tune as a Standard MIDI File of format 1: a conductor track and four
// instrument tracks (melody, harmony, bass, drums on channel 10). It ends on the
// dominant, exactly at a bar line, so it loops back to its first bar without a gap.
std::vector<uint8_t> ComposeTune();
