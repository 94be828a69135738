#pragma once

// Plays one Standard MIDI File on a MIDI output device in an endless loop. A periodic
// multimedia timer at the system's finest period calls TimerProc, which advances every
// track by a fractional number of ticks worked out from the tempo and sends each due
// channel message as one short message.

#include <windows.h>
#include <mmsystem.h>

#include <mutex>

#include "music/MidiFile.h"
#include "music/MidiOutPort.h"
#include "music/MidiTimer.h"

class CMidiSequencer {
public:
    CMidiSequencer(CMidiOutPort& port, CMidiTimer& timer);
    // Stops the timer and releases the device and the song: the process may end
    // without anyone having stopped the music (Escape does not).
    virtual ~CMidiSequencer();

    // Chooses and opens an output device unless one is open already.
    void Open(HWND owner);
    // Loads `path` (or, given null, the song last started) and plays it from its
    // beginning. A file that cannot be loaded changes nothing.
    void PlayFile(const char* path);
    // Stops the timer and silences the device; returns only once no callback runs.
    void StopTimer();
    // Stops, closes the device and releases the song.
    void Close();

    static void CALLBACK TimerProc(UINT timerId, UINT message, DWORD_PTR user, DWORD_PTR, DWORD_PTR);

    // The process-wide sequencer on the real device and timer.
    static CMidiSequencer& Instance();

    // State, readable for tests and diagnosis (callers hold no lock, so only read it
    // while no timer runs).
    HWND owner = nullptr;
    HMIDIOUT device = nullptr;
    MidiSong song = {};
    UINT period = 1;
    int timerRunning = 0;
    UINT timerId = 0;
    double currentTick = 0;
    float speed = 1.0f;
    int deviceId = 0;
    char fileName[MAX_PATH] = {};

private:
    void ChooseDevice();
    HMIDIOUT OpenDevice(int id);
    void Rewind();
    double Increment() const;
    int ProcessEvent(MidiTrack& track);
    void OnTimer(UINT id);
    void RestartFromCallback();
    void EndTimerPeriod();
    void StartSong(MidiSong& fresh);

    CMidiOutPort& port;
    CMidiTimer& timer;
    // Serialises the timer callback with everything that starts, stops, reloads or
    // releases the song; see CMidiSequencer.cpp.
    std::mutex lock;
};
