#include "music/MidiTimer.h"

UINT CWinMidiTimer::MinPeriod() {
    TIMECAPS caps;
    if (timeGetDevCaps(&caps, sizeof caps) != TIMERR_NOERROR || caps.wPeriodMin == 0) return 1;
    return caps.wPeriodMin;
}

void CWinMidiTimer::BeginPeriod(UINT period) { timeBeginPeriod(period); }

void CWinMidiTimer::EndPeriod(UINT period) { timeEndPeriod(period); }

UINT CWinMidiTimer::Start(UINT period, LPTIMECALLBACK callback, DWORD_PTR user) {
    // TIME_KILL_SYNCHRONOUS: timeKillEvent then waits for a running callback, and no
    // callback of the timer starts after it has returned.
    return timeSetEvent(period, 0, callback, user, TIME_PERIODIC | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
}

void CWinMidiTimer::Kill(UINT id) { timeKillEvent(id); }

void CWinMidiTimer::Wait(DWORD milliseconds) { Sleep(milliseconds); }

int64_t CWinMidiTimer::NowMicroseconds() {
    static const int64_t frequency = [] {
        LARGE_INTEGER f;
        return QueryPerformanceFrequency(&f) && f.QuadPart > 0 ? f.QuadPart : 1;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // In two steps, so the product cannot overflow however long the machine has run.
    return now.QuadPart / frequency * 1000000 + now.QuadPart % frequency * 1000000 / frequency;
}

CWinMidiTimer& CWinMidiTimer::Instance() {
    static CWinMidiTimer timer;
    return timer;
}
