#pragma once

// Plays one Standard MIDI File on a MIDI output device in an endless loop. A periodic
// multimedia timer at the system's finest period calls TimerProc, which reads how much
// song time has passed on the timer's high-resolution clock and sends, as one short
// message each, every channel message due by then: the tracks merged in tick order on
// one song clock, each tempo change taking effect at its own tick. Through a silence the
// periodic timer gives way to one alarm that brings it back a few periods before the
// next message is due, so the timer thread is not woken for periods with nothing to send.

#include <windows.h>
#include <mmsystem.h>

#include <mutex>
#include <string>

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
    // Opened through the port by Open and closed through it by Close, which the destructor
    // calls: a plain handle, as the port seam (not a scoped helper) must close it.
    HMIDIOUT device = nullptr;
    MidiSong song = {};
    UINT period = 1;
    int timerRunning = 0;
    UINT timerId = 0;
    double currentTick = 0;        // the song position reached, in ticks
    int clockStarted = 0;          // the song's first callback has come
    int64_t songStart = 0;         // the clock's time at that callback: song time 0
    int sleeping = 0;              // the running timer is an alarm through a silence
    float speed = 1.0f;
    int deviceId = 0;
    std::string fileName;  // UTF-8; no length limit, so a game folder of any depth plays

private:
    void ChooseDevice();
    HMIDIOUT OpenDevice(int id);
    void Rewind();
    int64_t SongTimeAt(int64_t now) const;
    bool PlayUntil(int64_t time);
    void ChooseNextTimer(int64_t now);
    void ReplaceTimer(UINT delay);
    int ProcessEvent(MidiTrack& track);
    void OnTimer(UINT id);
    void RestartFromCallback();
    void EndTimerPeriod();
    void StartSong(MidiSong& fresh);

    CMidiOutPort& port;
    CMidiTimer& timer;
    // The tempo map as far as it has played: song time is kept exactly, in microseconds
    // x division, so a tick at tempo T lasts T units. `tempoTime` is the time of
    // `tempoTick`, where the tempo last changed (0 and 0 before any change).
    uint32_t tempoTick = 0;
    int64_t tempoTime = 0;
    int64_t nextDue = 0;  // the time of the earliest event not yet played
    // Serialises the timer callback with everything that starts, stops, reloads or
    // releases the song; see CMidiSequencer.cpp.
    std::mutex lock;
};
