#pragma once

// The clock the sequencer runs on: the system's periodic multimedia timer and its
// resolution, and a high-resolution clock to measure song time by, behind a seam so
// tests can fire periods and move time by hand.

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>

class CMidiTimer {
public:
    virtual ~CMidiTimer() = default;
    // The finest period the system offers, in milliseconds.
    virtual UINT MinPeriod() = 0;
    virtual void BeginPeriod(UINT period) = 0;
    virtual void EndPeriod(UINT period) = 0;
    // Starts `callback` every `period` ms with `user`; returns the timer's id, 0 on
    // failure.
    virtual UINT Start(UINT period, LPTIMECALLBACK callback, DWORD_PTR user) = 0;
    // Stops timer `id`. Called from another thread it returns only once no callback
    // of the timer is running; a callback may stop its own timer (it is not waited for).
    virtual void Kill(UINT id) = 0;
    virtual void Wait(DWORD milliseconds) = 0;
    // Microseconds from a fixed origin, never going back; safe to call from any thread.
    virtual int64_t NowMicroseconds() = 0;
};

class CWinMidiTimer : public CMidiTimer {
public:
    UINT MinPeriod() override;
    void BeginPeriod(UINT period) override;
    void EndPeriod(UINT period) override;
    UINT Start(UINT period, LPTIMECALLBACK callback, DWORD_PTR user) override;
    void Kill(UINT id) override;
    void Wait(DWORD milliseconds) override;
    // The performance counter.
    int64_t NowMicroseconds() override;

    static CWinMidiTimer& Instance();
};
