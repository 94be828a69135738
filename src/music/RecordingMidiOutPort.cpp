/*
 * Answers the MIDI port calls from plain fields, so that Open, Reset, Send and Close each leave a
 * count or a list entry that the owner can inspect afterwards.
 */
#include "music/RecordingMidiOutPort.h"

#include <cstring>

unsigned CRecordingMidiOutPort::DeviceCount() { return static_cast<unsigned>(devices.size()); }

bool CRecordingMidiOutPort::DeviceName(int id, char* name, unsigned size) {
    if (size == 0 || id < -1 || id >= static_cast<int>(devices.size())) return false;
    const std::string& text = id < 0 ? mapperName : devices[id];
    // strncpy adds no terminator when it runs out of room, so the last byte is set by hand: with
    // size 4, "Piano" becomes "Pia".
    std::strncpy(name, text.c_str(), size - 1);
    name[size - 1] = '\0';
    return true;
}

HMIDIOUT CRecordingMidiOutPort::HandleFor(int id) {
    // Never null: the mapper's id -1 maps to 0x1000 - 1.
    return reinterpret_cast<HMIDIOUT>(static_cast<INT_PTR>(0x1000 + id));
}

HMIDIOUT CRecordingMidiOutPort::Open(int id) {
    opened.push_back(id);
    if (!openSucceeds) return nullptr;
    ++openDevices;
    return HandleFor(id);
}

void CRecordingMidiOutPort::Reset(HMIDIOUT) { ++resets; }

void CRecordingMidiOutPort::Send(HMIDIOUT device, DWORD message) { sent.push_back({clock(), device, message}); }

void CRecordingMidiOutPort::Close(HMIDIOUT) {
    ++closes;
    --openDevices;
}
