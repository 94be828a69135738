/*
 * Builds a tune's full path in the playlist slot and starts or closes the sequencer as activation
 * and the music switch change. Starts made here run through Play, which opens the device, then
 * Resume, which loads the file only while `active` and `musicOn` are set.
 */
#include "music/CMusicPlayer.h"

#include "base/Log.h"
#include "base/WidePath.h"
#include "music/CMidiSequencer.h"

const char gameTune[] = "Brixola2.mid";

CMusicPlayer::CMusicPlayer(CMidiSequencer& sequencer) : sequencer(sequencer) {}

CMusicPlayer::CMusicPlayer() : CMusicPlayer(CMidiSequencer::Instance()) {}

void CMusicPlayer::Play(const char* const* names, HWND owner) {
    std::string directory = folder;
    if (directory.empty()) {
        const DWORD length = GetCurrentDirectoryW(0, nullptr);
        std::wstring current(length, L'\0');
        // The first call counts the terminating null, the second does not: for C:\Game, 8 and then
        // 7. On a mismatch `directory` stays empty.
        if (length && GetCurrentDirectoryW(length, &current[0]) == length - 1) {
            current.resize(length - 1);
            directory = Utf8FromWide(current);
        }
    }
    CPlaylistEntry& entry = playlist[0];
    entry.name = names[0];
    entry.path = directory + "\\" + entry.name;
    // Switched off, the device stays closed until the switch goes on again.
    if (!musicOn) return;
    sequencer.Open(owner);
    Resume();
}

void CMusicPlayer::Resume() {
    if (active && musicOn) sequencer.PlayFile(playlist[currentEntry].path.c_str());
}

void CMusicPlayer::Stop() { sequencer.Close(); }

void CMusicPlayer::OnActivate(int isActive, HWND window) {
    // Set before Play, because Resume starts nothing while this is 0.
    active = isActive;
    if (!active) {
        Stop();
    } else if (enabled == 1 && musicOn) {
        Play(&tune, window);
    }
}

void CMusicPlayer::SetMusicOn(int on, HWND window) {
    // Any nonzero value becomes 1, so passing 2 while the music is on counts as no change.
    on = on ? 1 : 0;
    if (on == musicOn) return;
    musicOn = on;
    LogMessage("Music: %s", on ? "on" : "off");
    if (!on) {
        Stop();
    } else if (active && enabled == 1) {
        Play(&tune, window);
    }
}

void CMusicPlayer::PlayTune(const char* name, HWND window) {
    tune = name;
    if (active && enabled == 1 && musicOn) Play(&tune, window);
}
