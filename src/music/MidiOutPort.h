#pragma once

// Where MIDI leaves the program: the sequencer talks to output devices only through
// this seam, so tests and the benchmark can put a recording port in place of the
// Windows one. Device ids are the system's, -1 being the MIDI mapper.

#include <windows.h>
#include <mmsystem.h>

class CMidiOutPort {
public:
    virtual ~CMidiOutPort() = default;
    virtual unsigned DeviceCount() = 0;
    // The product name of device `id` into `name`; false when its capabilities
    // cannot be read.
    virtual bool DeviceName(int id, char* name, unsigned size) = 0;
    // Null when the device cannot be opened.
    virtual HMIDIOUT Open(int id) = 0;
    virtual void Reset(HMIDIOUT device) = 0;
    // One short message: status + first data * 0x100 + second data * 0x10000. Sending
    // to no device fails silently.
    virtual void Send(HMIDIOUT device, DWORD message) = 0;
    virtual void Close(HMIDIOUT device) = 0;
};

// The real midiOut* calls. Their errors are not reported: without a device the game
// just plays silently.
class CWinMidiOutPort : public CMidiOutPort {
public:
    unsigned DeviceCount() override;
    bool DeviceName(int id, char* name, unsigned size) override;
    HMIDIOUT Open(int id) override;
    void Reset(HMIDIOUT device) override;
    void Send(HMIDIOUT device, DWORD message) override;
    void Close(HMIDIOUT device) override;

    static CWinMidiOutPort& Instance();
};
