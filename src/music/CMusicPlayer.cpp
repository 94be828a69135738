#include "music/CMusicPlayer.h"

#include <cstdio>

#include "base/Log.h"
#include "music/CMidiSequencer.h"

namespace {

const char* const kSongs[] = {"Brixola2.mid"};

}  // namespace

CMusicPlayer::CMusicPlayer(CMidiSequencer& sequencer) : sequencer(sequencer) {}

CMusicPlayer::CMusicPlayer() : CMusicPlayer(CMidiSequencer::Instance()) {}

void CMusicPlayer::Play(const char* const* names, HWND owner) {
    char directory[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(sizeof directory, directory);
    if (length == 0 || length >= sizeof directory) directory[0] = '\0';
    CPlaylistEntry& entry = playlist[0];
    entry.name = names[0];
    std::snprintf(entry.path, sizeof entry.path, "%s\\%s", directory, entry.name);
    // Switched off, the device stays closed until the switch goes on again.
    if (!musicOn) return;
    sequencer.Open(owner);
    Resume();
}

void CMusicPlayer::Resume() {
    if (active && musicOn) sequencer.PlayFile(playlist[currentEntry].path);
}

void CMusicPlayer::Stop() { sequencer.Close(); }

void CMusicPlayer::OnActivate(int isActive, HWND window) {
    active = isActive;
    if (!active) {
        Stop();
    } else if (enabled == 1 && musicOn) {
        Play(kSongs, window);
    }
}

void CMusicPlayer::SetMusicOn(int on, HWND window) {
    on = on ? 1 : 0;
    if (on == musicOn) return;
    musicOn = on;
    LogMessage("Music: %s", on ? "on" : "off");
    if (!on) {
        Stop();
    } else if (active && enabled == 1) {
        Play(kSongs, window);
    }
}
