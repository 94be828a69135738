#include "music/CMusicPlayer.h"

#include <cstdio>

#include "music/CMidiSequencer.h"

CMusicPlayer::CMusicPlayer(CMidiSequencer& sequencer) : sequencer(sequencer) {}

CMusicPlayer::CMusicPlayer() : CMusicPlayer(CMidiSequencer::Instance()) {}

void CMusicPlayer::Play(const char* const* names, HWND owner) {
    char directory[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(sizeof directory, directory);
    if (length == 0 || length >= sizeof directory) directory[0] = '\0';
    CPlaylistEntry& entry = playlist[0];
    entry.name = names[0];
    std::snprintf(entry.path, sizeof entry.path, "%s\\%s", directory, entry.name);
    sequencer.Open(owner);
    Resume();
}

void CMusicPlayer::Resume() {
    if (active) sequencer.PlayFile(playlist[currentEntry].path);
}

void CMusicPlayer::Stop() { sequencer.Close(); }

void CMusicPlayer::OnActivate(int isActive, HWND window) {
    active = isActive;
    if (!active) {
        Stop();
    } else if (enabled == 1) {
        static const char* const kSongs[] = {"Brixola2.mid"};
        Play(kSongs, window);
    }
}
