#pragma once

// A sequencer on a recording port and a hand-fired timer; messages carry the number of
// the period that sent them (opening the device sends at period 0). Kept apart from
// MidiFixtures.h, which the benchmarks and fuzz targets include without GoogleTest.

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "MidiFixtures.h"
#include "music/CMidiSequencer.h"
#include "music/RecordingMidiOutPort.h"

struct SequencerFixture : ::testing::Test {
    // `songFile`: where Start writes the song, removed when the test ends.
    explicit SequencerFixture(const char* songFile) : songFile(songFile) {
        port.devices = {"Test Synth"};
        port.clock = [this] { return static_cast<double>(timer.fired); };
    }
    ~SequencerFixture() override { std::remove(songFile); }

    void Start(const midi::Bytes& file) {
        midi::WriteFile(songFile, file);
        sequencer.Open(nullptr);
        port.sent.clear();
        sequencer.PlayFile(songFile);
    }

    // The messages sent so far, as (period, message).
    template <typename Period = int>
    std::vector<std::pair<Period, DWORD>> Sent() const {
        std::vector<std::pair<Period, DWORD>> out;
        for (const auto& m : port.sent) out.push_back({static_cast<Period>(m.time), m.message});
        return out;
    }

    const char* const songFile;
    CRecordingMidiOutPort port;
    CManualMidiTimer timer;
    CMidiSequencer sequencer{port, timer};
};
