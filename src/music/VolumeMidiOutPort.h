#pragma once

// A MIDI output port in front of another that plays everything at a chosen loudness
// step. Loud passes every message through untouched. Below it each channel's volume
// (controller 7) is scaled: the tune's own value where it set one, else the General
// MIDI default of 100, sent again whenever the step changes or the device is opened or
// reset. Off also holds back every note, so no device plays one whatever its volume
// curve. The sequencer's timer thread sends while the user-interface thread sets the
// step; a lock keeps their messages whole and in order.

#include <mutex>

#include "game/ids/VolumeLevel.h"
#include "music/MidiOutPort.h"

class CVolumeMidiOutPort : public CMidiOutPort {
public:
    explicit CVolumeMidiOutPort(CMidiOutPort& inner);

    unsigned DeviceCount() override;
    bool DeviceName(int id, char* name, unsigned size) override;
    HMIDIOUT Open(int id) override;
    void Reset(HMIDIOUT device) override;
    void Send(HMIDIOUT device, DWORD message) override;
    void Close(HMIDIOUT device) override;

    // The step from now on, a VolumeLevel; other values count as Loud. An open device
    // hears the new channel volumes at once.
    void SetVolume(int level);
    int Volume();

    // The channel volume sent for the tune's `value` at `level`. General MIDI hears
    // controller 7 as a square law, so the value scales by the root of the gain.
    static unsigned ScaledChannelVolume(unsigned value, int level);

    // The process-wide port, in front of the Windows one; the sequencer plays on it.
    static CVolumeMidiOutPort& Instance();

private:
    void SendChannelVolume(unsigned channel);
    void SendChannelVolumes();

    CMidiOutPort& inner;
    std::mutex lock;
    int level = VolumeLoud;
    HMIDIOUT device = nullptr;  // the one open, null when none
    unsigned char tuneVolume[16];
};
