#pragma once

// The clock the sequencer runs on: the system's periodic multimedia timer and its
// resolution, behind a seam so tests can fire periods by hand.

#include <windows.h>
#include <mmsystem.h>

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
};

class CWinMidiTimer : public CMidiTimer {
public:
    UINT MinPeriod() override;
    void BeginPeriod(UINT period) override;
    void EndPeriod(UINT period) override;
    UINT Start(UINT period, LPTIMECALLBACK callback, DWORD_PTR user) override;
    void Kill(UINT id) override;
    void Wait(DWORD milliseconds) override;

    static CWinMidiTimer& Instance();
};
