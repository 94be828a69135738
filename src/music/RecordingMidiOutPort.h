#pragma once

// A stand-in output port that plays nothing and records every short message with the
// time its clock gives, for tests and the benchmark. Its device list is made up by
// the user; device ids from 0, the mapper being -1.

#include <functional>
#include <string>
#include <vector>

#include "music/MidiOutPort.h"

class CRecordingMidiOutPort : public CMidiOutPort {
public:
    struct Message {
        double time;
        HMIDIOUT device;
        DWORD message;
    };

    unsigned DeviceCount() override;
    bool DeviceName(int id, char* name, unsigned size) override;
    HMIDIOUT Open(int id) override;
    void Reset(HMIDIOUT device) override;
    void Send(HMIDIOUT device, DWORD message) override;
    void Close(HMIDIOUT device) override;

    // Device names by id; the mapper's name is `mapperName`.
    std::vector<std::string> devices;
    std::string mapperName = "Recording mapper";
    bool openSucceeds = true;
    std::function<double()> clock = [] { return 0.0; };

    std::vector<Message> sent;
    std::vector<int> opened;  // ids asked for, in order, whether or not they opened
    int resets = 0;
    int closes = 0;
    int openDevices = 0;      // opened and not yet closed

    // The handle Open gives for device `id`.
    static HMIDIOUT HandleFor(int id);
};
