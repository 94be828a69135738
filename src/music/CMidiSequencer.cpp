#include "music/CMidiSequencer.h"

#include <algorithm>
#include <cstring>

#include "base/Log.h"
#include "music/VolumeMidiOutPort.h"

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

// How the song is timed:
// - Song time is the time passed on the timer's clock since the song's first callback
//   (times `speed`), not a count of callbacks: a callback the system delivers late plays
//   everything due by the time it runs, in that one step, and nothing is early.
// - All tracks share that one clock. Each track knows the absolute tick of its next
//   event; events are played in tick order across the tracks (file order within a
//   tick), so a tempo change takes effect exactly at its tick for every track, whichever
//   track carries it, however many fall into one period.
// - Times are kept as integers in microseconds x division from the song's start: the
//   time of a tick is the time of the last tempo change plus the ticks since it times
//   the tempo. Nothing is rounded, so nothing drifts over any number of changes, and an
//   event is due in the period ceil(t) of its true time t.
// - Most periods have nothing to send (the game's tune is busy in about 14 periods a
//   second out of 1000), and every callback wakes the timer thread. So when the next
//   event is more than kSleepAfter periods away, the callback replaces the periodic
//   timer by an alarm: a timer whose period is the silence less kWakeLead periods, which
//   is replaced in turn at its first callback, by the periodic timer or, still far
//   off, another alarm. Replacing follows the restart's rule: a callback kills its own
//   timer (not waited for) and starts the next, whose callbacks wait for the lock.
//   Every message is still sent by a periodic callback unless the system delivers
//   the alarm later than the lead, and then by the alarm's own callback, at once.

namespace {

const int64_t kSleepAfter = 8;
const int64_t kWakeLead = 4;
const int64_t kLongestSleep = 1000;  // periods; an alarm no longer than a second

}  // namespace

CMidiSequencer::CMidiSequencer(CMidiOutPort& port, CMidiTimer& timer) : port(port), timer(timer) {}

CMidiSequencer::~CMidiSequencer() { Close(); }

CMidiSequencer& CMidiSequencer::Instance() {
    static CMidiSequencer sequencer(CVolumeMidiOutPort::Instance(), CWinMidiTimer::Instance());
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
        if (LoadMidiFile(path ? path : fileName.c_str(), fresh)) return;
        if (path) fileName = path;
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
    sleeping = 0;
    timerId = timer.Start(period, &CMidiSequencer::TimerProc, reinterpret_cast<DWORD_PTR>(this));
}

void CMidiSequencer::Rewind() {
    song.tempo = 500000;
    currentTick = 0;
    clockStarted = 0;
    songStart = 0;
    tempoTick = 0;
    tempoTime = 0;
    for (int i = 0; i < song.trackCount; ++i) {
        MidiTrack& track = song.tracks[i];
        track.readPos = track.data;
        track.ended = 0;
        track.nextTick = ReadQuantity(track.readPos);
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

void CALLBACK CMidiSequencer::TimerProc(UINT timerId, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    reinterpret_cast<CMidiSequencer*>(user)->OnTimer(timerId);
}

void CMidiSequencer::OnTimer(UINT id) {
    std::lock_guard<std::mutex> hold(lock);
    if (!timerRunning || id != timerId) return;  // stopped or replaced meanwhile
    const int64_t now = timer.NowMicroseconds();
    if (!clockStarted) {
        songStart = now;
        clockStarted = 1;
    }
    if (PlayUntil(SongTimeAt(now))) RestartFromCallback();
    else ChooseNextTimer(now);
}

// The periodic timer while the next event is near, else an alarm for shortly before it.
void CMidiSequencer::ChooseNextTimer(int64_t now) {
    const int64_t periodUs = 1000 * static_cast<int64_t>(period);
    int64_t periodsToGo = kLongestSleep + kWakeLead;  // a division of 0 never gets anywhere
    if (song.division > 0) {
        // The first clock time whose song time reaches the event (inverting SongTimeAt).
        int64_t elapsed = (nextDue + song.division - 1) / song.division;
        if (speed != 1.0f) elapsed = static_cast<int64_t>(static_cast<double>(elapsed) / speed) + 1;
        periodsToGo = std::min(periodsToGo, (songStart + elapsed - now) / periodUs);
    }
    if (periodsToGo > kSleepAfter) {
        ReplaceTimer(static_cast<UINT>((periodsToGo - kWakeLead) * period));
        sleeping = 1;
    } else if (sleeping) {
        ReplaceTimer(period);
        sleeping = 0;
    }
}

// On the timer thread, holding the lock.
void CMidiSequencer::ReplaceTimer(UINT delay) {
    timer.Kill(timerId);  // this callback's own timer: the kill does not wait for it
    timerId = timer.Start(delay, &CMidiSequencer::TimerProc, reinterpret_cast<DWORD_PTR>(this));
}

// Song time in microseconds x division.
int64_t CMidiSequencer::SongTimeAt(int64_t now) const {
    int64_t elapsed = now - songStart;
    if (elapsed < 0) elapsed = 0;
    if (speed != 1.0f) elapsed = static_cast<int64_t>(static_cast<double>(elapsed) * speed);
    return elapsed * song.division;
}

// Plays every event due by `time`, the tracks merged in tick order. Returns true once
// every track has played its End of Track.
bool CMidiSequencer::PlayUntil(int64_t time) {
    for (;;) {
        MidiTrack* next = nullptr;
        for (int i = 0; i < song.trackCount; ++i) {
            MidiTrack& track = song.tracks[i];
            if (!track.ended && (!next || track.nextTick < next->nextTick)) next = &track;
        }
        if (!next) return true;
        const int64_t due = tempoTime + static_cast<int64_t>(next->nextTick - tempoTick) * song.tempo;
        if (due > time) {
            nextDue = due;
            currentTick = tempoTick + static_cast<double>(time - tempoTime) / song.tempo;
            return false;
        }
        if (!ProcessEvent(*next)) next->nextTick += ReadQuantity(next->readPos);
    }
}

// On the timer thread, holding the lock: the song has ended everywhere; play it again
// from the file, which is read anew.
void CMidiSequencer::RestartFromCallback() {
    timer.Kill(timerId);
    timerId = 0;
    MidiSong fresh = {};
    // A file gone or gone bad stops the music until the next start; StopTimer then
    // ends the raised resolution.
    if (LoadMidiFile(fileName.c_str(), fresh)) return;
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
            if (tempo != 0) {  // 0 would stop time (and divide by zero)
                // The ticks up to here count at the old tempo, those after at the new.
                tempoTime += static_cast<int64_t>(track.nextTick - tempoTick) * song.tempo;
                tempoTick = track.nextTick;
                song.tempo = tempo;
            }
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
