#include "music/CMidiSequencer.h"

#include <cstring>

#include "app/Log.h"

// How the timer thread and the user-interface thread keep out of each other's way:
// - Every callback holds `lock` for its whole run, and so does every operation that
//   touches the song, the device or the timer fields; tracks are therefore never
//   released or replaced while a callback reads them.
// - A callback works only while its timer is the current one (`timerRunning` set and
//   its id equal to `timerId`). StopTimer clears both under the lock first, so a
//   callback already waiting for the lock returns without touching anything.
// - StopTimer then kills the timer with the lock free: the kill waits for a callback
//   in progress (which can finish, the lock being free), and no callback of that timer
//   starts after it. So a stop never returns while a callback runs.
// - At the end of the song the callback restarts it itself, keeping the lock: it kills
//   its own timer (which does not wait for itself), reloads the file and starts a new
//   timer, whose first callback then waits for the lock like any other.
// The file is loaded under the lock too, since the reader's error texts are shared.

namespace {

// Repeated subtraction of the increment leaves rounding dust; an event that is due
// exactly must not slip a whole period because of it.
const double kDueTolerance = 1e-6;

}  // namespace

CMidiSequencer::CMidiSequencer(CMidiOutPort& port, CMidiTimer& timer) : port(port), timer(timer) {}

CMidiSequencer::~CMidiSequencer() { Close(); }

CMidiSequencer& CMidiSequencer::Instance() {
    static CMidiSequencer sequencer(CWinMidiOutPort::Instance(), CWinMidiTimer::Instance());
    return sequencer;
}

void CMidiSequencer::Open(HWND window) {
    std::lock_guard<std::mutex> hold(lock);
    if (device) return;
    owner = window;
    ChooseDevice();
    device = OpenDevice(deviceId);
    if (!device) deviceId = -2;
}

// The first device in id order whose name lacks "401"; the mapper only when every
// device's name has it, or there is none.
void CMidiSequencer::ChooseDevice() {
    const unsigned count = port.DeviceCount();
    LogMessage("Number of MIDI Devices: %u", count);
    LogMessage("");
    char name[MAXPNAMELEN];
    for (int id = -1; id < static_cast<int>(count); ++id)
        if (port.DeviceName(id, name, sizeof name)) LogMessage("Device ID # %i: %s", id, name);
    LogMessage("");
    for (int id = 0; id < static_cast<int>(count); ++id) {
        if (!port.DeviceName(id, name, sizeof name)) continue;
        LogMessage("Checking device %i", id);
        if (!std::strstr(name, "401")) {
            LogMessage("Using device # %i", id);
            deviceId = id;
            return;
        }
    }
    deviceId = -1;
    LogMessage("Using MIDI_MAPPER device # %i", -1);
}

HMIDIOUT CMidiSequencer::OpenDevice(int id) {
    HMIDIOUT opened = port.Open(id);
    if (!opened) return nullptr;
    port.Reset(opened);
    for (DWORD channel = 0; channel < 16; ++channel) {
        port.Send(opened, 0xC0 + channel);  // program 0
        timer.Wait(10);
    }
    return opened;
}

void CMidiSequencer::PlayFile(const char* path) {
    MidiSong fresh = {};
    {
        std::lock_guard<std::mutex> hold(lock);
        if (LoadMidiFile(path ? path : fileName, fresh)) return;
        if (path && path != fileName) lstrcpynA(fileName, path, MAX_PATH);
    }
    StopTimer();
    std::lock_guard<std::mutex> hold(lock);
    StartSong(fresh);
}

// Caller holds the lock and no timer runs.
void CMidiSequencer::StartSong(MidiSong& fresh) {
    FreeTracks(song);
    song = fresh;
    speed = 1.0f;
    period = timer.MinPeriod();
    Rewind();
    timer.BeginPeriod(period);
    timerRunning = 1;
    timerId = timer.Start(period, &CMidiSequencer::TimerProc, reinterpret_cast<DWORD_PTR>(this));
}

void CMidiSequencer::Rewind() {
    song.tempo = 500000;
    currentTick = 0;
    for (int i = 0; i < song.trackCount; ++i) {
        MidiTrack& track = song.tracks[i];
        track.readPos = track.data;
        track.deltaPending = 0;
        track.ended = 0;
        track.ticksToNext = 0;
    }
}

void CMidiSequencer::StopTimer() {
    UINT stopping;
    {
        std::lock_guard<std::mutex> hold(lock);
        if (!timerRunning) return;
        timerRunning = 0;
        stopping = timerId;
        timerId = 0;
    }
    if (stopping) timer.Kill(stopping);
    std::lock_guard<std::mutex> hold(lock);
    EndTimerPeriod();
}

// Caller holds the lock and the timer is dead.
void CMidiSequencer::EndTimerPeriod() {
    timer.EndPeriod(period);
    port.Reset(device);  // silences every sounding note
    timer.Wait(10);
}

// Also without a device the song was timed and must stop, and its tracks go.
void CMidiSequencer::Close() {
    StopTimer();
    std::lock_guard<std::mutex> hold(lock);
    if (device) {
        port.Close(device);
        device = nullptr;
    }
    FreeTracks(song);
    song = MidiSong{};
}

double CMidiSequencer::Increment() const {
    return static_cast<double>(speed) * 1000.0 * period * song.division / song.tempo;
}

void CALLBACK CMidiSequencer::TimerProc(UINT timerId, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    reinterpret_cast<CMidiSequencer*>(user)->OnTimer(timerId);
}

void CMidiSequencer::OnTimer(UINT id) {
    std::lock_guard<std::mutex> hold(lock);
    if (!timerRunning || id != timerId) return;  // stopped or replaced meanwhile
    int activeTracks = 0;
    for (int i = 0; i < song.trackCount; ++i) {
        MidiTrack& track = song.tracks[i];
        if (track.ended) continue;
        ++activeTracks;
        if (!track.deltaPending) {
            track.ticksToNext = ReadQuantity(track.readPos);
            track.deltaPending = 1;
        } else {
            track.ticksToNext -= Increment();
        }
        // Lateness within the period carries into the next delay, so quantising events
        // to whole periods adds no drift; several events may fall due in one period.
        while (track.ticksToNext <= kDueTolerance) {
            if (ProcessEvent(track)) {
                --activeTracks;
                break;
            }
            track.ticksToNext += ReadQuantity(track.readPos);
        }
    }
    currentTick += Increment();
    if (activeTracks == 0) RestartFromCallback();
}

// On the timer thread, holding the lock: the song has ended everywhere; play it again
// from the file, which is read anew.
void CMidiSequencer::RestartFromCallback() {
    timer.Kill(timerId);
    timerId = 0;
    MidiSong fresh = {};
    // A file gone or gone bad stops the music until the next start; StopTimer then
    // ends the raised resolution.
    if (LoadMidiFile(fileName, fresh)) return;
    EndTimerPeriod();
    timerRunning = 0;
    StartSong(fresh);
}

// Reads one event at readPos; the reader has checked every track, so there is no
// bounds check here. Returns 1 once the track's End of Track has been played.
int CMidiSequencer::ProcessEvent(MidiTrack& track) {
    const unsigned char*& cursor = track.readPos;
    DWORD b = *cursor++;
    if (b == 0xFF) {
        const unsigned type = *cursor++;
        // The reader vouches for the data only up to an End of Track's type byte.
        if (type == 0x2F) {
            track.ended = 1;
            return 1;
        }
        const uint32_t length = ReadQuantity(cursor);
        if (type == 0x51 && length >= 3) {
            const uint32_t tempo = cursor[0] << 16 | cursor[1] << 8 | cursor[2];
            if (tempo != 0) song.tempo = tempo;  // 0 would stop time (and divide by zero)
        }
        cursor += length;
    } else if (b >= 0xF0) {
        cursor += ReadQuantity(cursor);  // SysEx: not sent
    } else {
        if (b >= 0x80) {
            track.runningStatus = static_cast<unsigned char>(b);
            b = *cursor++;
        }
        const unsigned kind = track.runningStatus & 0xF0;
        const DWORD second = (kind == 0xC0 || kind == 0xD0) ? 0 : *cursor++;
        port.Send(device, track.runningStatus | b << 8 | second << 16);
    }
    return track.ended;
}
