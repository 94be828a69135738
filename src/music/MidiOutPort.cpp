/*
 * Forwards port calls to the midiOut functions, with false or null for a failed name query or
 * open, and skips a null device in Reset, Send and Close.
 */
#include "music/MidiOutPort.h"

#include <cstring>

unsigned CWinMidiOutPort::DeviceCount() { return midiOutGetNumDevs(); }

bool CWinMidiOutPort::DeviceName(int id, char* name, unsigned size) {
    MIDIOUTCAPSA caps;
    // Going through UINT, -1 becomes 0xFFFFFFFF, the mapper's id, and is not sign-extended to 64
    // bits.
    if (size == 0 || midiOutGetDevCapsA(static_cast<UINT_PTR>(static_cast<UINT>(id)), &caps, sizeof caps) !=
                         MMSYSERR_NOERROR)
        return false;
    std::strncpy(name, caps.szPname, size - 1);
    // strncpy writes no terminator when the name fills all size - 1 bytes.
    name[size - 1] = '\0';
    return true;
}

HMIDIOUT CWinMidiOutPort::Open(int id) {
    HMIDIOUT device = nullptr;
    if (midiOutOpen(&device, static_cast<UINT>(id), 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return nullptr;
    return device;
}

void CWinMidiOutPort::Reset(HMIDIOUT device) {
    if (device) midiOutReset(device);
}

void CWinMidiOutPort::Send(HMIDIOUT device, DWORD message) {
    if (device) midiOutShortMsg(device, message);
}

void CWinMidiOutPort::Close(HMIDIOUT device) {
    if (device) midiOutClose(device);
}

CWinMidiOutPort& CWinMidiOutPort::Instance() {
    static CWinMidiOutPort port;
    return port;
}
