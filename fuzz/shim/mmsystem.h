#pragma once

// The multimedia declarations the music code uses; see windows.h beside this file.
// There is no MIDI device and no multimedia timer here: the sequencer is driven
// through its own port and timer seams instead.

#include <windows.h>

typedef struct ShimMidiOut* HMIDIOUT;
typedef UINT MMRESULT;
typedef void(CALLBACK* LPTIMECALLBACK)(UINT id, UINT message, DWORD_PTR user, DWORD_PTR, DWORD_PTR);

#define MAXPNAMELEN 32
#define MMSYSERR_NOERROR 0
#define MMSYSERR_BADDEVICEID 2
#define TIMERR_NOERROR 0
#define TIMERR_NOCANDO 97
#define CALLBACK_NULL 0
#define MIDI_MAPPER (static_cast<UINT>(-1))
#define TIME_PERIODIC 1
#define TIME_CALLBACK_FUNCTION 0
#define TIME_KILL_SYNCHRONOUS 0x100

struct MIDIOUTCAPSA {
    WORD wMid, wPid;
    UINT vDriverVersion;
    char szPname[MAXPNAMELEN];
    WORD wTechnology, wVoices, wNotes, wChannelMask;
    DWORD dwSupport;
};
struct TIMECAPS {
    UINT wPeriodMin, wPeriodMax;
};

UINT midiOutGetNumDevs();
MMRESULT midiOutGetDevCapsA(UINT_PTR id, MIDIOUTCAPSA* caps, UINT size);
MMRESULT midiOutOpen(HMIDIOUT* device, UINT id, DWORD_PTR callback, DWORD_PTR instance, DWORD flags);
MMRESULT midiOutReset(HMIDIOUT device);
MMRESULT midiOutShortMsg(HMIDIOUT device, DWORD message);
MMRESULT midiOutClose(HMIDIOUT device);
MMRESULT timeGetDevCaps(TIMECAPS* caps, UINT size);
MMRESULT timeBeginPeriod(UINT period);
MMRESULT timeEndPeriod(UINT period);
UINT timeSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user, UINT flags);
MMRESULT timeKillEvent(UINT id);
DWORD timeGetTime();
